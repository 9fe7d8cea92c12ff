#pragma once
// The "Search" tab of the main window's left pane: the search box, the count
// label, the result list FindFilesResults, the Search button and the check
// box that adds the pages' text to the search. The tab only shows and
// reports; the main window runs the search.

#include <QStringList>
#include <QWidget>

#include "viewer/MainLayout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zant::ui {

inline constexpr const char* kSearchPrompt = "Type in the key word you are searching for:";
inline constexpr const char* kNoMatchesYet = "0 pages found";
// The captions of the check box that adds the pages found by their text to
// the results (UTF-8), one for each state of the full-text index behind it.
inline constexpr const char* kPageTextCaption = "Also search page text";
inline constexpr const char* kPageTextIndexingCaption = "Also search page text (indexing…)";
inline constexpr const char* kPageTextLockedCaption = "Also search page text (index locked)";
inline constexpr const char* kPageTextNotUpdatedCaption =
    "Also search page text (index cannot be updated)";
// Between a page-text hit's title and its chapter in its row (UTF-8).
inline constexpr const char* kChapterSeparator = " \xE2\x80\x94 ";

enum class PageTextIndexState {
  Ready,       // up to date, or being made so: searched as it is
  Indexing,    // a build is under way (or waits to begin)
  Locked,      // the last search found the index locked and did not search it
  NotUpdated,  // the last build failed: the index is as it was, or missing
};

class SearchTab : public QWidget {
  Q_OBJECT

 public:
  explicit SearchTab(QWidget* parent = nullptr);

  QLineEdit* txtSearch() const { return txtSearch_; }
  QLabel* lblNumMatch() const { return lblNumMatch_; }
  QListWidget* FindFilesResults() const { return results_; }
  QPushButton* cmdSearch() const { return cmdSearch_; }
  // "Also search page text", above the Search button; unchecked at first.
  QCheckBox* chkPageText() const { return chkPageText_; }

  // The check box's caption for the state of the full-text index, and as
  // its tooltip the reason given for it (none when empty).
  void SetPageTextState(PageTextIndexState state, const QString& reason = {});
  // A keyword hit: its title, with its page's place in the contents (the
  // titles from the top folder down) as the row's tooltip, when it has one.
  void AddSearchResult(const QString& title, const QStringList& place);
  // A result found by the page's text: its title and the chapter it stands
  // in (the folder above it: "Introduction — Routine Database Maintenance
  // Tasks"), with its place and the snippet of text around the match as the
  // row's tooltip (shown as plain text).
  void AddPageTextResult(const QString& title, const QStringList& place, const QString& snippet);
  // The keyboard in the result list, its first row current (not chosen).
  void FocusFirstResult();

  // The text of the selected result ("" when none is selected).
  QString SelectedResultText() const;
  // Row of the selected result, -1 when none is selected.
  int SelectedResult() const;

  // Places the controls by the layout; `origin` is where the tab strip's top
  // left corner lies in this tab's coordinates (pixels).
  void LayOut(const LeftPaneLayout& layout, QPoint origin);

 signals:
  // The Search button, or Enter in the search box.
  void SearchRequested();
  // A result was clicked (or chosen with the keyboard).
  void ResultChosen(int row);

 private:
  QLabel* label1_;
  QLineEdit* txtSearch_;
  QLabel* lblNumMatch_;
  QListWidget* results_;
  QPushButton* cmdSearch_;
  QCheckBox* chkPageText_;
  double resultListHeight_ = kResultListHeight;
  double buttonTop_ = kButtonTop;
};

}  // namespace zant::ui
