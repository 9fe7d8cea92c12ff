#pragma once
// The find bar of a page view: a box one line high at the bottom edge of
// the view, whose text is looked for in the page as it is typed, from where
// the reader is (WebView::FindText). Every match is highlighted, Enter and
// F3 go to the next one, Shift+Enter and Shift+F3 to the previous one
// (round at the ends), a label counts them ("3 of 12", "Not found"), and
// Escape closes the bar and takes the highlight away, leaving the page where
// it is with the current match selected and the keyboard in the page.
// Hidden, it takes no room and none of its keys are taken.

#include <QKeySequence>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QShortcut;
class QToolButton;

namespace zant::qt {

class WebView;

inline constexpr const char* kFindNotFound = "Not found";

// "3 of 12" for the third of twelve matches, "Not found" for none.
QString FindCountText(int activeMatch, int matchCount);

class FindBar : public QWidget {
  Q_OBJECT

 public:
  // Placed below the view's page, hidden.
  explicit FindBar(WebView& view);

  // Shows the bar with the keyboard in its box (its text selected) and
  // looks for that text again.
  void Open();
  // Hides the bar, ends the search and gives the page the keyboard.
  void Close();
  void FindNext();
  void FindPrevious();

  // Whether Escape belongs to the bar now: it shows and the keyboard is in
  // it or in the page.
  bool TakesEscape() const;
  // For a window with an Escape command of its own: the bar's own Escape key
  // is dropped, and the window's key asks TakesEscape() first (two keys on
  // Escape would each cancel the other).
  void LeaveEscapeToWindow();

  QLineEdit* Box() const { return box_; }
  // The count label's text; empty while there is nothing to count.
  QString CountText() const;

  // The key that opens the bar: Ctrl+F.
  static QKeySequence OpenKey();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search(bool backward);
  void ShowResult(int activeMatch, int matchCount);

  WebView& view_;
  QLineEdit* box_;
  QLabel* count_;
  QToolButton* previous_;
  QToolButton* next_;
  QToolButton* close_;
  QShortcut* escape_;
};

}  // namespace zant::qt
