#pragma once
// "Also search page text" in the Search tab: the check box's state, kept in
// the preferences, and the full-text index behind it, brought up to date on
// a thread of its own and searched on the window's thread.

#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "fulltext/FullTextBuilder.h"
#include "platform/Preferences.h"
#include "platform/ThreadLauncher.h"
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
  // nothing) and keeps every change of it there. The builds' threads are
  // started through launcher.
  PageTextSearch(SearchTab& tab, Preferences& prefs, ThreadLauncher& launcher,
                 QObject* parent = nullptr);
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
  // The index file, and whether its text can be searched now: it has been
  // set and no build is under way (quick find then answers from titles and
  // keyword lines alone).
  const std::string& IndexFile() const { return indexFile_; }
  bool TextSearchable() const;
  // A search found the index gone or damaged: it is built anew, unless a
  // build is under way.
  void IndexLost();

  // With the box checked, the pages whose text matches the text, best
  // first, every one of them; none with it unchecked, for an
  // empty text, or while there is no index to search (a missing or damaged
  // index is then built again). A text that is no valid full-text query is
  // searched as plain words. The index is searched only once a build of
  // this run has checked it. An index that stayed locked gives no hits and
  // `locked`.
  //
  // The box's caption tells the index's state: "(indexing…)" while a build
  // is under way, "(index locked)" after a search found it locked,
  // "(index cannot be updated)" after a build failed (its reason as the
  // box's tooltip): then the hits are those of the index as it was.
  PageTextAnswer Search(const std::string& text);

 signals:
  // A build has ended; indexing tells whether another is under way.
  void IndexingChanged(bool indexing);

 private:
  void BuildEnded();
  // Shows the index's state in the box's caption.
  void ShowState();

  SearchTab& tab_;
  Preferences& prefs_;
  std::string navListFile_;
  std::string indexFile_;
  std::unique_ptr<FullTextReader> reader_;
  bool locked_ = false;  // the last search found the index locked
  // A build of this run has checked the file (set on the build thread).
  std::atomic<bool> checked_{false};
  // Last, so its thread has ended before the members it reaches go.
  FullTextBuilder builder_;
};

}  // namespace zant::ui
