// The Qt host without a screen: messages go to standard error and take their
// default answer; Delay keeps events going. With one, its boxes take Escape
// and the close box as Cancel only where they have a Cancel button. The Qt splash port: its texts
// reach the splash window, and go to standard error too without a screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "app/ui/SplashWindow.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSplash.h"
#include "support/BoxDriver.h"

namespace {

using zant::MsgAnswer;
using zant::MsgButtons;
using zant::MsgIcon;
using zant::qt::QtHost;
using zant::qt::QtSplash;

// The rows cover three button sets, and the answer is the affirmative one in each: Ok for Ok and
// OkCancel, Yes for YesNo.
TEST(QtHostWithoutScreen, MessagesGoToStderrWithTheDefaultAnswer) {
  QtHost host;  // the tests run on the offscreen platform
  // The assertion stops the test here, because everything below relies on MessageBox returning
  // without a person to press a button.
  ASSERT_TRUE(host.WithoutScreen());
  struct Case {
    MsgButtons buttons;
    MsgAnswer answer;
  };
  for (const Case& c :
       {Case{MsgButtons::Ok, MsgAnswer::Ok}, Case{MsgButtons::YesNo, MsgAnswer::Yes},
        Case{MsgButtons::OkCancel, MsgAnswer::Ok}}) {
    // gtest allows one stderr capturer at a time, so each round starts its own and ends it with
    // GetCapturedStderr() before the next.
    testing::internal::CaptureStderr();
    const MsgAnswer answer = host.MessageBox("Item already in your list.", c.buttons,
                                             MsgIcon::Critical, "ZANT Help - Bookmarks");
    // The line is the caption, a colon, the text and a newline. The Critical icon leaves no trace
    // in it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ZANT Help - Bookmarks: Item already in your list.\n");
    EXPECT_EQ(answer, c.answer);
  }
}

// Escape, then the close box, then the button: a Yes/No question is answered
// by its button only and shows no close box; OK and OK/Cancel boxes end at
// Escape.
TEST(QtHost, EscapeAndTheCloseBoxAnswerOnlyBoxesThatHaveCancel) {
  struct Case {
    MsgButtons buttons;
    QMessageBox::StandardButton click;  // if the box is still up
    MsgAnswer answer;
    bool upAfterEscape;
  };
  const Case cases[] = {
      {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No, true},
      {MsgButtons::YesNo, QMessageBox::Yes, MsgAnswer::Yes, true},
      {MsgButtons::OkCancel, QMessageBox::Ok, MsgAnswer::Cancel, false},
      {MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok, false},
  };
  QtHost host(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    zant::test::BoxDriver driver(c.click);
    EXPECT_EQ(host.MessageBox("Proceed?", c.buttons, MsgIcon::None, "ZANT Help"), c.answer);
    ASSERT_EQ(driver.boxes.size(), 1u);
    const zant::test::BoxDriver::Box& box = driver.boxes[0];
    EXPECT_EQ(box.text, "Proceed?");
    EXPECT_EQ(box.upAfterEscape, c.upAfterEscape);
    EXPECT_EQ(box.upAfterClose, c.upAfterEscape);
    EXPECT_EQ(box.closeButtonHint, !c.upAfterEscape);
  }
}

TEST(QtHostWithoutScreen, InputBoxAnswersOkWithEmptyText) {
  QtHost host(true);
  testing::internal::CaptureStderr();
  const std::optional<std::string> answer = host.InputBox("Name for RTF manual", "Manual Name");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Manual Name: Name for RTF manual\n");
  // An empty string inside the optional is an answer, unlike an optional without a value. The
  // assertion also guards the dereference below.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "");
}

TEST(QtSplashWithoutScreen, SplashMessagesAreAlsoWrittenOut) {
  QtSplash port(true);
  testing::internal::CaptureStderr();
  // No splash window was set, so the message must get out without one. Its prefix is the caption
  // SplashWindow starts with.
  port.SetSplashMessage("Organizing Help Files...");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ZANT Help Loading...: Organizing Help Files...\n");
}

TEST(QtSplash, SplashTextsReachTheSplashWindow) {
  QtSplash port(false);
  zant::ui::SplashWindow splash;
  // The port gets the address of a local object that is destroyed before the port, so the window
  // has to stay alive while it is set.
  port.SetSplash(&splash);
  port.SetSplashMessage("Building Web Navigation...");
  port.SetSplashTop("Rebuilding ZANT Help Navigation");
  port.SetSplashCaption("Other caption");
  // The splash is never shown here, so isVisible() would be false either way; isHidden() reads the
  // label's own state.
  EXPECT_TRUE(splash.lblWarning()->isHidden());
  port.ShowSplashWarning();
  port.RepaintSplash();
  EXPECT_EQ(splash.lblMessage()->text(), QStringLiteral("Building Web Navigation..."));
  EXPECT_EQ(splash.lblTop()->text(), QStringLiteral("Rebuilding ZANT Help Navigation"));
  EXPECT_EQ(splash.windowTitle(), QStringLiteral("Other caption"));
  EXPECT_FALSE(splash.lblWarning()->isHidden());
  // Without a splash the texts go nowhere.
  port.SetSplash(nullptr);
  port.SetSplashMessage("ignored");
  EXPECT_EQ(splash.lblMessage()->text(), QStringLiteral("Building Web Navigation..."));
}

TEST(QtHost, DelayKeepsEventsGoing) {
  QtHost host(true);
  bool fired = false;
  // Nothing else in this test runs the event loop, so the flag can turn true only if Delay handles
  // events while it waits.
  QTimer::singleShot(10, [&] { fired = true; });
  const std::uint64_t before = host.TickCount();
  host.Delay(1);
  EXPECT_TRUE(fired);
  // The bound sits 100 ms under the nominal 2000 ms, which leaves room for coarse timers and clock
  // steps.
  EXPECT_GE(host.TickCount() - before, 1900u);  // one unit is two seconds
  // Zero and negative delays have no result to check; the test passes once both calls return.
  host.Delay(0);
  host.Delay(-3);
}

TEST(QtHostDeathTest, EndProgramEndsWithTheStatus) {
  // The threadsafe style runs the test binary anew for the child instead of only forking, which
  // matters in a process where Qt may have started threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QtHost host(true);
  // EndProgram runs in a child process, so the test itself survives to check the second status.
  // Zero must come through as well as a nonzero status.
  EXPECT_EXIT(host.EndProgram(3), testing::ExitedWithCode(3), "");
  EXPECT_EXIT(host.EndProgram(0), testing::ExitedWithCode(0), "");
}

}  // namespace
