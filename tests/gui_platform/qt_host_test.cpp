// The Qt host without a screen: messages go to standard error and take their
// default answer; Delay keeps events going; splash texts reach the splash.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "app/ui/SplashWindow.h"
#include "platform/qt/QtHost.h"

namespace {

using zant::MsgAnswer;
using zant::MsgButtons;
using zant::MsgIcon;
using zant::qt::QtHost;

TEST(QtHostWithoutScreen, MessagesGoToStderrWithTheDefaultAnswer) {
  QtHost host;  // the tests run on the offscreen platform
  ASSERT_TRUE(host.WithoutScreen());
  struct Case {
    MsgButtons buttons;
    MsgAnswer answer;
  };
  for (const Case& c :
       {Case{MsgButtons::Ok, MsgAnswer::Ok}, Case{MsgButtons::YesNo, MsgAnswer::Yes},
        Case{MsgButtons::OkCancel, MsgAnswer::Ok}}) {
    testing::internal::CaptureStderr();
    const MsgAnswer answer = host.MessageBox("Item already in your list.", c.buttons,
                                             MsgIcon::Critical, "ZANT Help - Bookmarks");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ZANT Help - Bookmarks: Item already in your list.\n");
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(QtHostWithoutScreen, InputBoxAnswersOkWithEmptyText) {
  QtHost host(true);
  testing::internal::CaptureStderr();
  const std::optional<std::string> answer = host.InputBox("Name for RTF manual", "Manual Name");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Manual Name: Name for RTF manual\n");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "");
}

TEST(QtHostWithoutScreen, SplashMessagesAreAlsoWrittenOut) {
  QtHost host(true);
  testing::internal::CaptureStderr();
  host.SetSplashMessage("Organizing Help Files...");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ZANT Help Loading...: Organizing Help Files...\n");
}

TEST(QtHost, SplashTextsReachTheSplashWindow) {
  QtHost host(false);
  zant::ui::SplashWindow splash;
  host.SetSplash(&splash);
  host.SetSplashMessage("Building Web Navigation...");
  host.SetSplashTop("Rebuilding ZANT Help Navigation");
  host.SetSplashCaption("Other caption");
  EXPECT_TRUE(splash.lblWarning()->isHidden());
  host.ShowSplashWarning();
  host.RepaintSplash();
  EXPECT_EQ(splash.lblMessage()->text(), QStringLiteral("Building Web Navigation..."));
  EXPECT_EQ(splash.lblTop()->text(), QStringLiteral("Rebuilding ZANT Help Navigation"));
  EXPECT_EQ(splash.windowTitle(), QStringLiteral("Other caption"));
  EXPECT_FALSE(splash.lblWarning()->isHidden());
  // Without a splash the texts go nowhere.
  host.SetSplash(nullptr);
  host.SetSplashMessage("ignored");
  EXPECT_EQ(splash.lblMessage()->text(), QStringLiteral("Building Web Navigation..."));
}

TEST(QtHost, DelayKeepsEventsGoing) {
  QtHost host(true);
  bool fired = false;
  QTimer::singleShot(10, [&] { fired = true; });
  const std::uint64_t before = host.TickCount();
  host.Delay(1);
  EXPECT_TRUE(fired);
  EXPECT_GE(host.TickCount() - before, 1900u);  // one unit is two seconds
  host.Delay(0);
  host.Delay(-3);
}

TEST(QtHostDeathTest, EndProgramEndsWithTheStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QtHost host(true);
  EXPECT_EXIT(host.EndProgram(3), testing::ExitedWithCode(3), "");
  EXPECT_EXIT(host.EndProgram(0), testing::ExitedWithCode(0), "");
}

}  // namespace
