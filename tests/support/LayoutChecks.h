#pragma once
// Checks of a window's layout in GUI tests: a label's text fits the label,
// the children of a window neither overlap nor stick out of it, a status
// bar shows its panels whole, no text of a window is cut off. And the
// application font set for a scope, to try them under a large face.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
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

// A caption as it is drawn: "&&" shows "&", a lone "&" marks the mnemonic.
inline QString DrawnCaption(const QString& caption) {
  QString drawn;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    drawn += caption[i];
  }
  return drawn;
}

// Every text of the window that is cut off, named by its control's object
// name (or its text where it has none): a label's (TextFits), a push
// button's, check box's or radio button's caption wider or higher than the
// room its style draws it in, a tool button's caption wider than the
// button, a group box's title wider than the box, a tab's caption wider
// than its tab. Shown controls of the window itself only, at any depth.
// Empty when every text is whole.
inline std::vector<std::string> ClippedTexts(const QWidget& window) {
  std::vector<std::string> clipped;
  for (const QWidget* w : window.findChildren<const QWidget*>()) {
    if (w->window() != &window || !w->isVisible()) continue;
    const QFontMetrics fm(w->font());
    auto fault = [&](const QString& text) {
      const QString name = w->objectName().isEmpty() ? text : w->objectName();
      clipped.push_back(name.toStdString() + " cuts \"" + text.toStdString() + "\" off");
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (!label->text().isEmpty() && !TextFits(*label)) fault(label->text());
    } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
      const QString text = DrawnCaption(tool->text());
      if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !text.isEmpty() &&
          fm.horizontalAdvance(text) > tool->width()) {
        fault(text);
      }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      const QString text = DrawnCaption(button->text());
      if (text.isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      QStyle::SubElement room = QStyle::SE_PushButtonContents;
      if (qobject_cast<const QCheckBox*>(button)) room = QStyle::SE_CheckBoxContents;
      if (qobject_cast<const QRadioButton*>(button)) room = QStyle::SE_RadioButtonContents;
      const QRect rect = button->style()->subElementRect(room, &option, button);
      if (fm.horizontalAdvance(text) > rect.width() || fm.height() > rect.height()) fault(text);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      const QString text = DrawnCaption(box->title());
      if (!text.isEmpty() && fm.horizontalAdvance(text) > box->width()) fault(text);
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        const QString text = DrawnCaption(tabs->tabText(i));
        if (fm.horizontalAdvance(text) > tabs->tabRect(i).width()) fault(text);
      }
    }
  }
  return clipped;
}

}  // namespace zant::test
