// The main window's frame: its menus and toolbar, the splitter bar, the
// layout of the left pane, and the geometry kept in the settings.
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "manual/ui/ManualBuilderWindow.h"
#include "options/ui/OptionsDialog.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Twips.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "support/LayoutChecks.h"
#include "viewer/MainLayout.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

// The rebuilt default size (14580 by 10020 twips) where the screen's free
// area has room for it; narrower or lower where the frame would not fit.
QSize DefaultSizeOnScreen(const QWidget& window) {
  // The frame is the difference between the outer and the inner size, so what is left of the free
  // area is what the window's own size may fill.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize frame = window.frameGeometry().size() - window.size();
  // boundedTo takes the smaller value for width and height separately. At 15 twips to the pixel
  // the default is 972 by 668, so an area 800 pixels wide cuts the width and leaves the height
  // alone.
  return QSize(qt::TwipsToPixelsX(14580), qt::TwipsToPixelsY(10020)).boundedTo(area.size() - frame);
}

// Splits at CR LF pairs only. A blank line gives an empty string, and text after the last pair is
// dropped, so a final line without its line end does not show up.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  return lines;
}

// The setting lines of the file, key by key.
std::map<std::string, std::string> SettingLines(const std::string& path) {
  // The first equals sign divides key from value, so "A=B=C" gives key A with value "B=C". When a
  // key stands twice, the later line wins.
  std::map<std::string, std::string> keys;
  for (const std::string& line : Lines(ReadAll(path))) {
    const std::size_t eq = line.find('=');
    if (!line.empty() && line[0] != '#' && eq != std::string::npos) {
      keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return keys;
}

// Expected values pass through the program's own number format, so a comparison with the file
// depends on the number and not on how it is written.
std::string Twips(double value) {
  return FormatSettingNumber(value);
}

// Start() is not called here: the captions, keys and visibility must be right before any content
// is loaded.
TEST_F(ViewerTest, MenusAndToolbarCarryTheirCaptionsKeysAndShortcuts) {
  const ui::MainMenus& m = window.Menus();
  std::vector<std::string> titles;
  // actions() also returns hidden entries, which is why the debug menu is among the titles
  // although it is expected to be invisible further down.
  for (QAction* menu : window.menuBar()->actions()) titles.push_back(menu->text().toStdString());
  EXPECT_EQ(titles,
            (std::vector<std::string>{"&File", "&Edit", "&Go", "&Tools", "&Help", "<DEBUG>"}));
  struct Entry {
    QMenu* menu;
    std::vector<std::string> captions;  // "-" for a separator
  };
  const Entry entries[] = {
      {m.mnuFile, {"&Print...", "&Build Manual for Print...", "-", "Exit"}},
      {m.mnuEdit,
       {"&Copy", "-", "Select All", "-", "Zoom In", "Zoom Out", "Actual Size", "-",
        "Find in Page..."}},
      {m.mnuGo,
       {"&Last", "Forward", "Previous Page (UP Arrow Key)", "Next Page       (DOWN Arrow Key)",
        "Home Page", "-", "Locate Search Item", "-", "Jump to Web...",
        // Added after the specified entries.
        "-", "Quick Find..."}},
      {m.mnuTools, {"&Options...", "-", "Rebuild Navigation"}},
      {m.mnuHelp, {"About"}},
  };
  // The whole caption list is compared at once, so an added, missing or moved entry fails as well
  // as a changed text.
  for (const Entry& e : entries) {
    std::vector<std::string> captions;
    for (QAction* a : e.menu->actions()) {
      captions.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    }
    EXPECT_EQ(captions, e.captions);
  }
  EXPECT_EQ(m.mnuCopy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
  EXPECT_EQ(m.mnuAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
  EXPECT_EQ(m.mnuZoomIn->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                 QKeySequence(QStringLiteral("Ctrl+="))}));
  EXPECT_EQ(m.mnuZoomOut->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
  EXPECT_EQ(m.mnuActualSize->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
  EXPECT_EQ(m.mnuFind->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
  EXPECT_EQ(m.mnuQuickFind->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  // These two entries are in the Tools list above all the same, because that list is read without
  // regard to visibility.
  EXPECT_FALSE(m.mnuSep58->isVisible());
  EXPECT_FALSE(m.mnuRebuild->isVisible());
  EXPECT_FALSE(m.mnuDebug->menuAction()->isVisible());
  ASSERT_EQ(m.mnuDebug->actions().size(), 1);
  EXPECT_EQ(m.mnuDebug->actions()[0]->text().toStdString(), "Edit Selected Web Page");
  // The single debug entry opens a submenu, so its menu() must be there before its four entries
  // can be counted.
  EXPECT_EQ(m.mnuDebug->actions()[0]->menu()->actions().size(), 4);

  const char* separator = "";
  const std::vector<std::array<const char*, 3>> buttons = {
      {"Back", "last", "Back Page"},
      {"Forward", "forward", "Forward Page"},
      {"Previous Page", "prev", "Previous Page In Content"},
      {"Next Page", "next", "Next Page In Content"},
      {separator, separator, separator},
      {"Stop", "stop", "Stop Loading Current Page"},
      {"Refresh", "refresh", "Refresh Current Page"},
      {"Home", "home", "Home Page"},
      {separator, separator, separator},
      {"Print", "print", "Print Current Page"},
      {separator, separator, separator},
      {"Locate", "locate", "Locate Item In \"Contents\" Tree after a Search"},
  };
  ui::MainToolbar& bar = *window.Toolbar1();
  // The loop below reads the table and the buttons up to 12, so a wrong count has to end the test
  // here.
  ASSERT_EQ(bar.actions().size(), 12);
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    // Button() counts from one, while the table and actions() count from zero: button 6 is "Stop",
    // at index 5 in both.
    QAction* b = bar.Button(i);
    const auto& want = buttons[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(b, bar.actions()[i - 1]);
    // The first text of the row decides whether a separator is expected. Separators have no
    // caption, key or icon to compare, so the loop goes on to the next button.
    EXPECT_EQ(b->isSeparator(), *want[0] == '\0');
    if (b->isSeparator()) continue;
    EXPECT_EQ(b->text().toStdString(), want[0]);
    // This key, not the caption, is what the command table is searched by and what ButtonClick
    // carries.
    EXPECT_EQ(b->data().toString().toStdString(), want[1]);
    EXPECT_EQ(b->toolTip().toStdString(), want[2]);
    EXPECT_FALSE(b->icon().isNull());
  }
  EXPECT_EQ(bar.ButtonWidget(ui::kButtonNext)->popupMode(), QToolButton::MenuButtonPopup);
}

// Every command has its one row, and each toolbar key runs the command of
// the toolbar's table; a key no button has runs nothing.
TEST_F(ViewerTest, EachCommandHasOneRowAndEachToolbarKeyItsCommand) {
  using C = ui::MainCommand;
  // The loop asks for exactly one row for each value from 0 to kMainCommands - 1. The size check
  // after it then rules out any further row, such as one with a value outside that range.
  const std::span<const ui::MainCommandRow> rows = ui::MainWindow::Commands();
  for (int c = 0; c < ui::kMainCommands; ++c) {
    const auto command = static_cast<C>(c);
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(),
                      [command](const ui::MainCommandRow& r) { return r.command == command; }),
        1)
        << c;
  }
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(ui::kMainCommands));

  const std::pair<const char*, C> keys[] = {
      {"last", C::Back}, {"forward", C::Forward}, {"prev", C::Previous},
      {"next", C::Next}, {"stop", C::Stop},       {"refresh", C::Refresh},
      {"home", C::Home}, {"print", C::Print},     {"locate", C::Locate},
  };
  // Each key is looked up on both sides, in the command table and on the toolbar, so a key renamed
  // on one side alone fails.
  for (const auto& [key, command] : keys) {
    const ui::MainCommandRow* row = ui::FindButtonRow(rows, key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(row->command, command) << key;
    EXPECT_NE(window.Toolbar1()->ButtonWithKey(key), nullptr) << key;
  }
  // "Back" is a caption; that button's key is "last". A lookup without a match gives a null
  // pointer, which callers have to expect.
  for (const char* key : {"Back", "", "copy"}) EXPECT_EQ(ui::FindButtonRow(rows, key), nullptr);

  Start();
  ClickNode(kWelcome);
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
  // The signal is emitted directly, without a click, so a key can be sent that no button has.
  // "Next" differs from "next" only in its capital, and the current node must stay where it is.
  emit window.Toolbar1()->ButtonClick(QStringLiteral("Next"));
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kWelcome);
  emit window.Toolbar1()->ButtonClick(QStringLiteral("next"));
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kSetup);
}

TEST_F(ViewerTest, SelectAllAndCopyPutThePageTextOnTheClipboard) {
  Start();
  ClickNode(kAxes);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  // Emptied first, so that text left by an earlier test cannot pass for the copied page.
  QGuiApplication::clipboard()->clear();
  window.Menus().mnuAll->trigger();
  window.Menus().mnuCopy->trigger();
  // The web engine copies on its own time, so the text is waited for instead of read once.
  EXPECT_TRUE(WaitUntil([] { return QGuiApplication::clipboard()->text().contains("Page Axes"); }))
      << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(ViewerTest, HiddenRebuildEntryReloadsTheWindowAtTheDefaultSize) {
  Start();
  // Maximised first, so that the rebuild has to bring back the normal state as well as the default
  // size.
  window.showMaximized();
  window.Menus().mnuRebuild->trigger();  // the question is answered OK
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, kRebuildQuestionTitle);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.MainWindowMaximized());
  // The default size, its width fitted to the offscreen screen (800 pixels).
  EXPECT_EQ(window.size(), DefaultSizeOnScreen(window));
  EXPECT_EQ(window.LeftPaneWidth(), qt::TwipsToPixelsX(4215));
  EXPECT_EQ(window.tvContent()->Count(), kNodes);
  EXPECT_TRUE(window.tvContent()->Expanded(kRoot));
  EXPECT_TRUE(Exists(state.paths.SettingsFile));
}

// "Rebuild Navigation" in the options dialog returns at once; the rebuild
// follows from the event loop.
TEST_F(ViewerTest, OptionsRebuildRunsOnceTheClickHasReturned) {
  Start();
  window.Menus().mnuOptions->trigger();
  // The dialog's controls are found by object name, so renaming one in the dialog breaks this
  // lookup.
  auto* rootName = window.Dialogs().Options()->findChild<QLineEdit*>(QStringLiteral("txtRootName"));
  ASSERT_NE(rootName, nullptr);
  rootName->setText(QStringLiteral("My Help"));
  QTest::mouseClick(
      window.Dialogs().Options()->findChild<QPushButton*>(QStringLiteral("cmdRebuild")),
      Qt::LeftButton);
  // The dialog still open and the root's old text show that nothing was rebuilt inside the click
  // itself.
  EXPECT_TRUE(window.Dialogs().Options()->isVisible());
  EXPECT_EQ(window.tvContent()->Text(kRoot), "ZANT Help Content");

  // Runs the work posted to the scripted host, which stands in for the event loop here.
  host.RunPosted();
  EXPECT_EQ(window.tvContent()->Text(kRoot), "My Help");
  EXPECT_FALSE(window.Dialogs().Options()->isVisible());
  EXPECT_TRUE(window.isVisible());
  // An open dialog disables the main window, so a rebuild that closed the dialog without handing
  // the window back would leave it unusable.
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(ViewerTest, DialogsOfTheMenusDisableTheWindowWhileTheyAreOpen) {
  Start();
  const ui::MainMenus& m = window.Menus();
  struct Case {
    QAction* entry;
    const char* dialog;
  };
  for (const Case& c :
       {Case{m.mnuOptions, "frmOptions"}, Case{m.mnuURL, "frmWeb"}, Case{m.mnuAbout, "frmAbout"}}) {
    SCOPED_TRACE(c.dialog);
    // trigger() has to return while the dialog is still open, since the lines below look for it
    // and close it.
    c.entry->trigger();
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Searched among all top-level windows by object name; the visibility test passes over a
      // hidden window of the same name.
      if (w->objectName() == QLatin1String(c.dialog) && w->isVisible()) dialog = w;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !dialog->isVisible(); }));
    EXPECT_TRUE(window.isEnabled());
  }
  // The options dialog's "Default" sizes this window.
  window.resize(500, 400);
  m.mnuOptions->trigger();
  window.Dialogs().Options()->SetDefaultSize();
  window.Dialogs().Options()->Done();
  EXPECT_EQ(window.size(), DefaultSizeOnScreen(window));
  // The saved width is the one the window really got after fitting to the screen, not the nominal
  // 14580 twips.
  EXPECT_EQ(SettingLines(state.paths.SettingsFile)["WIDTH"],
            Twips(qt::PixelsToTwipsX(window.width())));
}

TEST_F(ViewerTest, StatusPanelsAfterTheLoad) {
  Start();
  EXPECT_EQ(Panel(1), "Total Number of Help Files: 8");
  EXPECT_EQ(Panel(2), "VDX");
  const char* tips[] = {"Number of help files currently", "Current Product", "Current Location"};
  for (int panel = 1; panel <= 3; ++panel) {
    EXPECT_EQ(window.StatusPanel(panel)->toolTip().toStdString(), tips[panel - 1]);
  }
  // The constant is in twips and the widget's width in pixels, so it is converted before the
  // comparison.
  EXPECT_EQ(window.StatusPanel(1)->width(), qt::TwipsToPixelsX(kStatusPanel1Width));
}

// A status bar too low for its face draws its panels cut off.
TEST_F(ViewerTest, TheStatusBarShowsItsPanelsWholeInAnyFace) {
  QFont large = QApplication::font();
  large.setPointSize(20);
  for (const QFont& face : {QApplication::font(), large}) {
    SCOPED_TRACE(face.pointSize());
    // Set before the window is built, so that the status bar takes its height from this face.
    test::ScopedAppFont font(face);
    ui::MainWindow shown(state, host, host, launcher);
    RunSplashStartup(state, host, host, shown.Ports());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    // With empty panels there would be nothing to cut off, and the check below would prove
    // nothing.
    ASSERT_FALSE(shown.StatusPanel(1)->text().isEmpty());
    EXPECT_EQ(test::StatusPanelFaults(*shown.statusBar()), std::vector<std::string>{});
  }
}

// The About box holds the main window and the builder it owns: the builder
// neither takes keys nor closes behind it (closing hands the main window
// back), and is usable again once the box is gone.
TEST_F(ViewerTest, TheBuilderWaitsBehindTheAboutBox) {
  Start();
  const ui::MainMenus& m = window.Menus();
  m.mnuPrintManual->trigger();
  auto* builder = window.findChild<ui::ManualBuilderWindow*>(QStringLiteral("frmPrint"));
  ASSERT_NE(builder, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(builder));
  // The same selection fills ManualText through mnuAdd further down, so the text staying empty
  // before that shows that the key did not get through.
  builder->tvPrint()->SetSelected(kWelcome);
  m.mnuAbout->trigger();
  QWidget* about = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("frmAbout") && w->isVisible()) about = w;
  }
  ASSERT_NE(about, nullptr);

  EXPECT_FALSE(builder->isEnabled());
  QTest::keyClick(builder->tvPrint()->Control(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(state.manual.ManualText.empty());
  // close() returns false when the window refuses the close event, and the builder must then still
  // be visible.
  EXPECT_FALSE(builder->close());
  EXPECT_TRUE(builder->isVisible());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_TRUE(host.messages.empty());  // no question about saving either

  QTest::keyClick(about, Qt::Key_Escape);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_TRUE(builder->isEnabled());
  builder->MenuAction(QStringLiteral("mnuAdd"))->trigger();
  EXPECT_FALSE(state.manual.ManualText.empty());
  // The manual now has text, so closing asks about saving. The answer has to be queued before
  // close() is called.
  host.answers = {MsgAnswer::No};  // do not save
  EXPECT_TRUE(builder->close());
  QTRY_VERIFY(m.mnuFile->menuAction()->isEnabled());
}

TEST_F(ViewerTest, BuildManualDisablesTheMainMenusUntilTheBuilderCloses) {
  Start();
  const ui::MainMenus& m = window.Menus();
  window.Menus().mnuPrintManual->trigger();
  // Only these four menus go off; Help stays on, which is what lets the About box be opened over
  // the builder.
  for (QMenu* menu : {m.mnuFile, m.mnuEdit, m.mnuGo, m.mnuTools}) {
    EXPECT_FALSE(menu->menuAction()->isEnabled());
  }
  EXPECT_TRUE(m.mnuHelp->menuAction()->isEnabled());
  // The entries of a disabled menu do nothing, also by their shortcuts.
  ClickNode(kWelcome);
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
  // Next from the menu must leave the current node at Welcome, while the toolbar button below, for
  // the same step, goes on to Setup.
  m.mnuNxt->trigger();
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kWelcome);
  // The tree, viewer and toolbar stay usable.
  ClickButton(ui::kButtonNext);
  EXPECT_TRUE(Shows(PathOf(kSetup)));

  QWidget* builder = window.findChild<QMainWindow*>(QStringLiteral("frmPrint"));
  ASSERT_NE(builder, nullptr);
  builder->close();
  // Waited for, since the menus may come back only after the event loop has run.
  QTRY_VERIFY(m.mnuFile->menuAction()->isEnabled());
  EXPECT_TRUE(m.mnuGo->menuAction()->isEnabled());
}

TEST_F(ViewerTest, LeftPaneLayoutFollowsTheWindow) {
  // Rules in twips: the strip covers the pane, the lists follow the window's
  // inner height, the buttons its bottom edge only above 5000.
  LeftPaneInput in{4215, 8000, 9005, 9800};
  // The strip reaches 15 twips past the pane on both sides: 4215 + 30 = 4245 wide, starting at
  // -15. The controls are 200 narrower than the strip, 4045. With an inner height of 9005 the
  // strip is 8155 high, the tree 7455, and the buttons sit at 7305.
  LeftPaneLayout out = LayOutLeftPane(in);
  EXPECT_EQ(out.tabStrip.left, -15);
  EXPECT_EQ(out.tabStrip.top, 15);
  EXPECT_EQ(out.tabStrip.width, 4245);
  EXPECT_EQ(out.tabStrip.height, 9005 - 850);
  EXPECT_EQ(out.controlWidth, 4045);
  EXPECT_EQ(out.removeLeft, 4245 - 1600);
  EXPECT_EQ(out.treeHeight, 9005 - 1550);
  EXPECT_EQ(out.bookmarkListHeight, 9005 - 3350);
  EXPECT_EQ(out.resultListHeight, 9005 - 3800);
  EXPECT_EQ(out.buttonTop, 9005 - 850 - 850);

  in = {4215, 2000, 3005, 4000};  // a low window
  // At an inner height of 3005 the tree still gets 3005 - 1550 = 1455, but the lists would come
  // out at -345 and -795. Such values are left unset, and so is the button position.
  out = LayOutLeftPane(in);
  EXPECT_FALSE(out.buttonTop);
  EXPECT_TRUE(out.treeHeight);
  EXPECT_FALSE(out.bookmarkListHeight);  // no room: keeps its size
  EXPECT_FALSE(out.resultListHeight);

  // On the window: the tree fills its tab, the buttons sit above the bottom.
  Start();
  ui::BookmarksTab& marks = *window.BookmarksPage();
  const QWidget* strip = window.sstOptions();
  const QRect tree = window.tvContent()->geometry();
  // The same 200 twips that separate the control width from the strip width in the computed
  // layout.
  EXPECT_EQ(tree.width(), strip->width() - qt::TwipsToPixelsX(200));
  const int stripBottomInPane = strip->geometry().bottom();
  EXPECT_GT(stripBottomInPane, window.picLeftPane()->height() - qt::TwipsToPixelsY(200));
  // The button's own position is relative to its tab page, so it is mapped to the pane before it
  // is compared with the pane's height.
  const QPoint add = marks.cmdAdd()->mapTo(window.picLeftPane(), QPoint(0, 0));
  EXPECT_LT(add.y() + marks.cmdAdd()->height(), window.picLeftPane()->height());
  EXPECT_GT(add.y(), window.picLeftPane()->height() - qt::TwipsToPixelsY(1200));
  // A low window leaves the buttons where they were.
  const QPoint before = marks.cmdAdd()->pos();
  window.resize(window.width(), qt::TwipsToPixelsY(4500));
  // The pane must have followed the resize first; otherwise the unchanged button position would
  // prove nothing.
  QTRY_VERIFY(window.picLeftPane()->height() < qt::TwipsToPixelsY(4000));
  EXPECT_EQ(marks.cmdAdd()->pos().y(), before.y());
}

TEST_F(ViewerTest, TheSplitterKeepsTheLeftPaneBetween18And89Percent) {
  Start();
  qt::SplitterBar* bar = window.picSplitter();
  const int inner = window.width();
  const int startLeft = window.LeftPaneWidth();
  // Takes a target in window pixels and turns it into the bar's own coordinates. bar->x() is read
  // anew on each call because the bar moves with an accepted drag. No press is sent: the move
  // event itself carries the held left button.
  auto drag = [&](int toPixel) {
    const QPointF at(toPixel - bar->x(), 5);
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
  };
  auto release = [&] {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(1, 5), bar->mapToGlobal(QPointF(1, 5)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &up);
  };

  // Two places below 18 percent and one above 89. Such a move is ignored, not pulled to the
  // nearest limit, so the pane keeps its starting width.
  for (double percent : {0.10, 0.17, 0.905}) {
    drag(static_cast<int>(inner * percent));
    EXPECT_EQ(window.LeftPaneWidth(), startLeft) << percent;
  }
  // Letting the button go is what writes the file; the moves alone are only checked on the window.
  release();  // saves the unchanged layout
  auto keys = SettingLines(state.paths.SettingsFile);
  EXPECT_EQ(keys["LEFTSIDE"], Twips(qt::PixelsToTwipsX(startLeft)));
  EXPECT_EQ(keys["SPLIT"], Twips(qt::PixelsToTwipsX(startLeft)));

  const int half = inner / 2;
  drag(half);
  EXPECT_EQ(window.LeftPaneWidth(), half);
  EXPECT_EQ(window.picSplitter()->x(), half);
  EXPECT_EQ(window.picRightPane()->x(), half + bar->width());
  // Just inside the upper limit: in a window 800 pixels wide this is 708, which the drag must
  // accept.
  const int high = static_cast<int>(inner * 0.885);
  drag(high);
  EXPECT_EQ(window.LeftPaneWidth(), high);
  release();
  keys = SettingLines(state.paths.SettingsFile);
  EXPECT_EQ(keys["LEFTSIDE"], Twips(qt::PixelsToTwipsX(high)));
  // RIGHT is what remains of the inner width after the left pane and 60 twips.
  EXPECT_EQ(keys["RIGHT"], Twips(qt::PixelsToTwipsX(inner) - qt::PixelsToTwipsX(high) - 60));
}

TEST_F(ViewerTest, FirstStartIsCentredWithTheDefaultSize) {
  Start();
  // The default size where the screen has room for it: the offscreen screen
  // (800 by 800 pixels) is narrower than the default width, which is fitted
  // to it; the default height fits.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The first start is slightly larger than the rebuilt default, 10095 against 10020 twips high
  // and 14685 against 14580 wide, so the helper for the default size does not serve here.
  EXPECT_EQ(window.height(), qt::TwipsToPixelsY(10095));
  EXPECT_LT(window.width(), qt::TwipsToPixelsX(14685));
  EXPECT_TRUE(area.contains(window.frameGeometry()));
  EXPECT_EQ(window.LeftPaneWidth(), qt::TwipsToPixelsX(4215));
  // Centred on the screen, but never pushed off its top left corner.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // When half the window is wider than half the screen, centring would give a place left of the
  // screen, and max() holds it at the edge. Two pixels are allowed for rounding.
  EXPECT_NEAR(window.x(), std::max(screen.left(), screen.center().x() - window.width() / 2), 2);
  EXPECT_NEAR(window.y(), std::max(screen.top(), screen.center().y() - window.height() / 2), 2);
  EXPECT_GE(*state.window.left, 0);
  EXPECT_GE(*state.window.top, 0);
}

TEST_F(ViewerTest, ClosingSavesTheSettingsWithTheWindowsGeometry) {
  Start();
  // The user moves and sizes the window: the settings follow.
  window.resize(qt::TwipsToPixelsX(12000), qt::TwipsToPixelsY(9000));
  window.move(qt::TwipsToPixelsX(600), qt::TwipsToPixelsY(450));
  // The state follows the window through its resize and move events, so it has to catch up before
  // the exit saves it.
  QTRY_COMPARE(state.window.width, 12000.0);
  // Under the test host the end of the program arrives as an exception, so the window and the file
  // can still be looked at afterwards.
  EXPECT_THROW(window.ExitCommand(), ProgramEnded);
  EXPECT_FALSE(window.isVisible());
  auto keys = SettingLines(state.paths.SettingsFile);
  EXPECT_EQ(keys["WIDTH"], "12000");
  EXPECT_EQ(keys["HEIGHT"], "9000");
  EXPECT_EQ(keys["LEFT"], "600");
  EXPECT_EQ(keys["TOP"], "450");
  EXPECT_EQ(keys["LEFTSIDE"], "4215");
  EXPECT_EQ(keys["SPLIT"], "4215");
  EXPECT_EQ(keys["SCALEW"], "12000");
  // 12000 - 4215 - 60 = 7725 twips, the same rule as after a splitter drag.
  EXPECT_EQ(keys["RIGHT"], Twips(12000 - 4215 - 60));
  EXPECT_EQ(keys["WINSTATE"], "NOR");
  EXPECT_EQ(keys["MAINPAGE"], state.settings.MainPage);
  EXPECT_TRUE(keys.count("SCALEH"));

  // Maximised: only the state, and the next start maximises the window.
  window.show();
  window.showMaximized();
  // The maximised state also arrives by an event; exiting earlier could still save the normal
  // geometry.
  QTRY_COMPARE(state.window.state, WindowState::Maximized);
  EXPECT_THROW(window.ExitCommand(), ProgramEnded);
  keys = SettingLines(state.paths.SettingsFile);
  EXPECT_EQ(keys["WINSTATE"], "MAX");
  // The sizes written by the first exit must be gone, so saving replaces the file's keys and does
  // not merge into the old ones.
  EXPECT_FALSE(keys.count("WIDTH"));
  EXPECT_FALSE(keys.count("LEFTSIDE"));

  // Only the program data and the paths are carried over, so the maximised state can reach the new
  // window only through the settings file.
  RunState next;
  next.program = state.program;
  next.paths = state.paths;
  ScriptedHost nextHost;
  ui::MainWindow nextWindow(next, nextHost, nextHost, launcher);
  RunSplashStartup(next, nextHost, nextHost, nextWindow.Ports());
  EXPECT_TRUE(nextWindow.MainWindowMaximized());
}

}  // namespace
}  // namespace zant::test
