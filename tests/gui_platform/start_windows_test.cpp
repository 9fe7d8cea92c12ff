// The splash window and the build error window as a person sees them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

#include "app/ui/BuildErrorWindow.h"
#include "app/ui/SplashWindow.h"
#include "platform/qt/Twips.h"

namespace {

using zant::qt::TwipsToPixelsX;
using zant::qt::TwipsToPixelsY;
using zant::ui::BuildErrorWindow;
using zant::ui::SplashWindow;

// Builds the splash and build error windows and compares their texts, fonts, sizes and window
// flags with fixed values, then shows, hides and closes them. Expected sizes go through the same
// twip conversion as the windows, so they hold at any screen dpi. ShowSplash and HideSplash carry
// the splash's repaint timer and animation with them. BuildErrorWindow takes raw error text,
// cleans it line by line and tells of its closing through the Closed signal.
TEST(SplashWindow, CaptionLabelsAndSize) {
  SplashWindow splash;
  EXPECT_EQ(splash.windowTitle(), QStringLiteral("ZANT Help Loading..."));
  EXPECT_EQ(splash.lblTop()->text(), QStringLiteral("Loading ZANT Help Navigation"));
  EXPECT_TRUE(splash.lblTop()->font().bold());
  EXPECT_DOUBLE_EQ(splash.lblTop()->font().pointSizeF(), 18.0);
  EXPECT_TRUE(splash.lblMessage()->font().bold());
  EXPECT_DOUBLE_EQ(splash.lblMessage()->font().pointSizeF(), 13.5);
  EXPECT_EQ(splash.lblWarning()->text(), QStringLiteral("This process may take a moment..."));
  // isHidden() is true for a label hidden on its own account, which stays hidden when the window
  // is shown. isVisible() would prove nothing here, being false for every label of a window not
  // yet shown.
  EXPECT_TRUE(splash.lblWarning()->isHidden());
  // At 96 dpi a pixel is 15 twips, so this is 511 by 201 pixels.
  EXPECT_EQ(splash.size(), QSize(TwipsToPixelsX(7665), TwipsToPixelsY(3015)));
  EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(splash.cursor().shape(), Qt::WaitCursor);
  // No close, minimise or maximise box.
  EXPECT_FALSE(splash.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(splash.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST(SplashWindow, TwipsFollowTheScreensDpi) {
  // An inch is 1440 twips, so converting 1440 must give the dpi itself, rounded.
  EXPECT_EQ(TwipsToPixelsX(1440), static_cast<int>(std::lround(zant::qt::LogicalDpiX())));
  // The literal holds at 96 dpi alone: 7665 * 96 / 1440 = 511. At another dpi the check is left
  // out.
  if (zant::qt::LogicalDpiX() == 96) {
    EXPECT_EQ(TwipsToPixelsX(7665), 511);
  }
}

TEST(SplashWindow, RepaintTimerRunsWhileShown) {
  SplashWindow splash;
  EXPECT_EQ(splash.Timer1()->interval(), 3000);
  // The interval is set at construction, but the timer must not run before ShowSplash.
  EXPECT_FALSE(splash.Timer1()->isActive());
  splash.ShowSplash();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_TRUE(splash.Timer1()->isActive());
  splash.HideSplash();
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.Timer1()->isActive());
}

TEST(SplashWindow, AnimationFileOrAProgressSign) {
  SplashWindow splash;
  splash.NavigateAnimation(std::string(ZANT_SOURCE_DIR) + "/samples/Pictures/animdots.gif");
  // The splash has not been shown yet, and still the loaded animation counts as playing.
  EXPECT_TRUE(splash.AnimationPlaying());
  // The second path replaces the first, so a missing file must also end the animation that was
  // already playing.
  splash.NavigateAnimation("/no/such/folder/Pictures/animdots.gif");
  EXPECT_FALSE(splash.AnimationPlaying());
}

TEST(SplashWindow, AnimationStandsStillWhileHidden) {
  SplashWindow splash;
  splash.NavigateAnimation(std::string(ZANT_SOURCE_DIR) + "/samples/Pictures/animdots.gif");
  splash.ShowSplash();
  EXPECT_TRUE(splash.AnimationPlaying());
  splash.HideSplash();
  // Hiding stops the animation but keeps it loaded: the next ShowSplash plays it with no new
  // NavigateAnimation.
  EXPECT_FALSE(splash.AnimationPlaying());
  splash.ShowSplash();  // a rebuild shows it again
  EXPECT_TRUE(splash.AnimationPlaying());
}

TEST(BuildErrorWindow, CaptionLabelAndOnePathPerLine) {
  BuildErrorWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Error on Build"));
  EXPECT_EQ(window.Label()->text().toStdString(),
            "The following file(s) could not be compiled. The common cause is because they have "
            "a \".html\" extension, when the ZANT Help only allows \".htm\".  Please locate these "
            "files and adjust them. And go to the \"Tools\" \\ \"Options\" and rebuild if you "
            "would like for these files to be included in your collection. ");
  EXPECT_TRUE(window.Label()->font().bold());
  EXPECT_EQ(window.size(), QSize(TwipsToPixelsX(9930), TwipsToPixelsY(4875)));
  EXPECT_EQ(window.txtError()->size(), QSize(TwipsToPixelsX(9495), TwipsToPixelsY(3015)));
  EXPECT_EQ(window.cmdOK()->text(), QStringLiteral("OK"));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);

  // Both the CR LF pairs and the lone CR at the end must become one line break each, and the final
  // break is kept.
  window.SetErrorText("/help/0100 Setup/a.html\r\n/help/b.html\r\n/help/c.html\r");
  EXPECT_EQ(window.txtError()->toPlainText(),
            QStringLiteral("/help/0100 Setup/a.html\n/help/b.html\n/help/c.html\n"));

  // A name in an 8-bit code page beside a UTF-8 one: each line reads right.
  window.SetErrorText(
      "/help/a.html\r\n\r\nHeading:\r\n/help/040 \303\234ber.htm\r\n"
      "/help/050 \334ber.htm\r\n");
  // Byte 334 (octal) alone is no valid UTF-8 but is the U umlaut in the Western code page, while
  // 303 234 is the same letter in UTF-8. One decoding for the whole text would spoil one of the
  // two lines.
  EXPECT_EQ(window.txtError()->toPlainText(),
            QString::fromUtf8("/help/a.html\n\nHeading:\n/help/040 \303\234ber.htm\n"
                              "/help/050 \303\234ber.htm\n"));
}

TEST(BuildErrorWindow, OkAndCloseBoxBothReport) {
  BuildErrorWindow window;
  QSignalSpy closed(&window, &BuildErrorWindow::Closed);
  window.ShowCentred();
  QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
  // The button also closes the window, yet the two together must report once.
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(window.isVisible());

  // The same object is shown again after closing, so a close must not destroy it.
  window.ShowCentred();
  window.close();
  // The spy counts across both showings: 2 means the close box added exactly one report.
  EXPECT_EQ(closed.count(), 2);
}

}  // namespace
