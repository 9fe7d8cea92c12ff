/*
 * Builds the search controls, turns their events into two signals and shows what it is handed; it
 * runs no search itself. Typing switches the button on or off, Enter or a button press emits
 * SearchRequested, and a row picked by mouse or keyboard reaches ResultChosen through ListClick.
 * Hits are then appended one by one. Nothing here empties the list or updates the count label, so
 * whoever answers SearchRequested does both through the accessors. LayOut may run repeatedly and
 * remembers the last height and button position it was given.
 */
#include "search/ui/SearchTab.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowKeys.h"
#include "search/KeywordSearch.h"
#include "search/ui/ListClick.h"
#include "search/ui/TabPlacement.h"
#include "viewer/ContentsPlace.h"

namespace zant::ui {

namespace {

// The check box's place above the Search button (twips).
constexpr double kCheckBoxHeight = 315;
// Measured from top edge to top edge: with the button at 6000 the box spans 5625 to 5940, leaving
// 60 twips free above the button.
constexpr double kCheckBoxAboveButton = 375;

}  // namespace

SearchTab::SearchTab(QWidget* parent)
    : QWidget(parent),
      label1_(new QLabel(QString::fromLatin1(kSearchPrompt), this)),
      txtSearch_(new QLineEdit(this)),
      lblNumMatch_(new QLabel(QString::fromLatin1(kNoMatchesYet), this)),
      results_(new QListWidget(this)),
      cmdSearch_(new QPushButton(QStringLiteral("Search"), this)),
      chkPageText_(new QCheckBox(QString::fromUtf8(kPageTextCaption), this)) {
  setObjectName(QStringLiteral("tabSearch"));
  label1_->setObjectName(QStringLiteral("Label1"));
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  txtSearch_->setAccessibleName(QStringLiteral("Search for"));
  txtSearch_->setAccessibleDescription(label1_->text());
  lblNumMatch_->setObjectName(QStringLiteral("lblNumMatch"));
  // Without this, QLabel guesses the format and could render a count text holding tags as markup.
  lblNumMatch_->setTextFormat(Qt::PlainText);
  results_->setObjectName(QStringLiteral("FindFilesResults"));
  results_->setAccessibleName(QStringLiteral("Search results"));
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
  cmdSearch_->setToolTip(QStringLiteral("Search for topic"));
  // Set by hand because textChanged fires only on a change, not for the box's initial empty text.
  cmdSearch_->setEnabled(false);
  cmdSearch_->setAutoDefault(false);
  qt::PressOnEnter(*cmdSearch_);
  chkPageText_->setObjectName(QStringLiteral("chkPageText"));
  // The keyboard goes through the controls as they stand, the box before the
  // button below it.
  setTabOrder(results_, chkPageText_);
  // Qt's default order is that of creation, which would reach the button before the check box.
  setTabOrder(chkPageText_, cmdSearch_);

  connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
    cmdSearch_->setEnabled(SearchButtonEnabled(qt::FromQ(text)));
  });
  // Enter searches whether the button is enabled or not.
  connect(txtSearch_, &QLineEdit::returnPressed, this, &SearchTab::SearchRequested);
  connect(cmdSearch_, &QPushButton::clicked, this, &SearchTab::SearchRequested);
  // The watcher is a child of the list and is deleted with it, so no pointer is kept.
  connect(new ListClick(results_), &ListClick::Clicked, this, &SearchTab::ResultChosen);
}

QString SearchTab::SelectedResultText() const {
  const int row = SelectedResult();
  return row < 0 ? QString() : results_->item(row)->text();
}

// Asks for the selection, not the current row: after FocusFirstResult row 0 is current but
// unselected, and this still gives -1. Single selection mode makes the first entry the only one.
int SearchTab::SelectedResult() const {
  const QList<QListWidgetItem*> selected = results_->selectedItems();
  return selected.isEmpty() ? -1 : results_->row(selected.first());
}

void SearchTab::SetPageTextState(PageTextIndexState state, const QString& reason) {
  const char* caption = kPageTextCaption;
  switch (state) {
    case PageTextIndexState::Ready:
      break;
    case PageTextIndexState::Indexing:
      caption = kPageTextIndexingCaption;
      break;
    case PageTextIndexState::Locked:
      caption = kPageTextLockedCaption;
      break;
    case PageTextIndexState::NotUpdated:
      caption = kPageTextNotUpdatedCaption;
      break;
  }
  chkPageText_->setText(QString::fromUtf8(caption));
  // An empty reason also clears the tooltip left by an earlier state.
  chkPageText_->setToolTip(reason);
}

namespace {

// The place as one line, marked up so that no title is read as markup.
QString PlaceLine(const QStringList& place, bool bold) {
  // Joined first, then escaped, so the separator is escaped along with the titles.
  const QString text = place.join(QString::fromUtf8(kPlaceSeparator)).toHtmlEscaped();
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
      .arg(bold ? QStringLiteral("<b>%1</b>").arg(text) : text);
}

}  // namespace

void SearchTab::AddSearchResult(const QString& title, const QStringList& place) {
  auto* item = new QListWidgetItem(title, results_);
  if (!place.isEmpty()) item->setToolTip(PlaceLine(place, false));
}

void SearchTab::AddPageTextResult(const QString& title, const QStringList& place,
                                  const QString& snippet) {
  QString text = title;
  // The last entry of a place is the page itself, so the folder above it is second from the end:
  // of three entries, index 1. A lone entry has no folder, and the row shows just the title.
  if (place.size() >= 2) text += QString::fromUtf8(kChapterSeparator) + place[place.size() - 2];
  auto* item = new QListWidgetItem(text, results_);
  // Escaped and marked up, so a page's text is never read as markup.
  item->setToolTip(PlaceLine(place.isEmpty() ? QStringList{title} : place, true) +
                   QStringLiteral("<p>%1</p>").arg(snippet.toHtmlEscaped()));
}

void SearchTab::FocusFirstResult() {
  if (results_->count() == 0) return;
  // NoUpdate makes the row current without selecting it. ListClick reports a row change only for a
  // selected item, so no result opens until the user chooses one.
  results_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  results_->setFocus(Qt::OtherFocusReason);
}

void SearchTab::LayOut(const LeftPaneLayout& layout, QPoint origin) {
  // A size or place the window has no room for stays as it was.
  if (layout.resultListHeight) resultListHeight_ = *layout.resultListHeight;
  if (layout.buttonTop) buttonTop_ = *layout.buttonTop;
  const TabPlacement place(origin);
  const double width = layout.controlWidth;
  place.Move(*label1_, kControlLeft, kLabelTop, width, kTabLabelHeight);
  place.Move(*txtSearch_, kControlLeft, kSearchBoxTop, width, kSearchBoxHeight);
  place.Move(*lblNumMatch_, kControlLeft, kMatchLabelTop, width, kTabLabelHeight);
  place.Move(*results_, kControlLeft, kResultListTop, width, resultListHeight_);
  place.Move(*cmdSearch_, kControlLeft, buttonTop_, kButtonWidth, kButtonHeight);
  // In the room between the result list and the button.
  place.Move(*chkPageText_, kControlLeft, buttonTop_ - kCheckBoxAboveButton, width,
             kCheckBoxHeight);
  // Has to follow the button's Move, since the font is fitted to the width the button has now.
  FitButtonText(*cmdSearch_);
}

}  // namespace zant::ui
