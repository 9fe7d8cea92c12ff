#pragma once
// Toolbar1: the main window's twelve toolbar buttons (separators among
// them), at positions 1 to 12, each telling its key when clicked; the
// window's command table says which command a key runs. The "next" button
// carries a drop-down list of addresses.

#include <QString>
#include <QToolBar>
#include <array>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace zant::ui {

struct ToolbarButtonDesign {
  const char* caption;  // empty for a separator
  const char* key;
  const char* tooltip;
};

inline constexpr int kToolbarButtons = 12;
inline constexpr std::array<ToolbarButtonDesign, kToolbarButtons> kToolbarDesign = {{
    {"Back", "last", "Back Page"},
    {"Forward", "forward", "Forward Page"},
    {"Previous Page", "prev", "Previous Page In Content"},
    {"Next Page", "next", "Next Page In Content"},
    {"", "", ""},
    {"Stop", "stop", "Stop Loading Current Page"},
    {"Refresh", "refresh", "Refresh Current Page"},
    {"Home", "home", "Home Page"},
    {"", "", ""},
    {"Print", "print", "Print Current Page"},
    {"", "", ""},
    {"Locate", "locate", "Locate Item In \"Contents\" Tree after a Search"},
}};

// Positions of the buttons that tests address.
inline constexpr int kButtonBack = 1;
inline constexpr int kButtonForward = 2;
inline constexpr int kButtonPrev = 3;
inline constexpr int kButtonNext = 4;
inline constexpr int kButtonLocate = 12;

class MainToolbar : public QToolBar {
  Q_OBJECT

 public:
  explicit MainToolbar(QWidget* parent = nullptr);

  // Button 1 to 12 (separators included); nullptr outside.
  QAction* Button(int position) const;
  // The tool button drawn for a button (nullptr for a separator).
  QToolButton* ButtonWidget(int position) const;
  bool ButtonEnabled(int position) const;
  // The button of a key; nullptr for none (and for the empty key).
  QAction* ButtonWithKey(const std::string& key) const;

  // The "next" button's drop-down list of addresses.
  std::vector<std::string> NextAddresses() const;
  void AddNextAddress(const std::string& address);

 signals:
  // A button was clicked; its key ("" for none).
  void ButtonClick(const QString& key);

 private:
  std::array<QAction*, kToolbarButtons> buttons_{};
  QMenu* nextMenu_;
};

}  // namespace zant::ui
