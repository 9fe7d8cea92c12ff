/*
 * Builds the left pane's tab strip and fits the tree, search and bookmark controls to the pane.
 * LayOut measures the pane in twips, has LayOutLeftPane work out the layout, sets the strip's
 * geometry and then places the controls of each tab. The event filter runs LayOut again when a tab
 * is resized, since the strip sets the tabs' sizes itself.
 */
#include "viewer/ui/MainTabs.h"

#include <QEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/TabPlacement.h"

namespace zant::ui {

MainTabs::MainTabs(QWidget& pane, qt::TreeView& tree, const QWidget& window)
    : QObject(&pane),
      pane_(pane),
      tree_(tree),
      window_(window),
      strip_(new QTabWidget(&pane)),
      contents_(new QWidget),
      search_(nullptr),
      bookmarks_(nullptr) {
  strip_->setObjectName(QStringLiteral("sstOptions"));
  // The face and size the tabs' twip layout was made for.
  qt::UseDialogFont(*strip_);
  contents_->setObjectName(QStringLiteral("tabContents"));
  tree_.setParent(contents_);
  tree_.setObjectName(QStringLiteral("tvContent"));
  tree_.Control()->setAccessibleName(QString::fromLatin1(kTabContents));
  search_ = new SearchTab;
  bookmarks_ = new BookmarksTab;
  strip_->addTab(contents_, QString::fromLatin1(kTabContents));
  strip_->addTab(search_, QString::fromLatin1(kTabSearch));
  strip_->addTab(bookmarks_, QString::fromLatin1(kTabBookmarks));
  // Done last, when all three tabs exist: the filter calls LayOut, which uses every one of them.
  for (QWidget* tab :
       {contents_, static_cast<QWidget*>(search_), static_cast<QWidget*>(bookmarks_)}) {
    tab->installEventFilter(this);
  }
}

bool MainTabs::ContentsShown() const {
  return strip_->currentWidget() == contents_;
}

void MainTabs::ShowContents() {
  strip_->setCurrentWidget(contents_);
}

void MainTabs::LayOut() {
  LeftPaneInput in;
  in.paneWidth = qt::PixelsToTwipsX(pane_.width());
  in.paneHeight = qt::PixelsToTwipsY(pane_.height());
  // The window's inner height holds the pane, the toolbar and the status bar.
  in.innerHeight = in.paneHeight + kToolbarHeight + kStatusBarHeight;
  in.outerHeight = qt::PixelsToTwipsY(window_.height());
  const LeftPaneLayout layout = LayOutLeftPane(in);

  const TwipsRectF& strip = layout.tabStrip;
  strip_->setGeometry(qt::TwipsRect(strip.left, strip.top, strip.width, strip.height));
  if (layout.treeHeight) treeHeight_ = *layout.treeHeight;
  // The controls are children of a tab, not of the strip, so each tab's offset within the strip is
  // passed along with the layout.
  const TabPlacement contents(contents_->mapTo(strip_, QPoint(0, 0)));
  contents.Move(tree_, kControlLeft, kTreeTop, layout.controlWidth, treeHeight_);
  search_->LayOut(layout, search_->mapTo(strip_, QPoint(0, 0)));
  bookmarks_->LayOut(layout, bookmarks_->mapTo(strip_, QPoint(0, 0)));
}

bool MainTabs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize &&
      (watched == contents_ || watched == search_ || watched == bookmarks_)) {
    // LayOut sets the strip's geometry, which can resize a tab and lead back here. This settles
    // because setting an unchanged geometry sends no resize event.
    LayOut();
  }
  // The base class returns false, so the tab still receives its own event.
  return QObject::eventFilter(watched, event);
}

}  // namespace zant::ui
