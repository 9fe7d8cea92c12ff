// The main window by keyboard alone: where the keyboard starts, the tree's
// keys, the result and bookmark lists, the buttons, and the window's own
// keys (back, forward, refresh, stop) wherever the keyboard is.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>

#include "platform/qt/FindBar.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "support/FindInPageChecks.h"
#include "viewer/ui/MainKeys.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

constexpr int kSearchTab = 1, kBookmarksTab = 2;

class KeyboardTest : public ViewerTest {
 protected:
  void StartActive() {
    Start();
    ASSERT_TRUE(ActivateWindow(window));
  }

  QWidget* Tree() { return window.tvContent()->Control(); }

  // Shows the node's page by a click and waits until it has loaded.
  void Visit(int node) {
    ClickNode(node);
    ASSERT_TRUE(Shows(PathOf(node)));
  }
};

TEST_F(KeyboardTest, KeyboardStartsInTheTreeOnTheShownPagesNode) {
  StartActive();
  EXPECT_EQ(QApplication::focusWidget(), Tree());
  EXPECT_EQ(window.tvContent()->SelectedItem(), kRoot);
  EXPECT_EQ(window.tvContent()->Control()->currentItem(), NodeItem(kRoot));
  // So the first arrow key goes on from the main page.
  QTest::keyClick(Tree(), Qt::Key_Down);
  EXPECT_TRUE(Shows(PathOf(kWelcome)));
}

// Home, End, Page Up and Down and typing a title's first letter show the
// node they select, as the arrow keys do; a key that selects nothing new
// leaves the page and the current node alone. (Setup is closed: the tree
// shows the root, Welcome, Setup and Axis Tools.)
TEST_F(KeyboardTest, TreeKeysThatMoveTheSelectionShowItsPage) {
  StartActive();
  struct Case {
    Qt::Key key;
    int node;
  };
  for (const Case& c :
       {Case{Qt::Key_End, kAxisTools}, Case{Qt::Key_Home, kRoot},
        Case{Qt::Key_PageDown, kAxisTools}, Case{Qt::Key_PageUp, kRoot}, Case{Qt::Key_S, kSetup}}) {
    SCOPED_TRACE(c.key);
    QTest::keyClick(Tree(), c.key);
    EXPECT_EQ(window.tvContent()->SelectedItem(), c.node);
    EXPECT_EQ(state.tree.CurrentNode.NodeIndex, c.node);
    EXPECT_EQ(Panel(3).rfind("Current", 0), 0u);
    ASSERT_TRUE(Shows(PathOf(c.node)));
  }

  QTest::keyClick(Tree(), Qt::Key_Q);  // no title starts with "sq"
  EXPECT_EQ(window.tvContent()->SelectedItem(), kSetup);
  QTest::keyClick(Tree(), Qt::Key_Asterisk);  // opens the folder, selects nothing new
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kSetup);
  window.tvContent()->SetSelected(kAxisTools);  // selected by a loaded page, say
  QTest::keyClick(Tree(), Qt::Key_Z);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kSetup);
  EXPECT_EQ(window.brwViewer()->LocationURL(), PathOf(kSetup));
}

// Arrows, Enter and Space choose a search result or a bookmark as a click
// does: the page shows, and Locate (results) or Remove (bookmarks) is on.
TEST_F(KeyboardTest, ListsChooseTheirEntryByArrowsEnterAndSpace) {
  const std::string docs = tmp / "prog/ZANT Docs/0100 Setup/";
  tmp.Write("data/~ZANTBookMarks.znt",
            "Axes," + docs + "0110 Axes.htm\r\nServo," + docs + "0200 Drives/0210 Servo.htm\r\n");
  StartActive();
  ui::SearchTab& search = *window.SearchPage();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  QTest::keyClicks(search.txtSearch(), "axis");
  QTest::keyClick(search.txtSearch(), Qt::Key_Return);
  ASSERT_EQ(search.FindFilesResults()->count(), 3);  // Axes, Servo, Axis Tools
  ui::BookmarksTab& marks = *window.BookmarksPage();

  struct Step {
    const char* what;
    QListWidget* list;
    Qt::Key key;
    int node;
  };
  QListWidget* results = search.FindFilesResults();
  QListWidget* bookmarks = marks.lstBookMarks();
  const Step steps[] = {
      {"results: Tab in, Enter takes the first", results, Qt::Key_Return, kAxes},
      {"results: Down", results, Qt::Key_Down, kServo},
      {"results: End", results, Qt::Key_End, kAxisTools},
      {"results: Up", results, Qt::Key_Up, kServo},
      {"results: Space", results, Qt::Key_Space, kServo},
      {"bookmarks: nothing under the cursor, Space takes the first", bookmarks, Qt::Key_Space,
       kAxes},
      {"bookmarks: Down", bookmarks, Qt::Key_Down, kServo},
      {"bookmarks: Enter", bookmarks, Qt::Key_Enter, kServo},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const bool onResults = s.list == results;
    window.Viewer().ViewerNavigate(PathOf(kWelcome));  // another page first
    ASSERT_TRUE(Shows(PathOf(kWelcome)));
    const int tab = onResults ? kSearchTab : kBookmarksTab;
    if (window.sstOptions()->currentIndex() != tab) window.sstOptions()->setCurrentIndex(tab);
    s.list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.list->hasFocus(); }));
    QTest::keyClick(s.list, s.key);
    ASSERT_TRUE(Shows(PathOf(s.node)));
    EXPECT_EQ(s.list->selectedItems().size(), 1);
    if (onResults) {
      EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));
      EXPECT_TRUE(window.Menus().mnuLocate->isEnabled());
    } else {
      EXPECT_TRUE(marks.cmdRemove()->isEnabled());
    }
  }
}

// After a search the keys go where the user needs them next: onto the
// first result, so the arrow keys and Enter work at once, or back into the
// box when nothing was found. Every key goes to the widget that has the
// keyboard, as a real key does.
TEST_F(KeyboardTest, AfterASearchTheKeyboardIsOnTheFirstResultOrInTheBox) {
  StartActive();
  ui::SearchTab& search = *window.SearchPage();
  QListWidget* results = search.FindFilesResults();
  const auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  window.sstOptions()->setCurrentIndex(kSearchTab);
  ASSERT_EQ(QApplication::focusWidget(), search.txtSearch());

  for (Qt::Key searchKey : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(searchKey);
    window.Viewer().ViewerNavigate(PathOf(kWelcome));
    ASSERT_TRUE(Shows(PathOf(kWelcome)));
    search.txtSearch()->setFocus(Qt::OtherFocusReason);
    search.txtSearch()->clear();
    type("axis");
    press(searchKey);
    ASSERT_EQ(results->count(), 3);  // Axes, Servo, Axis Tools
    // On the first row, which is not chosen yet: the page stays, Locate is
    // off as after every search.
    EXPECT_EQ(QApplication::focusWidget(), results);
    EXPECT_EQ(results->currentRow(), 0);
    EXPECT_TRUE(results->selectedItems().isEmpty());
    EXPECT_FALSE(ButtonEnabled(ui::kButtonLocate));
    EXPECT_EQ(window.brwViewer()->LocationURL(), PathOf(kWelcome));

    press(Qt::Key_Down);
    ASSERT_TRUE(Shows(PathOf(kServo)));
    EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));
    press(Qt::Key_Up);
    ASSERT_TRUE(Shows(PathOf(kAxes)));
  }

  // Enter chooses the first row as it stands.
  search.txtSearch()->setFocus(Qt::OtherFocusReason);
  press(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), results);
  press(Qt::Key_Return);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));

  // Nothing found: the keyboard is back in the box, and what is typed goes
  // there.
  search.txtSearch()->setFocus(Qt::OtherFocusReason);
  search.txtSearch()->clear();
  type("gearbox");
  press(Qt::Key_Return);
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"No pages found for \"gearbox\""});
  EXPECT_EQ(QApplication::focusWidget(), search.txtSearch());
  type("s");
  EXPECT_EQ(search.txtSearch()->text().toStdString(), "gearboxs");
}

TEST_F(KeyboardTest, EnterAndSpaceOnAFocusedButtonPressIt) {
  StartActive();
  Visit(kAxes);
  ui::BookmarksTab& marks = *window.BookmarksPage();
  window.sstOptions()->setCurrentIndex(kBookmarksTab);
  ASSERT_TRUE(marks.cmdAdd()->hasFocus());  // the tab's own rule
  QTest::keyClick(marks.cmdAdd(), Qt::Key_Return);
  QTRY_COMPARE(marks.lstBookMarks()->count(), 1);
  window.sstOptions()->setCurrentIndex(0);
  Visit(kSpindle);
  window.sstOptions()->setCurrentIndex(kBookmarksTab);
  QTest::keyClick(marks.cmdAdd(), Qt::Key_Space);
  QTRY_COMPARE(marks.lstBookMarks()->count(), 2);

  ui::SearchTab& search = *window.SearchPage();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  search.txtSearch()->setText("servo");
  search.cmdSearch()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(search.cmdSearch(), Qt::Key_Enter, Qt::KeypadModifier);
  QTRY_COMPARE(search.FindFilesResults()->count(), 1);
}

// Back and forward by Alt+Left and Alt+Right from the tree, the search box,
// a list and the page; in the tree they never move the tree's selection.
TEST_F(KeyboardTest, AltArrowsGoBackAndForwardWhereverTheKeyboardIs) {
  StartActive();
  for (int node : {kWelcome, kSpindle, kAxisTools}) Visit(node);
  ui::SearchTab& search = *window.SearchPage();
  struct Step {
    const char* where;
    QWidget* target;
    int tab;
    Qt::Key key;
    int node;
  };
  const Step steps[] = {
      {"tree", Tree(), 0, Qt::Key_Left, kSpindle},
      {"tree", Tree(), 0, Qt::Key_Left, kWelcome},
      {"search box", search.txtSearch(), kSearchTab, Qt::Key_Right, kSpindle},
      {"result list", search.FindFilesResults(), kSearchTab, Qt::Key_Left, kWelcome},
      {"page", window.brwViewer(), 0, Qt::Key_Right, kSpindle},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.where);
    QWidget* target = s.target;
    window.sstOptions()->setCurrentIndex(s.tab);
    target->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return target->isAncestorOf(QApplication::focusWidget()) ||
             QApplication::focusWidget() == target;
    }));
    QTest::keyClick(QApplication::focusWidget(), s.key, Qt::AltModifier);
    ASSERT_TRUE(Shows(PathOf(s.node)));
    EXPECT_EQ(window.tvContent()->SelectedItem(), s.node);  // selected by the loaded page
  }
}

// With the menus off (the manual builder is open) the Go menu's Back does
// nothing, while the toolbar's button and Alt+Left still go back.
TEST_F(KeyboardTest, WithTheMenusOffTheToolbarAndTheKeysStillGoBack) {
  StartActive();
  for (int node : {kWelcome, kSpindle, kAxisTools}) Visit(node);
  window.SetMainMenusEnabled(false);
  window.Menus().mnuBack->trigger();
  ClickButton(ui::kButtonBack);
  ASSERT_TRUE(Shows(PathOf(kSpindle)));
  Tree()->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Tree(); }));
  QTest::keyClick(Tree(), Qt::Key_Left, Qt::AltModifier);
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
}

// F5 loads the page again; Escape stops a page that is still loading, but
// while the find bar has the keyboard it closes the bar.
TEST_F(KeyboardTest, F5RefreshesAndEscapeStopsLoadingUnlessTheFindBarHasTheKeyboard) {
  StartActive();
  Visit(kAxes);
  qt::WebView& view = *window.brwViewer();
  QSignalSpy loaded(&view, &qt::WebView::DocumentComplete);
  QTest::keyClick(Tree(), Qt::Key_F5);
  ASSERT_TRUE(loaded.wait(kLoadTimeoutMs));
  EXPECT_EQ(loaded.takeFirst().at(0).toString().toStdString(), PathOf(kAxes));

  // A server that takes the request and never answers keeps a page loading.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  std::vector<QTcpSocket*> held;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* s = silent.nextPendingConnection()) held.push_back(s);
  });
  const std::string slow = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/";

  QSignalSpy asked(&silent, &QTcpServer::newConnection);
  view.Navigate(slow);
  ASSERT_TRUE(view.Busy());
  ASSERT_TRUE(asked.wait(kLoadTimeoutMs)) << "the engine asks the server for the page";
  window.Menus().mnuFind->trigger();
  ASSERT_TRUE(window.findBar()->Box()->hasFocus());
  QTest::keyClick(window.findBar()->Box(), Qt::Key_Escape);
  EXPECT_TRUE(window.findBar()->isHidden());
  EXPECT_TRUE(view.Busy());

  Tree()->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Tree(), Qt::Key_Escape);
  EXPECT_FALSE(view.Busy());
  // A stopped load lets its connection go: the engine closes every one the
  // server holds.
  for (QTcpSocket* s : held) {
    if (s->state() == QAbstractSocket::UnconnectedState) continue;
    QSignalSpy closed(s, &QTcpSocket::disconnected);
    EXPECT_TRUE(closed.wait(kLoadTimeoutMs)) << "a stopped page does not go on loading";
  }
}

// The window's keys reach their commands from every kind of control the
// window holds, and Escape goes to the find bar while it has the keyboard.
TEST(MainWindowKeys, EachKeyRunsItsButtonsCommandWhereverTheKeyboardIs) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* tree = new qt::TreeView;
  tree->Add(0, "R", "Root", 4);
  tree->Add(1, "", "Page", 8);
  auto* box = new QLineEdit;
  auto* list = new QListWidget;
  list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
  auto* view = new qt::WebView;
  for (QWidget* w : {static_cast<QWidget*>(tree), static_cast<QWidget*>(box),
                     static_cast<QWidget*>(list), static_cast<QWidget*>(view)}) {
    layout->addWidget(w);
  }
  auto* find = new qt::FindBar(*view);
  std::vector<ui::MainCommand> ran;
  ui::AddMainWindowKeys(window, *find, ui::MainWindow::Commands(),
                        [&](ui::MainCommand command) { ran.push_back(command); });
  window.resize(400, 600);
  window.show();
  ASSERT_TRUE(ActivateWindow(window));
  tree->SetSelected(2);

  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ui::MainCommand command;
  };
  const Key keys[] = {{Qt::Key_Left, Qt::AltModifier, ui::MainCommand::Back},
                      {Qt::Key_Right, Qt::AltModifier, ui::MainCommand::Forward},
                      {Qt::Key_F5, Qt::NoModifier, ui::MainCommand::Refresh},
                      {Qt::Key_P, Qt::ControlModifier, ui::MainCommand::Print},
                      {Qt::Key_Escape, Qt::NoModifier, ui::MainCommand::Stop}};
  for (QWidget* target : {static_cast<QWidget*>(tree->Control()), static_cast<QWidget*>(box),
                          static_cast<QWidget*>(list), static_cast<QWidget*>(view)}) {
    SCOPED_TRACE(target->metaObject()->className());
    target->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    for (const Key& k : keys) {
      ran.clear();
      QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
      EXPECT_EQ(ran, std::vector<ui::MainCommand>{k.command}) << static_cast<int>(k.command);
    }
  }
  EXPECT_EQ(tree->SelectedItem(), 2) << "the tree keeps its selection under Alt+Left";

  ran.clear();
  find->Open();
  QTest::keyClick(find->Box(), Qt::Key_Escape);
  EXPECT_TRUE(find->isHidden());
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace zant::test
