// Centring windows on their owner or the screen, the hold an owner-modal
// dialog keeps on its owner, and captions made to fit their room.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace {

using zant::qt::CentredTopLeft;

TEST(CentredTopLeft, CentresButNeverLeftOfOrAboveTheBounds) {
  const QRect screen(0, 0, 800, 600);
  const struct {
    const char* what;
    QRect area;
    QSize size;
    QRect bounds;
    QPoint topLeft;
  } cases[] = {
      {"on the screen", screen, {200, 100}, screen, {300, 250}},
      {"on an owner", {100, 50, 400, 300}, {200, 100}, screen, {200, 150}},
      // Larger than its owner, but room on the screen: still centred.
      {"over a small owner", {300, 200, 200, 100}, {400, 300}, screen, {200, 100}},
      {"larger than the screen", screen, {1000, 700}, screen, {0, 0}},
      {"owner at the screen's corner", {-100, 10, 200, 100}, {400, 300}, screen, {0, 0}},
      {"second screen", {1920, 0, 800, 600}, {1000, 700}, {1920, 0, 800, 600}, {1920, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CentredTopLeft(c.area, c.size, c.bounds), c.topLeft);
  }
}

TEST(FittedFrame, NeverLargerThanTheAreaNorOffIt) {
  const QRect area(0, 30, 1366, 738);  // a panel above
  const struct {
    const char* what;
    QRect frame;
    QRect fitted;
  } cases[] = {
      {"fits", {100, 100, 800, 600}, {100, 100, 800, 600}},
      {"too tall and wide", {0, 0, 1470, 1040}, {0, 30, 1366, 738}},
      {"too tall, moved up", {200, 300, 800, 1000}, {200, 30, 800, 738}},
      {"off the right and bottom", {1300, 700, 800, 600}, {566, 168, 800, 600}},
      {"off the left and top", {-500, -400, 800, 600}, {0, 30, 800, 600}},
      {"on another screen's place", {3000, 100, 800, 600}, {566, 100, 800, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(zant::qt::FittedFrame(c.frame, area), c.fitted);
  }
}

TEST(CentreOnOwner, OnAShownOwnerOtherwiseOnTheScreen) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(available.left() + 40, available.top() + 30, 400, 300);
  QWidget window(nullptr, Qt::Tool);
  window.resize(200, 100);

  // A hidden owner does not count: the screen takes its place.
  zant::qt::CentreOnOwner(window, &owner);
  EXPECT_EQ(window.pos(), CentredTopLeft(available, window.size(), available));
  zant::qt::CentreOnOwner(window, nullptr);
  EXPECT_EQ(window.pos(), CentredTopLeft(available, window.size(), available));

  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  zant::qt::CentreOnOwner(window, &owner);
  EXPECT_EQ(window.pos(), CentredTopLeft(owner.frameGeometry(), window.size(), available));

  // Larger than the screen: at its top left, not off it.
  window.resize(available.width() + 200, available.height() + 200);
  zant::qt::CentreOnScreen(window);
  EXPECT_EQ(window.pos(), available.topLeft());
}

TEST(OwnerModal, HoldsTheOwnerFromOpeningToTheFirstClose) {
  std::vector<std::string> log;
  zant::qt::OwnerModal modal(
      [&log](bool enabled) { log.push_back(enabled ? "enable" : "disable"); },
      [&log] { log.push_back("focus"); });
  EXPECT_FALSE(modal.Close());  // never opened: the owner is left alone
  EXPECT_TRUE(log.empty());

  modal.Open();
  EXPECT_TRUE(modal.IsOpen());
  EXPECT_TRUE(modal.Close());
  EXPECT_FALSE(modal.Close());  // OK and then the close box: one hand-back
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "enable", "focus"}));

  modal.Open();
  EXPECT_TRUE(modal.Close());
  EXPECT_EQ(log.size(), 6u);
}

TEST(FittedFont, ShrinksByStepsDownToTheSmallestSize) {
  QFont font;
  font.setPointSizeF(20);
  const QString text = QStringLiteral("A caption that is far too wide for its frame");
  const int wide = QFontMetrics(font).horizontalAdvance(text);

  EXPECT_EQ(zant::qt::FittedFont(font, text, wide, 7, 0.25).pointSizeF(), 20);

  const QFont fitted = zant::qt::FittedFont(font, text, wide / 2, 7, 0.25);
  EXPECT_LT(fitted.pointSizeF(), 20);
  EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(text), wide / 2);
  QFont larger = fitted;
  larger.setPointSizeF(fitted.pointSizeF() + 0.25);
  EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), wide / 2);  // the largest that fits

  // No room at all: it stops at the smallest size; a step of nothing stops
  // at once.
  EXPECT_EQ(zant::qt::FittedFont(font, text, 1, 8, 1).pointSizeF(), 8);
  EXPECT_EQ(zant::qt::FittedFont(font, text, 1, 8, 0).pointSizeF(), 20);
}

}  // namespace
