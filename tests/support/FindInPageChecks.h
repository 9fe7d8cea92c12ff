#pragma once
// The find bar of a window's page view driven by its keys, the way a
// person uses it: on a page that holds the word "axis" four times (once as
// "AXIS"), and on a page long enough to scroll, where the reader's place
// matters. The same steps run in every window that has a find bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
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

// "vacuum" three times, a few screens apart, the first followed by words
// that begin as it does (a search that went on past the match at each key
// would land on them); a link at the top.
inline constexpr const char* kLongFindPage =
    "<html><head><title>Long</title></head><body>\n"
    "<p><a href=\"#three\">To the last</a></p>\n"
    "<p id=\"one\">vacuum one</p><p>vat valve vacation</p>\n"
    "<div style=\"height:3000px\"></div><p id=\"two\">vacuum two</p>\n"
    "<div style=\"height:3000px\"></div><p id=\"three\">vacuum three</p>\n"
    "<div style=\"height:3000px\"></div>\n"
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

// The value of a script run in the page shown; invalid when the page does
// not answer.
inline QVariant PageValue(qt::WebView& view, const char* script) {
  QVariant value;
  bool done = false;
  view.findChild<QWebEngineView*>()->page()->runJavaScript(QString::fromLatin1(script),
                                                           [&](const QVariant& v) {
                                                             value = v;
                                                             done = true;
                                                           });
  if (!QTest::qWaitFor([&] { return done; }, 30000)) return {};
  return value;
}

// An open bar takes one line at the bottom edge of the view; the page keeps
// all the rest.
inline void ExpectBarAtTheBottom(qt::WebView& view, qt::FindBar& bar) {
  QWidget* page = view.findChild<QWebEngineView*>();
  // The layout is applied in the event loop's time.
  (void)QTest::qWaitFor([&] {
    return bar.isVisible() && bar.geometry().bottom() == view.height() - 1 &&
           page->geometry().bottom() + 1 == bar.y();
  });
  const int h = bar.height();
  EXPECT_EQ(page->geometry(), QRect(0, 0, view.width(), view.height() - h));
  EXPECT_EQ(bar.geometry(), QRect(0, view.height() - h, view.width(), h));
  EXPECT_EQ(h, bar.sizeHint().height());
  EXPECT_LT(h, 2 * bar.Box()->height()) << "one line high";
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
  ExpectBarAtTheBottom(view, bar);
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

// Shows kLongFindPage (written to `page`) and looks for "vacuum" in it the
// way a reader does: typing finds the first match from where the reader is,
// and closing the bar leaves the reader there.
inline void CheckFindKeepsTheReadersPlace(qt::WebView& view, qt::FindBar& bar,
                                          const std::string& page) {
  constexpr int kWaitMs = 30000;
  QSignalSpy loaded(&view, &qt::WebView::DocumentComplete);
  view.Navigate(page);
  ASSERT_TRUE(loaded.wait(kWaitMs));
  QLineEdit* box = bar.Box();
  auto counts = [&](const char* text) {
    return QTest::qWaitFor([&] { return bar.CountText() == QLatin1String(text); }, kWaitMs);
  };
  auto scrollY = [&] { return PageValue(view, "window.scrollY").toInt(); };
  auto open = [&] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(box->hasFocus());
  };
  QSignalSpy found(&view, &qt::WebView::FindFinished);
  // Each key waits for the match of the text so far.
  auto typeAtReadingPace = [&](const char* text) {
    for (const char* c = text; *c; ++c) {
      const qsizetype before = found.count();
      QTest::keyClick(box, *c);
      ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() > before; }, kWaitMs)) << c;
    }
  };

  // Typed in one go on a page read from its top: the page's first match,
  // and no "Not found" on the way for a text that is there.
  open();
  QTest::keyClicks(box, "vacuum");
  EXPECT_TRUE(counts("1 of 3")) << bar.CountText().toStdString();
  int countedNone = 0;
  for (const QList<QVariant>& result : found) countedNone += result.at(1).toInt() == 0;
  EXPECT_EQ(countedNone, 0) << "searches of a text on the page that counted no match";
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_TRUE(counts("2 of 3")) << bar.CountText().toStdString();
  const int atTwo = scrollY();
  EXPECT_GT(atTwo, 1000);

  // Escape leaves the page where the match is, the match selected and the
  // keyboard in the page (not on its first link).
  QTest::keyClick(box, Qt::Key_Escape);
  ASSERT_TRUE(bar.isHidden());
  EXPECT_TRUE(QTest::qWaitFor([&] { return PageValue(view, "document.hasFocus()").toBool(); }));
  EXPECT_TRUE(view.isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(PageValue(view, "document.activeElement.tagName").toString(), "BODY");
  EXPECT_EQ(PageValue(view, "String(window.getSelection())").toString(), "vacuum");
  EXPECT_EQ(scrollY(), atTwo);
  // The keys go to the page: Down scrolls on from there.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(QTest::qWaitFor([&] { return scrollY() > atTwo; }, kWaitMs)) << scrollY();

  // Opened again, and the word typed again key by key: the match the reader
  // is at, not the ones after it.
  open();
  EXPECT_TRUE(counts("2 of 3")) << bar.CountText().toStdString();
  typeAtReadingPace("vacuum");
  EXPECT_TRUE(counts("2 of 3")) << bar.CountText().toStdString();

  // Scrolled on to the last match with nothing selected: typing starts
  // there.
  box->clear();
  QTest::keyClick(box, Qt::Key_Escape);
  ASSERT_TRUE(bar.isHidden());
  PageValue(view,
            "window.getSelection().removeAllRanges();"
            "document.getElementById('three').scrollIntoView(); true");
  open();
  typeAtReadingPace("vacuum");
  EXPECT_TRUE(counts("3 of 3")) << bar.CountText().toStdString();
  QTest::keyClick(box, Qt::Key_Escape);
}

}  // namespace zant::test
