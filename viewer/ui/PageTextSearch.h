#pragma once
// "Also search page text" in the Search tab: the check box's state, kept in
// the preferences, and the full-text index behind it, brought up to date on
// a thread of its own and searched on the window's thread.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "fulltext/FullTextBuilder.h"
#include "platform/Preferences.h"
#include "state/SearchState.h"

namespace zant {
class FullTextReader;
}

namespace zant::ui {

class SearchTab;

class PageTextSearch : public QObject {
  Q_OBJECT

 public:
  // Checks the tab's box as the preferences say (unchecked when they say
  // nothing) and keeps every change of it there.
  PageTextSearch(SearchTab& tab, Preferences& prefs, QObject* parent = nullptr);
  // Stops a build under way and waits for its thread.
  ~PageTextSearch() override;

  // Brings the index at indexFile up to date with the pages of the
  // navigation list; a build under way is stopped first. Returns at once:
  // the box says "(indexing…)" until the build has ended.
  void Update(const std::string& navListFile, const std::string& indexFile);
  // Whether a build is under way (or waits to begin).
  bool Indexing() const;
  // The report of the last build that ended.
  FullTextBuildReport LastBuild() const { return builder_.LastReport(); }

  // With the box checked, the pages whose text matches the text, best
  // first (at most kFullTextDefaultLimit); none with it unchecked, for an
  // empty text, or while there is no index to search (a missing or damaged
  // index is then built again). A text that is no valid full-text query is
  // searched as plain words.
  std::vector<PageTextHit> Search(const std::string& text);

 signals:
  // A build has ended; indexing tells whether another is under way.
  void IndexingChanged(bool indexing);

 private:
  void BuildEnded();

  SearchTab& tab_;
  Preferences& prefs_;
  std::string navListFile_;
  std::string indexFile_;
  std::unique_ptr<FullTextReader> reader_;
  bool startWaiting_ = false;  // a build waits for the engine's load
  // Last, so its thread has ended before the members it reaches go.
  FullTextBuilder builder_;
};

}  // namespace zant::ui
