#include "platform/qt/FindBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/ClearButton.h"
#include "platform/qt/WebView.h"

namespace zant::qt {

namespace {

QToolButton* Button(const char* name, const QString& caption, const QString& tip, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  // A picture only: the name is what a screen reader says.
  button->setAccessibleName(caption);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The window's own commands on these keys (Select All, Copy, the builder's
// Add Selection) keep them while the keyboard is in the box.
bool WindowKeepsKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy);
}

}  // namespace

QString FindCountText(int activeMatch, int matchCount) {
  // Zero or less gives the "Not found" text whatever activeMatch holds.
  if (matchCount <= 0) return QString::fromLatin1(kFindNotFound);
  return QStringLiteral("%1 of %2").arg(activeMatch).arg(matchCount);
}

QKeySequence FindBar::OpenKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_F);
}

FindBar::FindBar(WebView& view) : view_(view) {
  setObjectName(QStringLiteral("findBar"));
  // One line high, whatever height the view has: the page takes the rest.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);

  auto* caption = new QLabel(QStringLiteral("Find:"), this);
  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("txtFind"));
  AddClearButton(*box_);
  caption->setBuddy(box_);
  previous_ = Button("cmdFindPrevious", QStringLiteral("Previous match"),
                     QStringLiteral("Previous match (Shift+F3)"), this);
  previous_->setArrowType(Qt::UpArrow);
  next_ =
      Button("cmdFindNext", QStringLiteral("Next match"), QStringLiteral("Next match (F3)"), this);
  next_->setArrowType(Qt::DownArrow);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblFindCount"));
  count_->setTextFormat(Qt::PlainText);
  close_ = Button("cmdFindClose", QStringLiteral("Close"), QStringLiteral("Close (Escape)"), this);
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));

  layout->addWidget(caption);
  layout->addWidget(box_, 1);
  layout->addWidget(previous_);
  layout->addWidget(next_);
  layout->addWidget(count_, 1);
  layout->addWidget(close_);

  connect(box_, &QLineEdit::textChanged, this, [this] { Search(false); });
  connect(box_, &QLineEdit::returnPressed, this, &FindBar::FindNext);
  box_->installEventFilter(this);
  connect(previous_, &QToolButton::clicked, this, &FindBar::FindPrevious);
  connect(next_, &QToolButton::clicked, this, &FindBar::FindNext);
  connect(close_, &QToolButton::clicked, this, &FindBar::Close);

  // F3 works anywhere in the window while the bar shows (a shortcut of a
  // hidden widget is never taken); Escape in the bar and in the page.
  auto* nextKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(nextKey, &QShortcut::activated, this, &FindBar::FindNext);
  auto* previousKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
  connect(previousKey, &QShortcut::activated, this, &FindBar::FindPrevious);
  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &view_);
  escape_->setContext(Qt::WidgetWithChildrenShortcut);
  escape_->setEnabled(false);
  connect(escape_, &QShortcut::activated, this, &FindBar::Close);

  connect(&view_, &WebView::FindFinished, this, &FindBar::ShowResult);
  // A new page is searched for the same text.
  connect(&view_, &WebView::DocumentComplete, this, [this] {
    if (!isHidden()) Search(false);
  });

  hide();
  view_.AddBarBelowPage(this);
}

void FindBar::Open() {
  const bool wasHidden = isHidden();
  // The bar stands below the page: Tab comes to it after the page (whose
  // engine widget may have come after the bar).
  QWidget* page = &view_;
  while (page->focusProxy()) page = page->focusProxy();
  setTabOrder(page, box_);
  show();
  if (escape_) escape_->setEnabled(true);
  box_->setFocus(Qt::ShortcutFocusReason);
  box_->selectAll();
  if (wasHidden) Search(false);
}

void FindBar::Close() {
  if (isHidden()) return;
  // The page takes the keyboard before the box goes: a box hidden with the
  // keyboard in it hands it on as Tab does, and the page takes a Tab as a
  // step to its first link, scrolled into view.
  if (isAncestorOf(QApplication::focusWidget())) view_.setFocus(Qt::OtherFocusReason);
  hide();
  if (escape_) escape_->setEnabled(false);
  // The search ends with the current match selected, where the page shows it.
  view_.FindText(QString(), false);
  count_->clear();
}

bool FindBar::TakesEscape() const {
  if (isHidden()) return false;
  // The window's own focus widget is remembered even while another window is active.
  const QWidget* focus = view_.window()->focusWidget();
  return focus && (focus == &view_ || view_.isAncestorOf(focus));
}

void FindBar::LeaveEscapeToWindow() {
  delete escape_;
  // Open and Close test for this null.
  escape_ = nullptr;
}

void FindBar::FindNext() {
  Search(false);
}

void FindBar::FindPrevious() {
  Search(true);
}

void FindBar::Search(bool backward) {
  if (box_->text().isEmpty()) {
    // An empty box ends the search; the label is cleared here because ShowResult skips results
    // while the box is empty.
    view_.FindText(QString(), false);
    count_->clear();
    return;
  }
  view_.FindText(box_->text(), backward);
}

void FindBar::ShowResult(int activeMatch, int matchCount) {
  // The end of a search (or of one for an older text) with nothing typed
  // counts nothing.
  if (isHidden() || box_->text().isEmpty()) return;
  count_->setText(FindCountText(activeMatch, matchCount));
}

QString FindBar::CountText() const {
  return count_->text();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_) {
    if (event->type() == QEvent::ShortcutOverride &&
        WindowKeepsKey(*static_cast<QKeyEvent*>(event))) {
      return true;  // not claimed by the box: the window's shortcut runs
    }
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Shift is tested as one bit because Enter on the keypad carries a keypad modifier as well.
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          (key->modifiers() & Qt::ShiftModifier)) {
        FindPrevious();
        // Swallowed, or the box would emit returnPressed and FindNext would undo the step back.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zant::qt
