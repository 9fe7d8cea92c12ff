/*
 * Runs the quick-find field laid over the page pane: it turns the typed text into rows and hands a
 * chosen row's entry to the caller's callback. Each change of the text runs Find, which fills
 * rows_ from titles and keywords at once and, if the page text can be searched, puts a numbered
 * question to the worker. The answer comes back through the event queue to TextAnswered, which
 * appends its hits and redraws. Rows refer to entries by their number in index_, so rows_ and
 * index_ must always belong together. The event filter supplies the keys and follows the pane's
 * size.
 */
#include "viewer/ui/QuickFind.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/qt/ClearButton.h"
#include "platform/qt/QtText.h"
#include "quickfind/QuickFindQuery.h"
#include "search/SearchRecords.h"
#include "viewer/ContentsPlace.h"
#include "viewer/ui/PageTextSearch.h"

namespace zant::ui {

namespace {

// The field's size over the page (pixels).
constexpr int kMargin = 12;
constexpr int kMinWidth = 240;
constexpr int kMaxWidth = 640;
constexpr int kMaxListHeight = 420;
// Rows Page Up and Page Down move.
constexpr int kPageRows = 5;

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A snippet on one line.
QString OneLine(const std::string& text) {
  // A line break separates the place from the snippet in an item's text, and RowDelegate counts
  // and splits on it, so one left inside a snippet would add a third line to the row. A "\r\n"
  // becomes two spaces.
  QString line = qt::ToQ(text);
  line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  return line;
}

// A row on two lines: the page's place in the contents, and below it the
// snippet in a paler colour. The item's text holds both, a line break
// between them, for screen readers and tooltips.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The option's text has its line breaks made line separators.
    const QStringList lines = index.data().toString().split(QLatin1Char('\n'));
    // With its text emptied, the style paints just the background, selection and focus marks; the
    // lines are then drawn over them by hand. Left in, the text would appear twice.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor text =
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor pale = text;
    pale.setAlphaF(0.7f);
    const QRect area = opt.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const int lineHeight = opt.fontMetrics.height();
    for (int i = 0; i < lines.size(); ++i) {
      painter->setPen(i == 0 ? text : pale);
      // With a font height of 16 and the padding of 3, the place starts 3 pixels below the row's
      // top and the snippet 19 pixels below it.
      const QRect line(area.left(), area.top() + i * lineHeight, area.width(), lineHeight);
      painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                        opt.fontMetrics.elidedText(lines[i], Qt::ElideRight, area.width()));
    }
    painter->restore();
  }

  // Must agree with paint in line height and padding, or lines are cut off. At a font height of
  // 16, a row with a snippet is 2 * 16 + 6 = 38 pixels high, one without 22.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int lines = static_cast<int>(index.data().toString().count(QLatin1Char('\n'))) + 1;
    return {option.rect.width(), lines * option.fontMetrics.height() + 2 * kPadding};
  }

 private:
  static constexpr int kPadding = 3;
};

}  // namespace

// The worker's callback does no more than post a copy of the answer to this object. TextAnswered
// thus runs on the window's thread, and rows_, pending_ and the widgets need no lock.
QuickFind::QuickFind(const ContentTree& tree, const Settings& settings, const DataPaths& paths,
                     PageTextSearch& pageText, ThreadLauncher& launcher, Chosen chosen,
                     QWidget& over)
    : QFrame(&over),
      tree_(tree),
      settings_(settings),
      paths_(paths),
      pageText_(pageText),
      chosen_(std::move(chosen)),
      over_(over),
      field_(new QLineEdit(this)),
      results_(new QListWidget(this)),
      note_(new QLabel(this)),
      worker_(launcher, [this](const QuickFindTextAnswer& answer) {
        // On the text search's thread: the answer goes to this object's.
        QMetaObject::invokeMethod(
            this, [this, answer] { TextAnswered(answer); }, Qt::QueuedConnection);
      }) {
  setObjectName(QStringLiteral("frmQuickFind"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);

  field_->setObjectName(QStringLiteral("txtQuickFind"));
  field_->setAccessibleName(QString::fromUtf8(kQuickFindName));
  qt::AddClearButton(*field_);
  field_->setPlaceholderText(QString::fromUtf8(kQuickFindPlaceholder));
  results_->setObjectName(QStringLiteral("lstQuickFind"));
  results_->setAccessibleName(QString::fromUtf8(kQuickFindResultsName));
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  results_->setTextElideMode(Qt::ElideRight);
  results_->setWordWrap(false);
  // Rows have one line or two, so the list must ask the delegate for each height instead of
  // reusing the first.
  results_->setUniformItemSizes(false);
  results_->setItemDelegate(new RowDelegate(results_));
  results_->hide();
  note_->setObjectName(QStringLiteral("lblQuickFindNote"));
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  note_->hide();
  layout->addWidget(field_);
  layout->addWidget(results_);
  layout->addWidget(note_);
  hide();

  connect(field_, &QLineEdit::textChanged, this, &QuickFind::Find);
  connect(results_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Choose(results_->row(item)); });
  field_->installEventFilter(this);
  results_->installEventFilter(this);
  over_.installEventFilter(this);
  // A build that ended lets the text be searched: the rows are found again.
  connect(&pageText_, &PageTextSearch::IndexingChanged, this, [this] {
    if (isVisible()) Find();
  });
  // The keyboard gone elsewhere (a click in the tree, say) closes the field.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // A null `now` means that no widget of the application has the keyboard, as when the user
    // switches to another program; the field stays open then.
    if (isVisible() && now && now != this && !isAncestorOf(now)) Close(false);
  });
}

QuickFind::~QuickFind() = default;

// Builds the records on first use and again after ListsChanged, which keeps that cost out of
// start-up. A rebuild renumbers the entries, so rows made from the earlier index must not outlive
// it.
const QuickFindIndex& QuickFind::Index() {
  if (indexStale_) {
    std::vector<std::string> lines;
    ReadTextLines(paths_.SearchIndexFile, lines);  // a missing index has no lines
    index_ = BuildQuickFindIndex(SearchRecordsOf(lines), tree_, settings_.RootName);
    indexStale_ = false;
  }
  return index_;
}

void QuickFind::Open() {
  // Opening a field that is already open keeps the widget remembered the first time; the keyboard
  // is then in the field itself, which would be no place to return to.
  if (!isVisible()) {
    lostTold_ = false;
    QWidget* focus = QApplication::focusWidget();
    giveBackTo_ = focus && !isAncestorOf(focus) ? focus : nullptr;
  }
  show();
  raise();
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
  // Called directly because textChanged is not emitted when the old text is merely selected again.
  Find();
}

void QuickFind::Close(bool giveBack) {
  if (!isVisible()) return;
  // Makes TextAnswered drop an answer still on its way, since no ticket is 0.
  pending_ = 0;
  // Hidden before the keyboard moves, so the focusChanged handler finds the field invisible and
  // does not call Close again.
  hide();
  if (giveBack && giveBackTo_) giveBackTo_->setFocus(Qt::OtherFocusReason);
  giveBackTo_ = nullptr;
}

void QuickFind::ListsChanged() {
  Close(false);
  indexStale_ = true;
  // These rows hold entry numbers of the old index, and Close returns early for a hidden field, so
  // they are cleared here in either case.
  rows_.clear();
  results_->clear();
  pending_ = 0;
}

void QuickFind::Find() {
  const QuickFindQuery query = ParseQuickFind(qt::FromQ(field_->text()));
  rows_ = MatchTitlesAndKeywords(Index(), query);
  pending_ = 0;
  const std::string text = QuickFindTextQuery(query);
  hasWords_ = !query.words.empty();
  textWanted_ = !text.empty();
  if (textWanted_ && pageText_.TextSearchable()) {
    // Counting up before use makes the first ticket 1 and leaves 0 free for "none". If "ab" was
    // asked as 7 and "abc" as 8, the answer to 7 no longer equals pending_ and is ignored.
    pending_ = ++ticket_;
    worker_.Ask(pending_, pageText_.IndexFile(), text, static_cast<int>(kQuickFindRows));
  }
  ShowRows(false);
  ShowNote();
  PlaceOverPane();
}

void QuickFind::TextAnswered(const QuickFindTextAnswer& answer) {
  // An answer to a question since replaced, or asked before the field
  // closed, is of no use.
  if (answer.ticket != pending_ || pending_ == 0) return;
  pending_ = 0;
  const FullTextStatus status = answer.result.status;
  textLocked_ = status == FullTextStatus::Busy;
  // Gone or damaged since it was built: built anew, once while the field is
  // open (a build that keeps failing is not started over and over).
  if ((status == FullTextStatus::NoIndex || status == FullTextStatus::Damaged) && !lostTold_) {
    lostTold_ = true;
    pageText_.IndexLost();
  }
  // Uses index_ and not Index(): the hits must join rows numbered by the index that Find used.
  // ListsChanged sets pending_ to 0, so no answer gets this far after the index went stale.
  AddTextRows(rows_, index_, answer.result.hits);
  ShowRows(true);
  ShowNote();
  PlaceOverPane();
}

void QuickFind::ShowRows(bool keepCurrent) {
  // The row the user went to stays current when rows are added below it.
  const int current = keepCurrent ? results_->currentRow() : -1;
  // Read before clear() deletes the items. The page is remembered by its entry number, not its
  // row, and if it is not found again the first row becomes current.
  const QVariant currentEntry =
      current >= 0 ? results_->item(current)->data(Qt::UserRole) : QVariant();
  results_->clear();
  const QString separator = QString::fromUtf8(kPlaceSeparator);
  int keep = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const QuickFindRow& row = rows_[i];
    const QuickFindEntry& entry = index_.entries[row.entry];
    QString text = qt::ToQ(entry.place).join(separator);
    if (!row.snippet.empty()) {
      text += QLatin1Char('\n');
      if (row.kind == QuickFindKind::Keywords) text += QString::fromUtf8(kQuickFindKeywordsLabel);
      text += OneLine(row.snippet);
    }
    // Items are added in the order of rows_, so a list row is also the subscript into rows_;
    // Choose depends on this.
    auto* item = new QListWidgetItem(text, results_);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(row.entry)));
    item->setToolTip(text);
    if (currentEntry.isValid() && currentEntry.toULongLong() == row.entry)
      keep = static_cast<int>(i);
  }
  if (!rows_.empty()) results_->setCurrentRow(keep);
  results_->setVisible(!rows_.empty());
}

// Needs pending_, rows_ and the text flags already set. While an answer is awaited, "No page
// found." is held back because hits may still come, and so is the locked note, because textLocked_
// still tells of the previous answer.
void QuickFind::ShowNote() {
  const bool searchable = pageText_.TextSearchable();
  field_->setPlaceholderText(QString::fromUtf8(
      !searchable && pageText_.Indexing() ? kQuickFindIndexingPlaceholder : kQuickFindPlaceholder));
  const char* note = nullptr;
  if (!hasWords_) {
    note = nullptr;
  } else if (textWanted_ && !searchable) {
    note = pageText_.Indexing() ? kQuickFindIndexingNote : kQuickFindNoTextNote;
  } else if (textWanted_ && textLocked_ && pending_ == 0) {
    note = kQuickFindLockedNote;
  } else if (rows_.empty() && pending_ == 0) {
    note = kQuickFindNothingFound;
  }
  note_->setText(note ? QString::fromUtf8(note) : QString());
  note_->setVisible(note != nullptr);
}

void QuickFind::Choose(int row) {
  // Enter on an empty list arrives here as -1 and does nothing, leaving the field open.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // A copy, so the callback's entry stays valid even if index_ is rebuilt while it runs.
  const QuickFindEntry entry = index_.entries[rows_[static_cast<std::size_t>(row)].entry];
  Close(false);
  chosen_(entry);
}

void QuickFind::MoveCurrent(int key) {
  const int count = results_->count();
  // Besides having nothing to move, an empty list would give std::clamp an upper bound of -1,
  // below its lower one, which is undefined.
  if (count == 0) return;
  int row = results_->currentRow();
  if (key == Qt::Key_Down) ++row;
  if (key == Qt::Key_Up) --row;
  if (key == Qt::Key_PageDown) row += kPageRows;
  if (key == Qt::Key_PageUp) row -= kPageRows;
  // Moves stop at the ends: with 12 rows, Page Down from row 9 gives 14, which becomes 11.
  results_->setCurrentRow(std::clamp(row, 0, count - 1));
}

void QuickFind::PlaceOverPane() {
  if (!isVisible()) return;
  // A pane 1000 wide gives 976, cut to 640 and placed at x = 180; one 500 wide gives 476 at x =
  // 12.
  const int width = std::clamp(over_.width() - 2 * kMargin, kMinWidth, kMaxWidth);
  if (results_->isVisibleTo(this)) {
    // Adds up row heights until the limit is reached, so a long result list is not measured to its
    // end; beyond the limit the list scrolls.
    int height = 2 * results_->frameWidth();
    for (int i = 0; i < results_->count() && height < kMaxListHeight; ++i)
      height += results_->sizeHintForRow(i);
    results_->setFixedHeight(std::min(height, kMaxListHeight));
  }
  QLayout& box = *layout();
  // Lays out anew first, so the height asked for next reflects the list and note as just shown,
  // hidden or resized. The note wraps, hence a height that depends on the width.
  box.activate();
  const int height =
      box.hasHeightForWidth() ? box.totalHeightForWidth(width) : box.totalSizeHint().height();
  setGeometry((over_.width() - width) / 2, kMargin, width, height);
  raise();
}

bool QuickFind::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &over_) {
    if (event->type() == QEvent::Resize) PlaceOverPane();
    return QFrame::eventFilter(watched, event);
  }
  if (watched != field_ && watched != results_) return QFrame::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Escape and Enter belong to the field while it has the keyboard, not
    // to the window's keys (Escape stops loading there).
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape || IsEnter(key)) {
      // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary KeyPress, which
      // the code below then handles.
      event->accept();
      return true;
    }
  }
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  const int key = press->key();
  if (key == Qt::Key_Escape) {
    Close(true);
    return true;
  }
  if (IsEnter(key)) {
    Choose(results_->currentRow());
    return true;
  }
  // Just the field needs its arrow and page keys redirected; the list, when it has the keyboard,
  // moves its current row itself.
  if (watched == field_ && (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
                            key == Qt::Key_PageUp)) {
    MoveCurrent(key);
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace zant::ui
