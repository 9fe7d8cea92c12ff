#pragma once
// The find bar of a window's page view driven by its keys, the way a
// person uses it, on a page that holds the word "axis" four times (once as
// "AXIS"). The same steps run in every window that has a find bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <string>

#include "platform/qt/FindBar.h"
#include "platform/qt/WebView.h"

namespace zant::test {

inline constexpr const char* kFindPage =
    "<html><head><title>Find</title></head><body>\n"
    "<p>The axis moves.</p><p>Each AXIS has limits.</p>\n"
    "<p>axis travel</p><p>Home the axis first.</p>\n"
    "</body></html>\n";

// Makes the window the active one and waits until the application has it
// so (key shortcuts go to the active window).
inline bool ActivateWindow(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Pixels of the page in the colours the engine marks matches with (yellow,
// orange for the current one).
inline int HighlightPixels(qt::WebView& view) {
  const QImage image = view.findChild<QWebEngineView*>()->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 100 && c.blue() < 100) ++count;
    }
  }
  return count;
}

// Shows the page in the view, then drives the bar from `window` (already
// shown and active) by its keys.
inline void CheckFindInPage(QWidget& window, qt::WebView& view, qt::FindBar& bar,
                            const std::string& page) {
  constexpr int kWaitMs = 30000;
  QSignalSpy loaded(&view, &qt::WebView::DocumentComplete);
  view.Navigate(page);
  ASSERT_TRUE(loaded.wait(kWaitMs));

  // Unused, the bar takes no room.
  EXPECT_TRUE(bar.isHidden());
  EXPECT_EQ(view.findChild<QWebEngineView*>()->height(), view.height());

  QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
  QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
  ASSERT_FALSE(bar.isHidden());
  EXPECT_TRUE(bar.Box()->hasFocus());
  EXPECT_LT(view.findChild<QWebEngineView*>()->height(), view.height());
  EXPECT_EQ(bar.CountText(), "");

  QTest::keyClicks(bar.Box(), "axis");
  auto counts = [&](const char* text) {
    return QTest::qWaitFor([&] { return bar.CountText() == QLatin1String(text); }, kWaitMs);
  };
  EXPECT_TRUE(counts("1 of 4")) << bar.CountText().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return HighlightPixels(view) > 0; }, kWaitMs));

  struct Step {
    QWidget* target;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* count;
  };
  QWidget* box = bar.Box();
  const Step steps[] = {
      {box, Qt::Key_Return, Qt::NoModifier, "2 of 4"},
      {box, Qt::Key_Enter, Qt::NoModifier, "3 of 4"},
      {&window, Qt::Key_F3, Qt::NoModifier, "4 of 4"},
      {box, Qt::Key_F3, Qt::NoModifier, "1 of 4"},  // round to the first
      {box, Qt::Key_Return, Qt::ShiftModifier, "4 of 4"},
      {&window, Qt::Key_F3, Qt::ShiftModifier, "3 of 4"},
      {box, Qt::Key_Z, Qt::NoModifier, "Not found"},  // "axisz"
      {box, Qt::Key_Return, Qt::NoModifier, "Not found"},
  };
  for (const Step& s : steps) {
    QTest::keyClick(s.target, s.key, s.modifiers);
    EXPECT_TRUE(counts(s.count)) << s.count << ": " << bar.CountText().toStdString();
  }
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar.CountText().endsWith(" of 4"); }, kWaitMs));

  // Escape closes the bar and takes the highlight away.
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(bar.isHidden());
  EXPECT_EQ(bar.CountText(), "");
  EXPECT_TRUE(QTest::qWaitFor([&] { return HighlightPixels(view) == 0; }, kWaitMs));
  EXPECT_EQ(view.findChild<QWebEngineView*>()->height(), view.height());

  // Opened again, it finds its text again, ready to be typed over.
  QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
  ASSERT_FALSE(bar.isHidden());
  EXPECT_EQ(bar.Box()->selectedText(), "axis");
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar.CountText().endsWith(" of 4"); }, kWaitMs));
  // The next page shown is searched for the same text.
  view.Navigate("about:<p>One axis, two axis.</p>");
  EXPECT_TRUE(counts("1 of 2")) << bar.CountText().toStdString();
  // Escape with the keyboard in the page closes it too.
  view.setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(bar.isHidden());
}

}  // namespace zant::test
