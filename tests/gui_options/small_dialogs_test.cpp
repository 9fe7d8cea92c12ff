// Jump to Web, About, the product chooser and the debug menu's editor
// entries, each against a recording main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/RunState.h"
#include "gui_options/options_fixture.h"
#include "options/DialogTexts.h"
#include "options/ui/AboutDialog.h"
#include "options/ui/EditorMenu.h"
#include "options/ui/ProductDialog.h"
#include "options/ui/WebDialog.h"
#include "platform/qt/WebView.h"
#include "support/LayoutChecks.h"
#include "support/RecordingStarter.h"
#include "support/WaitUntil.h"

namespace zant {
namespace {

// Looks the widget up by type and object name among all descendants. A miss is recorded with the
// name, but EXPECT does not stop the test, so a caller that uses the null pointer straight away
// crashes after that message.
template <typename W>
W* Child(QWidget& parent, const char* name) {
  W* w = parent.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The main window's port with a real web view behind its viewer operations.
class WebViewPort : public test::MainWindowRecorder {
 public:
  qt::WebView view;
  void ViewerNavigate(const std::string& address) override { view.Navigate(address); }
  // Asks the real view, so the recorder's busy flag has no effect on this port; a test that wants
  // the wait to end has to stop the view instead.
  bool ViewerBusy() const override { return view.Busy(); }
};

TEST(WebDialog, OkIsEnabledByTextOnly) {
  test::MainWindowRecorder port;
  // The one recorder serves as both of the ports the dialog takes, so navigation and window calls
  // can be checked in the same place.
  WebDialog dialog(port, port);
  dialog.Open();
  QLineEdit* box = Child<QLineEdit>(dialog, "txtWeb");
  QPushButton* ok = Child<QPushButton>(dialog, "cmdOK");
  EXPECT_FALSE(ok->isEnabled());
  QTest::keyClicks(box, QStringLiteral("ab"));
  EXPECT_TRUE(ok->isEnabled());
  // Two characters were typed, so it takes two backspaces to empty the box. The button has to
  // follow the text back to disabled, not just start out that way.
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_FALSE(ok->isEnabled());
  QTest::keyClick(box, Qt::Key_Return);  // nothing to go to
  EXPECT_TRUE(port.navigated.empty());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Child<QLabel>(dialog, "lblVisit")->text(),
            QStringLiteral("Visit ZANT on the web at www.zant-help.example"));
}

TEST(WebDialog, OkFollowsTheTextAsTypedAndWaitsWhileTheViewerIsBusy) {
  for (bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "Enter" : "OK");
    test::MainWindowRecorder port;
    WebDialog dialog(port, port);
    QSignalSpy closed(&dialog, &WebDialog::Closed);
    dialog.Open();
    QTest::keyClicks(Child<QLineEdit>(dialog, "txtWeb"), QStringLiteral("www.example.org/a b"));
    // Drops the "Disable" that Open() logged, so the comparison below sees just what OK causes.
    port.log.clear();
    // The viewer stays busy until an event, which only the dialog's wait can process.
    port.busy = true;
    // A zero timer fires only when events are processed, so it cannot run before the click below
    // is under way.
    QTimer::singleShot(0, [&port] { port.busy = false; });
    if (byEnter) {
      QTest::keyClick(Child<QLineEdit>(dialog, "txtWeb"), Qt::Key_Return);
    } else {
      QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    }
    // Still true here would mean that OK returned without waiting for the viewer.
    EXPECT_FALSE(port.busy);
    // The address arrives once and as typed: the space is not escaped and no scheme is put in
    // front.
    EXPECT_EQ(port.navigated, (std::vector<std::string>{"www.example.org/a b"}));
    EXPECT_FALSE(dialog.isVisible());
    // The order matters: a disabled window cannot take the focus, so it is enabled first.
    EXPECT_EQ(port.log, (std::vector<std::string>{"Enable", "Focus"}));
    EXPECT_EQ(closed.count(), 1);
  }
}

TEST(WebDialog, OkShowsThePageInTheViewer) {
  test::TempDir dir;
  // The folder name has a space in it, so the typed path must survive the way to the view and back
  // through LocationURL() unchanged.
  const std::string page = dir.Write("web pages/site.htm", "<title>Site</title><p>x</p>");
  WebViewPort port;
  WebDialog dialog(port, port);
  dialog.Open();
  QTest::keyClicks(Child<QLineEdit>(dialog, "txtWeb"), QString::fromStdString(page));
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  // The dialog returned only when the viewer had finished.
  EXPECT_FALSE(port.view.Busy());
  EXPECT_EQ(port.view.LocationURL(), page);
  EXPECT_FALSE(dialog.isVisible());
}

// A guard for a wait that must end: when the code under test is still
// waiting after a generous limit (nothing here comes near it), release()
// ends the wait from outside and the guard counts as fired.
class StuckGuard {
 public:
  // The callback holds this, so the guard must stay where it was built. The timer is a member and
  // dies with the guard, so release() is not called after the guard's scope has ended.
  explicit StuckGuard(std::function<void()> release) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, release = std::move(release)] {
      fired_ = true;
      release();
    });
    // Twenty seconds, in milliseconds. The timer needs a running event loop, so it can end a wait
    // that processes events but not a loop that blocks the thread.
    timer_.start(20000);
  }
  bool Fired() const { return fired_; }

 private:
  QTimer timer_;
  bool fired_ = false;
};

// A viewer that stays busy for good: OK's wait still ends, by the dialog's
// Cancel, its close box, Escape, or the wait limit; the main window is given
// back once, the page is left loading, and the next OK works again.
TEST(WebDialog, OkStopsWaitingForAViewerThatStaysBusy) {
  const struct {
    const char* name;
    std::function<void(WebDialog&)> during;  // what the user does while OK waits
    // The three user actions run with the normal limit, which leaves the action to end the wait;
    // the last case has no action and a limit of 1 ms, so there the limit must do it.
    int limitMs;
  } cases[] = {
      {"Cancel",
       [](WebDialog& d) { QTest::mouseClick(Child<QPushButton>(d, "cmdCancel"), Qt::LeftButton); },
       kViewerWaitLimitMs},
      {"close box", [](WebDialog& d) { d.close(); }, kViewerWaitLimitMs},
      {"Escape",
       [](WebDialog& d) { QTest::keyClick(Child<QLineEdit>(d, "txtWeb"), Qt::Key_Escape); },
       kViewerWaitLimitMs},
      {"wait limit", nullptr, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::MainWindowRecorder port;
    WebDialog dialog(port, port);
    dialog.SetWaitLimitMs(c.limitMs);
    QSignalSpy closed(&dialog, &WebDialog::Closed);
    dialog.Open();
    QTest::keyClicks(Child<QLineEdit>(dialog, "txtWeb"), QStringLiteral("slow.example"));
    port.log.clear();
    port.busy = true;
    // Queued before OK is clicked, so the action runs inside OK's own wait. The entry without an
    // action holds an empty function, which tests false and must not be called.
    if (c.during) QTimer::singleShot(0, &dialog, [&dialog, &c] { c.during(dialog); });
    const StuckGuard guard([&port] { port.busy = false; });
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    // Stops here, because a guard that fired has already cleared the busy flag and the checks
    // below would no longer tell anything.
    ASSERT_FALSE(guard.Fired()) << "OK waits without end";
    // The viewer is still busy, so the wait ended for another reason than a finished page.
    EXPECT_TRUE(port.busy);
    EXPECT_FALSE(dialog.isVisible());
    // One "Enable" and one "Focus" only: when an action closes the dialog during the wait, OK must
    // not give the window back a second time as it returns.
    EXPECT_EQ(port.log, (std::vector<std::string>{"Enable", "Focus"}));
    EXPECT_EQ(closed.count(), 1);

    dialog.Open();
    // The viewer is free again before the second OK, which can then finish in the ordinary way,
    // without action or limit.
    port.busy = false;
    QTest::keyClicks(Child<QLineEdit>(dialog, "txtWeb"), QStringLiteral("next.example"));
    QTest::keyClick(Child<QLineEdit>(dialog, "txtWeb"), Qt::Key_Return);
    // The abandoned first address stays in the list once; giving up the wait neither withdraws nor
    // repeats the navigation.
    EXPECT_EQ(port.navigated, (std::vector<std::string>{"slow.example", "next.example"}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(closed.count(), 2);
  }
}

// The same with a real viewer and a server that takes the request and never
// answers: the dialog closes at its wait limit and the page goes on loading.
TEST(WebDialog, APageThatNeverFinishesLoadingKeepsLoadingAfterTheDialogCloses) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  // Accepted sockets are kept open and never written to, so the browser goes on waiting for an
  // answer. They belong to the server, which deletes them when it goes.
  std::vector<QTcpSocket*> held;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* s = silent.nextPendingConnection()) held.push_back(s);
  });
  // listen() was given no port, so the system picked a free one, which has to be read back for the
  // address.
  const QString slow = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
  // Set up before the navigation, so that a connection made while OK is still waiting is counted
  // too.
  QSignalSpy asked(&silent, &QTcpServer::newConnection);

  WebViewPort port;
  WebDialog dialog(port, port);
  dialog.SetWaitLimitMs(1);
  QSignalSpy closed(&dialog, &WebDialog::Closed);
  dialog.Open();
  QTest::keyClicks(Child<QLineEdit>(dialog, "txtWeb"), slow);
  const StuckGuard guard([&port] { port.view.Stop(); });
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  ASSERT_FALSE(guard.Fired()) << "OK waits without end";
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(closed.count(), 1);
  EXPECT_TRUE(port.view.Busy());
  // The count is looked at first because the connection may have come already, and wait() would
  // then sit out its time for another one.
  EXPECT_TRUE(asked.count() > 0 || asked.wait(test::kLoadTimeoutMs))
      << "the engine asks the server for the page";
  // Checked again now that the server has the connection: the page is still loading because no
  // answer comes, not because the request had yet to go out.
  EXPECT_TRUE(port.view.Busy());
  // Ends the load before the view and the server are destroyed at the end of the test.
  port.view.Stop();
}

TEST(WebDialog, CancelAndTheCloseBoxGiveTheMainWindowBack) {
  for (bool closeBox : {false, true}) {
    test::MainWindowRecorder port;
    WebDialog dialog(port, port);
    dialog.Open();
    EXPECT_EQ(port.log, (std::vector<std::string>{"Disable"}));
    QTest::keyClicks(Child<QLineEdit>(dialog, "txtWeb"), QStringLiteral("x"));
    if (closeBox) {
      dialog.close();
    } else {
      QTest::mouseClick(Child<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(port.log, (std::vector<std::string>{"Disable", "Enable", "Focus"}));
    EXPECT_TRUE(port.navigated.empty());
    // Opened again, it starts empty.
    dialog.Open();
    // The "x" typed before the cancel must not come back, and with the box empty OK is disabled
    // again.
    EXPECT_TRUE(Child<QLineEdit>(dialog, "txtWeb")->text().isEmpty());
    EXPECT_FALSE(Child<QPushButton>(dialog, "cmdOK")->isEnabled());
  }
}

TEST(AboutDialog, ShowsTheVersionFromItsThreeNumbers) {
  const struct {
    int major, minor, revision;
    // The numbers are joined with dots and without padding, and a zero is still shown: 10, 12 and
    // 0 give "10.12.0".
    const char* shown;
  } cases[] = {{1, 1, 802, "1.1.802"}, {2, 0, 7, "2.0.7"}, {10, 12, 0, "10.12.0"}};
  for (const auto& c : cases) {
    ProgramInfo program;
    program.major = c.major;
    program.minor = c.minor;
    program.revision = c.revision;
    test::MainWindowRecorder port;
    AboutDialog dialog(program, port);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About ZANT Help"));
    EXPECT_EQ(Child<QLabel>(dialog, "lblCombined")->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(Child<QLabel>(dialog, "lblTitle")->text(), QStringLiteral("ZANT Help"));
    // The window asks for no close box, so the ways out tested below are the button, Enter and
    // Escape.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  }
}

TEST(AboutDialog, OkByButtonEnterOrEscapeGivesTheMainWindowBack) {
  // 0 clicks the button, 1 presses Enter and 2 presses Escape. The keys go to the dialog itself,
  // so they must work without the button being addressed.
  for (int how = 0; how < 3; ++how) {
    test::MainWindowRecorder port;
    AboutDialog dialog(CurrentProgramInfo("zanthelp"), port);
    QSignalSpy closed(&dialog, &AboutDialog::Closed);
    dialog.Open();
    EXPECT_TRUE(dialog.isVisible());
    if (how == 0) QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    if (how == 1) QTest::keyClick(&dialog, Qt::Key_Return);
    if (how == 2) QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << how;
    EXPECT_EQ(port.log, (std::vector<std::string>{"Disable", "Enable", "Focus"})) << how;
    EXPECT_EQ(closed.count(), 1);
  }
}

TEST(AboutDialog, EveryTextFitsItsLabelAndNothingOverlaps) {
  test::MainWindowRecorder port;
  AboutDialog dialog(CurrentProgramInfo("zanthelp"), port);
  dialog.Open();
  // The layout is measured only once the window is really on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
  // faults found.
  EXPECT_EQ(test::LayoutFaults(dialog), std::vector<std::string>{});
  // The address moves to the next line whole: no break at its hyphen.
  const QLabel* web = Child<QLabel>(dialog, "lblWeb");
  // A wrapping label's minimum width is that of its longest unbreakable piece, so a minimum no
  // smaller than the whole address shows that the address is one piece.
  EXPECT_GE(web->minimumSizeHint().width(),
            QFontMetrics(web->font()).horizontalAdvance(QString::fromLatin1(kMakerWebSite)));
  // ... and no invisible character holds it together.
  QTextDocument read;
  read.setHtml(web->text());
  // The line break stands where the invitation has a space, so turning it back into one must give
  // the plain invitation exactly.
  EXPECT_EQ(read.toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(),
            WebInvitationText());
  dialog.Ok();
}

// What a screen reader reads and a copy carries is the invitation itself:
// no invisible character keeps the address together, the layout does, in
// a narrow label and a wide one.
TEST(AboutDialog, TheInvitationHoldsOnlyItsOwnCharacters) {
  const QFont font = QApplication::font();
  const QString invitation = QString::fromStdString(WebInvitationText());
  const int whole = QFontMetrics(font).horizontalAdvance(invitation);
  // If the text is 300 pixels wide, the widths tried are 150, which forces a second line, and 310,
  // which leaves it on one.
  for (int width : {whole / 2, whole + 10}) {
    SCOPED_TRACE(width);
    QLabel label;
    label.setWordWrap(true);
    label.setFont(font);
    label.setTextFormat(Qt::RichText);
    label.setText(WebInvitationRichText(font, width));
    QTextDocument read;
    read.setHtml(label.text());
    // Its lines, one after another.
    const QString text = read.toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QChar c : text) {
      // Printable ASCII only. A no-break space (0xA0) or a word joiner (0x2060) would fail here;
      // line breaks were replaced above because 0x0A lies below the range.
      EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F)
          << std::hex << static_cast<int>(c.unicode());
    }
    EXPECT_EQ(text.toStdString(), WebInvitationText());
    // Each line is a block of its own: one in the wide label, two in the narrow one.
    EXPECT_EQ(read.blockCount(), width > whole ? 1 : 2);
    EXPECT_GE(label.minimumSizeHint().width(),
              QFontMetrics(font).horizontalAdvance(QString::fromLatin1(kMakerWebSite)));
  }
}

TEST(ProductDialog, MarksTheChosenProductAndOkChoosesTheMarkedOne) {
  RunState state;
  // Starts from the product that is not picked later, so both the initial mark and the change can
  // be seen.
  state.settings.ChosenProduct = Product::FV;
  test::MainWindowRecorder port;
  ProductDialog dialog(state.settings, port);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Product - Debug"));
  QRadioButton* vdx = Child<QRadioButton>(dialog, "optVDX");
  EXPECT_EQ(vdx->text(), QStringLiteral("ZANT Vendrix"));
  EXPECT_EQ(Child<QRadioButton>(dialog, "optFV")->text(), QStringLiteral("ZANT Ferravon"));
  EXPECT_TRUE(Child<QRadioButton>(dialog, "optFV")->isChecked());
  vdx->click();
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  // The dialog works on the caller's settings, so the choice shows up in the run's state directly.
  EXPECT_EQ(state.settings.ChosenProduct, Product::VDX);
  // The recorder starts with this true, so false means the dialog asked for the menu to be hidden.
  EXPECT_FALSE(port.debugMenuVisible);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(EditorMenu, EntriesOpenTheSelectedPage) {
  QMenu debugMenu(QStringLiteral("<DEBUG>"));
  test::ScriptedHost host;
  test::RecordingStarter starter;
  QMenu* submenu =
      AddEditorEntries(debugMenu, host, starter, [] { return std::string("/h/My Page.htm"); });
  EXPECT_EQ(submenu->title(), QStringLiteral("Edit Selected Web Page"));
  const QList<QAction*> actions = submenu->actions();
  // The checks below index entries 0 to 3, so a wrong count has to end the test here.
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->objectName(), QStringLiteral("mnuFPXP"));
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F3));
  EXPECT_EQ(actions[2]->text(), QStringLiteral("Edit With Word Pad"));
  EXPECT_EQ(actions[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  // Has a Yes ready for a question the entry may ask before it starts the editor.
  host.answers = {MsgAnswer::Yes};
  actions[3]->trigger();
  ASSERT_EQ(starter.started.size(), 1u);
  // The page is the last argument, whole and unquoted, although its name contains a space.
  EXPECT_EQ(starter.started[0].back(), "/h/My Page.htm");
}

TEST(EditorMenu, AProgramThatIsNotThereCannotBeStarted) {
  // The real starter this time, since the result of an actual start is what counts.
  DetachedProcessStarter starter;
  EXPECT_FALSE(starter.StartDetached({"/nonexistent/zant-no-such-editor", "/tmp/a b.htm"}));
  // With an empty command there is no program name to take, and the result is a plain false.
  EXPECT_FALSE(starter.StartDetached({}));
}

}  // namespace
}  // namespace zant
