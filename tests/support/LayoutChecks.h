#pragma once
// Checks of a window's layout in GUI tests: a label's text fits the label,
// the children of a window neither overlap nor stick out of it, a status
// bar shows its panels whole. And the application font set for a scope, to
// try them under a large face.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace zant::test {

// The application's font for the life of the object; the former one after.
class ScopedAppFont {
 public:
  explicit ScopedAppFont(const QFont& font) : former_(QApplication::font()) {
    QApplication::setFont(font);
  }
  ~ScopedAppFont() { QApplication::setFont(former_); }
  ScopedAppFont(const ScopedAppFont&) = delete;
  ScopedAppFont& operator=(const ScopedAppFont&) = delete;

 private:
  QFont former_;
};

// The label's text is shown whole: no higher than the label when wrapped at
// its width, and neither a word (wrapping) nor the line (not wrapping)
// wider than it.
inline bool TextFits(const QLabel& label) {
  if (label.wordWrap()) {
    return label.heightForWidth(label.width()) <= label.height() &&
           label.minimumSizeHint().width() <= label.width();
  }
  const QSize need = label.sizeHint();
  return need.height() <= label.height() && need.width() <= label.width();
}

// What is wrong with the visible direct children of the window: each names
// a child that sticks out of the window, overlaps another, or a label whose
// text does not fit. Empty when the layout is sound.
inline std::vector<std::string> LayoutFaults(const QWidget& window) {
  std::vector<std::string> faults;
  std::vector<const QWidget*> shown;
  for (const QWidget* child :
       window.findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isHidden() || child->isWindow()) continue;
    const std::string name = child->objectName().toStdString();
    if (!window.rect().contains(child->geometry())) faults.push_back(name + " sticks out");
    for (const QWidget* other : shown) {
      if (child->geometry().intersects(other->geometry())) {
        faults.push_back(name + " overlaps " + other->objectName().toStdString());
      }
    }
    shown.push_back(child);
    const auto* label = qobject_cast<const QLabel*>(child);
    if (label && !label->text().isEmpty() && !TextFits(*label)) {
      faults.push_back(name + " is clipped");
    }
  }
  return faults;
}

// What is wrong with the bar's panels: each names a panel lower than its
// text needs or not wholly inside the bar. Empty when every panel is whole.
inline std::vector<std::string> StatusPanelFaults(const QStatusBar& bar) {
  std::vector<std::string> faults;
  for (const QLabel* panel : bar.findChildren<const QLabel*>()) {
    if (panel->isHidden()) continue;
    const std::string name = panel->objectName().toStdString();
    if (panel->height() < panel->sizeHint().height()) faults.push_back(name + " is too low");
    if (!bar.rect().contains(panel->geometry())) faults.push_back(name + " sticks out");
  }
  return faults;
}

}  // namespace zant::test
