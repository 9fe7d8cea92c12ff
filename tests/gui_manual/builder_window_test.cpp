// The manual builder window: how it opens, its menus, panes and splitter,
// and how closing it gives the main window its menus back.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "builder_fixture.h"
#include "manual/ManualCommands.h"
#include "manual/ui/BuilderLayout.h"
#include "manual/ui/ManualWaitWindow.h"
#include "manual/ui/NoticeWindow.h"
#include "platform/qt/FindBar.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Twips.h"
#include "support/FindInPageChecks.h"
#include "support/LayoutChecks.h"

namespace zant::test {
namespace {

using ui::ManualBuilderWindow;

// Drives the builder window through opening, its menu commands, the splitter and closing, mostly
// on the help collection the fixture builds. Answers for the scripted host are queued before the
// action that asks, because the question comes up while that action is still running; afterwards
// the recorded messages, save filters and menu calls show what happened. The window can outlive
// the close call, so tests that need it gone wait for the guarded pointer to turn null. The
// splitter's rounding rule is checked twice, by dragging the real bar and by calling the rule
// alone.
TEST_F(BuilderTest, OpensWithWelcomeTreeStatusAndMenus) {
  Open();
  EXPECT_EQ(builder->windowTitle().toStdString(), "Build Manual For Print");
  EXPECT_EQ(builder->parentWidget(), &mainWindow);
  EXPECT_EQ(builder->size(),
            QSize(qt::TwipsToPixelsX(ui::kBuilderWidth), qt::TwipsToPixelsY(ui::kBuilderHeight)));
  // Centred on the main window, give or take the window frame.
  EXPECT_LE(
      (builder->frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(),
      4);
  EXPECT_TRUE(PreviewShows(kManualWelcomeText));

  EXPECT_EQ(Panel(1), "Unsaved");
  EXPECT_EQ(Panel(2), tmp / "prog/Untitled Manual.html");
  EXPECT_EQ(state.manual.SaveLocation, tmp / "prog/Untitled Manual.html");

  // The tree comes from the navigation list: root expanded, folders with
  // the open-folder picture while expanded.
  qt::TreeView* tree = builder->tvPrint();
  // Nodes are numbered from 1 and Tools is the last, so its number, 9, is also the count.
  ASSERT_EQ(tree->Count(), kTools);
  EXPECT_TRUE(tree->Expanded(kRoot));
  EXPECT_EQ(tree->Text(kAxes), "Axes");
  EXPECT_EQ(tree->Parent(kServo), kDrives);
  for (int folder : {kSetup, kDrives}) EXPECT_EQ(tree->ExpandedImage(folder), kImageFolderOpen);
  // A page has no picture for the expanded state, which reads as 0.
  EXPECT_EQ(tree->ExpandedImage(kAxes), 0);

  // Menus in order, with their entries, hidden parts and states.
  QStringList menus;
  for (QAction* a : builder->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"File", "View", "Document Management", "Tools"}));
  // The File menu's added entry comes after the ones it always had.
  QStringList file;
  for (QAction* a : builder->MenuAction(QStringLiteral("mnuFile"))->menu()->actions()) {
    file << a->objectName();
  }
  EXPECT_EQ(file, (QStringList{"mnuSave", "mnuPage", "mnuSavePdf"}));
  struct Entry {
    const char* name;
    const char* caption;
    bool visible, enabled;
  };
  // Print Manual starts disabled while the manual is empty; later tests find it enabled after an
  // addition and disabled again after Clear.
  for (const Entry& e : std::vector<Entry>{{"mnuSave", "Save", true, true},
                                           {"mnuPage", "Print Manual", true, false},
                                           {"mnuView", "View", false, false},
                                           {"mnuHTML", "Show Current HTML Version", true, true},
                                           {"mnuWord", "Show RTF Version", true, false},
                                           {"mnuManage", "Document Management", true, true},
                                           {"mnuAdd", "Add Selection to Manual", true, true},
                                           {"mnuClearMan", "Clear Current Manual", true, true},
                                           {"mnuWordVer", "Create RTF Version", false, false}}) {
    SCOPED_TRACE(e.name);
    QAction* action = builder->MenuAction(QString::fromUtf8(e.name));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text().toStdString(), e.caption);
    EXPECT_EQ(action->isVisible(), e.visible);
    EXPECT_EQ(action->isEnabled(), e.enabled);
  }
  EXPECT_EQ(builder->MenuAction(QStringLiteral("mnuAdd"))->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_EQ(builder->picSplitter()->cursor().shape(), Qt::SizeHorCursor);
  EXPECT_EQ(builder->picSplitter()->width(), qt::TwipsToPixelsX(ui::kBuilderSplitter));
  EXPECT_EQ(builder->LeftPaneWidth(), qt::TwipsToPixelsX(ui::kBuilderLeftPane));
  EXPECT_TRUE(menuCalls.empty());  // the main window switched its menus off itself
}

// A status bar too low for its face draws its panels cut off.
TEST_F(BuilderTest, TheStatusBarShowsItsPanelsWholeInAnyFace) {
  QFont large = QApplication::font();
  large.setPointSize(20);
  for (const QFont& face : {QApplication::font(), large}) {
    SCOPED_TRACE(face.pointSize());
    // The face is set before Open so that the window is laid out with it, and the guard lives to
    // the end of the pass, past the closing of the window.
    test::ScopedAppFont font(face);
    Open();
    EXPECT_EQ(test::StatusPanelFaults(*builder->statusBar()), std::vector<std::string>{});
    // Assigning replaces the whole queue, so each pass closes with exactly one answer waiting. The
    // question comes even though nothing was added.
    host.answers = {MsgAnswer::No};  // do not save
    ASSERT_TRUE(builder->close());
    // The old window must be gone before the next pass, since an Open with one still there would
    // give back that window, laid out in the earlier face.
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.isNull(); }, kLoadTimeoutMs));
  }
}

TEST_F(BuilderTest, EachOpeningStartsAfreshAndASecondOpenGivesTheOpenWindow) {
  Open();
  Add(kAxes);
  ASSERT_FALSE(state.manual.ManualText.empty());
  ManualBuilderWindow* first = builder;
  EXPECT_EQ(ui::OpenManualBuilder(BuilderRecordsOf(state), host, &mainWindow, nullptr), first);

  host.answers.push_back(MsgAnswer::No);  // do not save
  ASSERT_TRUE(builder->close());
  ASSERT_TRUE(QTest::qWaitFor([&] { return builder.isNull(); }, kLoadTimeoutMs));

  Open();
  EXPECT_NE(builder.data(), nullptr);
  // The manual and the tree's marks live in the run state, which outlasts the window, so the Axes
  // page added above would show up here if it were not cleared.
  EXPECT_TRUE(state.manual.ManualText.empty());
  EXPECT_FALSE(AnyMark());
  EXPECT_EQ(Panel(1), "Unsaved");
  EXPECT_FALSE(builder->MenuAction(QStringLiteral("mnuPage"))->isEnabled());
  EXPECT_EQ(builder->tvPrint()->Count(), kTools);
}

TEST_F(BuilderTest, CtrlAInTheTreeAddsTheSelection) {
  Open();
  // Qt matches shortcuts against the active window, so without this activation Ctrl+A might not
  // reach the menu entry.
  builder->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(builder));
  builder->tvPrint()->SetSelected(kTools);
  builder->tvPrint()->SetFocus();
  host.answers.push_back(MsgAnswer::Yes);
  QTest::keyClick(builder->tvPrint()->Control(), Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(host.MessageTexts(),
            std::vector<std::string>{"Do you wish to add the file \"Tools\" to the manual"});
  EXPECT_EQ(Occurrences("Tools"), 1);
}

// Closing: the save question unless Save or Clear ran since opening, the
// marks cleared, the main window's menus enabled again.
TEST_F(BuilderTest, ClosingRightAfterOpeningAsksTheSaveQuestion) {
  Open();
  // Open itself turned this flag off, as the main window's handler does; closing has to turn it on
  // again through the callback.
  EXPECT_FALSE(mainMenusEnabled);
  host.answers.push_back(MsgAnswer::No);
  ASSERT_TRUE(builder->close());
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"You have not saved changes to your current manual, would "
                                     "you like to save before you exit"});
  EXPECT_TRUE(saveFilters.empty());
  EXPECT_FALSE(Exists(tmp / "prog/Untitled Manual.html"));
  // A single call with true: the builder reports its closing once and never asked for the menus to
  // be switched off.
  EXPECT_EQ(menuCalls, std::vector<bool>{true});
  EXPECT_TRUE(mainMenusEnabled);
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return builder.isNull(); }, kLoadTimeoutMs));
}

// Escape closes the window as its close button does, with the save
// question; while the preview's find bar has the keyboard it closes the bar
// first.
TEST_F(BuilderTest, EscapeClosesTheWindowWithTheSaveQuestion) {
  Open();
  ASSERT_TRUE(ActivateWindow(*builder));
  Add(kWelcome);
  // Add has already recorded its own question; dropping it leaves only what the Escape keys cause.
  host.messages.clear();
  // Ctrl+F moves the keyboard to the find box, so the first Escape is taken by the bar: the bar
  // goes, the window stays and nothing is asked.
  QTest::keyClick(builder->tvPrint()->Control(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(builder->findBar()->Box()->hasFocus());
  QTest::keyClick(builder->findBar()->Box(), Qt::Key_Escape);
  EXPECT_TRUE(builder->findBar()->isHidden());
  EXPECT_TRUE(builder->isVisible());
  EXPECT_TRUE(host.messages.empty());

  saveAnswer = tmp / "on escape";
  host.answers.push_back(MsgAnswer::Yes);
  // The second key goes to whatever has the focus once the bar is hidden, so the test also depends
  // on the focus having returned to a widget of the builder.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"You have not saved changes to your current manual, would "
                                     "you like to save before you exit"});
  // The dialog's answer had no extension; the manual is found under that name with ".html" added.
  EXPECT_NE(ReadAll(tmp / "on escape.html").find(Body("Welcome")), std::string::npos);
  EXPECT_TRUE(mainMenusEnabled);
  EXPECT_TRUE(QTest::qWaitFor([&] { return builder.isNull(); }, kLoadTimeoutMs));
}

// The save question on a screen: a second Escape, or the close box, does
// not answer it (it used to mean No and threw the manual away); Yes still
// saves.
TEST_F(BuilderTest, EscapeAndTheCloseBoxLeaveTheSaveQuestionUnanswered) {
  Open();
  ASSERT_TRUE(ActivateWindow(*builder));
  Add(kWelcome);
  host.messages.clear();
  // Real boxes are switched on only after Add, whose question is still answered from the queue.
  host.realBoxes = true;
  saveAnswer = tmp / "kept";
  // The driver has to exist before the key press, because the box is raised and answered while
  // keyClick is still running.
  BoxDriver driver(QMessageBox::Yes);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_EQ(driver.boxes.size(), 1u);
  EXPECT_EQ(driver.boxes[0].text,
            "You have not saved changes to your current manual, would you like to save before you "
            "exit");
  EXPECT_TRUE(driver.boxes[0].upAfterEscape);
  EXPECT_TRUE(driver.boxes[0].upAfterClose);
  EXPECT_FALSE(driver.boxes[0].closeButtonHint);
  EXPECT_NE(ReadAll(tmp / "kept.html").find(Body("Welcome")), std::string::npos);
  EXPECT_TRUE(QTest::qWaitFor([&] { return builder.isNull(); }, kLoadTimeoutMs));
}

TEST_F(BuilderTest, ClosingWithYesShowsTheSaveDialog) {
  Open();
  Add(kWelcome);
  saveAnswer = tmp / "closing.html";
  host.answers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(builder->close());
  EXPECT_EQ(saveFilters, std::vector<std::string>{"HTML (*.html)"});
  const std::string saved = ReadAll(saveAnswer);
  // Six characters of tag and two for the line end, CR and LF, make the eight compared.
  EXPECT_EQ(saved.substr(0, 8), "<HTML>\r\n");
  EXPECT_NE(saved.find(Body("Welcome")), std::string::npos);
  EXPECT_FALSE(AnyMark());
  // Closing leaves the saved flag false even right after a save, so the next opening does not
  // inherit it.
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_TRUE(mainMenusEnabled);
}

TEST_F(BuilderTest, ClearAnsweredYesThenClosingAsksNothing) {
  Open();
  Add(kAxes);
  host.messages.clear();
  host.answers.push_back(MsgAnswer::Yes);
  builder->MenuAction(QStringLiteral("mnuClearMan"))->trigger();
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{
                "Proceeding will clear your current manual. Do you wish to proceed?"});
  EXPECT_TRUE(PreviewShows("about: Manual cleared"));
  // After Clear the panel reads "Not Saved", not the "Unsaved" of a fresh window, and yet closing
  // asks nothing: the panel's text does not tell whether the question will come.
  EXPECT_EQ(Panel(1), "Not Saved");
  EXPECT_EQ(Panel(2), "Cleared Manual");
  EXPECT_FALSE(builder->MenuAction(QStringLiteral("mnuPage"))->isEnabled());
  EXPECT_TRUE(state.manual.ManualText.empty());
  EXPECT_FALSE(AnyMark());

  host.messages.clear();
  ASSERT_TRUE(builder->close());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(menuCalls, std::vector<bool>{true});
}

TEST_F(BuilderTest, ClearAnsweredNoChangesNothing) {
  Open();
  Add(kAxes);
  const std::string manual = state.manual.ManualText;
  host.answers.push_back(MsgAnswer::No);
  builder->MenuAction(QStringLiteral("mnuClearMan"))->trigger();
  EXPECT_EQ(state.manual.ManualText, manual);
  EXPECT_TRUE(state.tree.At(kAxes)->InManual);
  // Print Manual stays enabled because the manual still holds the Axes page.
  EXPECT_TRUE(builder->MenuAction(QStringLiteral("mnuPage"))->isEnabled());
}

// A close, a Clear, a Save or another addition asked for while a folder walk
// runs is ignored; the walk goes on undisturbed.
TEST_F(BuilderTest, CloseAndCommandsAreIgnoredWhileAnAdditionRuns) {
  Open();
  int tries = 0;
  // Starts as true so that only a refused close can turn it false.
  bool closed = true;
  saveAnswer = tmp / "during.html";
  host.onEvents = [&] {
    // The running check comes first, so tries counts only calls made during the walk. The first
    // such call sees 0, raises it to 1 and goes on; later ones see 1 or more and return. The
    // commands are therefore tried once, and events pumped from inside them could not start them
    // again.
    if (!state.manual.AdditionRunning || tries++ > 0) return;
    closed = builder->close();
    builder->MenuAction(QStringLiteral("mnuClearMan"))->trigger();
    builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
    // This also moves the tree's selection in the middle of the walk; the checks below show that
    // the walk still brings in Servo, a page of Drives, and leaves Tools out.
    builder->tvPrint()->SetSelected(kTools);
    builder->MenuAction(QStringLiteral("mnuAdd"))->trigger();
  };
  // Add queues a single Yes, which the folder question uses up. A command let through from the
  // hook would show as an extra message, a save filter or a missing page below.
  Add(kDrives);
  // The hook holds references to this test's locals and would try its commands on any later walk,
  // so it is removed as soon as this one ends.
  host.onEvents = nullptr;
  EXPECT_EQ(tries > 0, true);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(builder->isVisible());
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"Would you like to include directory \"Drives\" into your "
                                     "manual?"});
  EXPECT_TRUE(saveFilters.empty());
  EXPECT_FALSE(Exists(saveAnswer));
  EXPECT_EQ(Occurrences("Servo"), 1);
  EXPECT_EQ(Occurrences("Tools"), 0);
  EXPECT_TRUE(state.tree.At(kDrives)->FolderAdded);
  EXPECT_FALSE(builder->Busy());

  // With the walk over the same close goes through, and it needs an answer because the addition
  // was not saved.
  host.answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(builder->close());
}

// The splitter: the boundary moves only strictly between 27 % and 90 % of
// the inner width (whole percentages, halves to the even number).
TEST_F(BuilderTest, SplitterDragKeepsToItsLimits) {
  Open();
  // At an inner width of 1000 each pixel is a tenth of a percent, so a target of 275 stands for
  // 27.5 %.
  builder->resize(1000, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return builder->PaneAreaWidth() == 1000; }, kLoadTimeoutMs));
  qt::SplitterBar* bar = builder->picSplitter();
  const int barWidth = bar->width();

  // Drags the bar with the left button so that the mouse ends at `target`
  // from the window's inner left edge.
  auto drag = [&](int target) {
    const QPointF start(1, 10);
    QMouseEvent press(QEvent::MouseButtonPress, start, bar->mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // Mouse positions are relative to the bar, so the target is measured from where the bar stands
    // now: going from 500 to 280 gives -220.
    const QPointF to(target - bar->x(), 10);
    // A move names no button as its cause; the buttons held are passed separately, and the left
    // button there is what makes this a drag.
    QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
  };

  struct Case {
    int target;
    bool accepted;
  };
  // The limits are compared after rounding, with 27 and 90 themselves excluded: 274 is 27.4 %,
  // rounds to 27 and is refused, while 894 is 89.4 %, rounds to 89 and is taken.
  for (const Case& c : std::vector<Case>{{270, false},
                                         {274, false},
                                         {275, true},  // 27.5 % rounds to 28
                                         {280, true},
                                         {285, true},  // 28.5 % rounds to 28
                                         {885, true},
                                         {890, true},
                                         {894, true},
                                         {895, false},  // 89.5 % rounds to 90
                                         {900, false},
                                         {100, false},
                                         {990, false}}) {
    SCOPED_TRACE(c.target);
    // Back to the middle first, so that a refused drag is seen to leave 500 and not the place of
    // the case before.
    drag(500);
    ASSERT_EQ(builder->LeftPaneWidth(), 500);
    drag(c.target);
    const int left = c.accepted ? c.target : 500;
    EXPECT_EQ(builder->LeftPaneWidth(), left);
    EXPECT_EQ(bar->x(), left);
    EXPECT_EQ(builder->picRightPane()->x(), left + barWidth);
    EXPECT_EQ(builder->RightPaneWidth(), 1000 - left - barWidth);
  }

  // A move without the button held does nothing.
  drag(500);
  // 600 is 60 %, well inside the limits, so only the missing button keeps the bar where it is.
  const QPointF to(600 - bar->x(), 10);
  QMouseEvent hover(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(bar, &hover);
  EXPECT_EQ(builder->LeftPaneWidth(), 500);

  // Resizing the window keeps the left pane; the right pane takes the rest.
  builder->resize(1200, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return builder->PaneAreaWidth() == 1200; }, kLoadTimeoutMs));
  EXPECT_EQ(builder->LeftPaneWidth(), 500);
  // The left pane keeps its pixels, not its share: 500 falls from 50 % to about 42 % of the width,
  // and the right pane gets 700 less the bar.
  EXPECT_EQ(builder->RightPaneWidth(), 1200 - 500 - barWidth);
}

// Calls the rule without a window. Halves go to the even number: 55 of 200 is 27.5 and becomes 28,
// 57 is 28.5 and also becomes 28, 59 is 29.5 and becomes 30, 177 is 88.5 and becomes 88, but 179
// is 89.5 and becomes 90, which is refused. A width of 0 gives no percentage at all and is refused
// too.
TEST(SplitterPosition, TheBuilderTakesOnly28Through89) {
  struct Case {
    int position, width;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{27, 100, false},
                                         {28, 100, true},
                                         {55, 200, true},   // 27.5
                                         {57, 200, true},   // 28.5
                                         {59, 200, true},   // 29.5
                                         {177, 200, true},  // 88.5
                                         {89, 100, true},
                                         {179, 200, false},  // 89.5
                                         {90, 100, false},
                                         {-5, 100, false},
                                         {10, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.position) + "/" + std::to_string(c.width));
    EXPECT_EQ(ui::SplitterPositionAccepted(c.position, c.width), c.accepted);
  }
}

// Both helper windows exist as soon as the builder is open, so their look can be read before a
// command shows them.
TEST_F(BuilderTest, ProgressAndNoticeWindowsHaveTheirLook) {
  Open();
  ui::ManualWaitWindow* wait = builder->WaitWindow();
  EXPECT_EQ(wait->windowTitle().toStdString(), "Manual Building in process....");
  EXPECT_TRUE(wait->windowFlags() & Qt::FramelessWindowHint);
  // Qt's window types share bits, and Qt::Tool contains those of Qt::Dialog and Qt::Popup, so the
  // type is masked out and compared whole instead of being tested as a flag.
  EXPECT_EQ(wait->windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // not in the task bar
  EXPECT_EQ(wait->size(), QSize(qt::TwipsToPixelsX(ui::kManualWaitWidth),
                                qt::TwipsToPixelsY(ui::kManualWaitHeight)));
  EXPECT_EQ(wait->lineWidth(), 3);
  EXPECT_EQ(wait->TopLabel()->text().toStdString(), "Adding Folder To Manual Building Manual...");
  EXPECT_EQ(wait->MiddleLabel()->text().toStdString(), "Please Wait...");
  EXPECT_TRUE(wait->TopLabel()->font().bold());
  EXPECT_EQ(wait->CancelButton()->text().toStdString(), "Cancel");
  EXPECT_EQ(wait->CancelButton()->toolTip().toStdString(),
            "If it is taking too long...or you forgot something...click this button");
  EXPECT_FALSE(wait->isVisible());

  ui::NoticeWindow* notice = builder->Notice();
  EXPECT_EQ(notice->windowTitle().toStdString(), "ZANT Help Warning System");
  EXPECT_EQ(notice->size(),
            QSize(qt::TwipsToPixelsX(ui::kNoticeWidth), qt::TwipsToPixelsY(ui::kNoticeHeight)));
  // Equal minimum and maximum sizes mean that the user cannot resize the notice.
  EXPECT_EQ(notice->minimumSize(), notice->maximumSize());
  EXPECT_TRUE(notice->lblWarning()->font().bold());
  EXPECT_EQ(notice->lblWarning()->font().pointSize(), 12);
  // The second argument decides whether OK can be pressed, off here and on in the next call, which
  // reuses the same window with a new text.
  builder->ShowNotice("Working", false);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_FALSE(notice->cmdOK()->isEnabled());
  builder->ShowNotice("File Done", true);
  EXPECT_EQ(notice->lblWarning()->text().toStdString(), "File Done");
  // A disabled button ignores clicks, so this also proves that the second call enabled OK again.
  QTest::mouseClick(notice->cmdOK(), Qt::LeftButton);
  EXPECT_FALSE(notice->isVisible());
  // The main window must be usable once the notice is dismissed, so a notice may not leave it
  // disabled.
  EXPECT_TRUE(mainWindow.isEnabled());
}

}  // namespace
}  // namespace zant::test
