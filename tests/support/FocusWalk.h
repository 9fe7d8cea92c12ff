#pragma once
// The order Tab (or Shift+Tab) gives the keyboard to a window's controls, as
// the user presses it, for tests of the focus order.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace zant::test {

// The object name of the widget, or of its nearest parent that has one (a
// page's engine widget is named by the page view around it).
inline std::string FocusName(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
  }
  return "(none)";
}

// Presses the key where the keyboard is, again and again, and names where
// it goes each time; stops once it reaches the control named `last` or
// after `presses` presses.
inline std::vector<std::string> FocusWalk(const std::string& last, Qt::Key key = Qt::Key_Tab,
                                          int presses = 12) {
  std::vector<std::string> names;
  for (int i = 0; i < presses; ++i) {
    QWidget* at = QApplication::focusWidget();
    if (!at) break;
    QTest::keyClick(at, key);
    names.push_back(FocusName(QApplication::focusWidget()));
    if (names.back() == last) break;
  }
  return names;
}

}  // namespace zant::test
