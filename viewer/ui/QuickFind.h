#pragma once
// Quick find: a field over the top of the page (Ctrl+K, or "Quick Find..."
// at the end of the Go menu) that lists pages as the user types, with no
// pause: those whose title or keyword lines hold the words first, then
// those whose text holds them, best first. Each row shows the page's place
// in the contents and a few words of its text (or its keywords). Up and
// Down (Page Up, Page Down) move through the rows; Enter or a click shows
// the row's page and selects its node in the contents tree, and the
// keyboard goes there. Escape closes the field and gives the keyboard back
// where it was; so does the keyboard going elsewhere.
//
// Titles and keyword lines are matched at once on the window's thread; the
// text is searched on a thread of its own, never while the full-text index
// is being built (the field says so: titles and keywords then answer
// alone), and its rows follow when it answers. The search tab's own search
// is not touched.

#include <QFrame>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quickfind/QuickFindIndex.h"
#include "quickfind/QuickFindMatch.h"
#include "quickfind/QuickFindTextWorker.h"
#include "state/ContentNodes.h"
#include "state/DataPaths.h"
#include "state/Settings.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace zant::ui {

class PageTextSearch;

// What the field and its list are called for screen readers, and the texts
// the field shows (UTF-8).
inline constexpr const char* kQuickFindName = "Quick find";
inline constexpr const char* kQuickFindResultsName = "Quick find results";
inline constexpr const char* kQuickFindPlaceholder = "Find a page by its title, keywords or text";
inline constexpr const char* kQuickFindIndexingPlaceholder =
    "Find a page by its title or keywords (page text being indexed…)";
inline constexpr const char* kQuickFindIndexingNote =
    "Titles and keywords only: the page text is being indexed…";
inline constexpr const char* kQuickFindNoTextNote =
    "Titles and keywords only: the page text cannot be searched now.";
inline constexpr const char* kQuickFindLockedNote =
    "Titles and keywords only: the page-text index is locked.";
inline constexpr const char* kQuickFindNothingFound = "No page found.";
inline constexpr const char* kQuickFindKeywordsLabel = "Keywords: ";

class QuickFind : public QFrame {
  Q_OBJECT

 public:
  // Shows a chosen page: its entry (node 0 when the tree has none).
  using Chosen = std::function<void(const QuickFindEntry& entry)>;

  // Over the top of `over` (the page's pane), hidden. The records are read
  // from the search index (paths) and the tree when first needed.
  // The text search's thread is started through launcher.
  QuickFind(const ContentTree& tree, const Settings& settings, const DataPaths& paths,
            PageTextSearch& pageText, ThreadLauncher& launcher, Chosen chosen, QWidget& over);
  ~QuickFind() override;

  // Shows the field with the keyboard in it, its text selected (the rows
  // of that text found again), and remembers where the keyboard was.
  void Open();
  // Hides the field; giveBack: the keyboard goes back where it was.
  void Close(bool giveBack = true);
  // The lists were built anew: the records are made again when next needed,
  // and an open field closes.
  void ListsChanged();

  QLineEdit* Field() const { return field_; }
  QListWidget* Results() const { return results_; }
  // The line under the list: why the text is not searched, or that nothing
  // was found; hidden when there is nothing to say.
  QLabel* Note() const { return note_; }
  // Whether a search of the page text is under way whose rows will follow.
  bool TextPending() const { return pending_ != 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Find();
  void TextAnswered(const QuickFindTextAnswer& answer);
  // keepCurrent: the current row stays on its page.
  void ShowRows(bool keepCurrent);
  void ShowNote();
  void Choose(int row);
  void MoveCurrent(int key);
  // Fits the field to the rows and the note it shows, at the top of the pane.
  void PlaceOverPane();
  const QuickFindIndex& Index();

  const ContentTree& tree_;
  const Settings& settings_;
  const DataPaths& paths_;
  PageTextSearch& pageText_;
  Chosen chosen_;
  QWidget& over_;
  QLineEdit* field_;
  QListWidget* results_;
  QLabel* note_;
  QPointer<QWidget> giveBackTo_;
  QuickFindIndex index_;
  bool indexStale_ = true;
  std::vector<QuickFindRow> rows_;
  // Of the field's text as Find last read it: whether it holds words, and
  // whether they ask the page text too.
  bool hasWords_ = false;
  bool textWanted_ = false;
  std::uint64_t ticket_ = 0;   // of the newest question to the text search
  std::uint64_t pending_ = 0;  // the question whose answer is awaited, 0 for none
  bool textLocked_ = false;    // the last answer found the index locked
  bool lostTold_ = false;      // the index was told gone since the field opened
  // Last, so its thread has ended before the members it reaches go.
  QuickFindTextWorker worker_;
};

}  // namespace zant::ui
