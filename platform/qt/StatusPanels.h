#pragma once
// A window's status bar (sbcool) laid out as designed: its height in twips,
// and its panels from left to right, each a sunken label of plain text. The
// bar is never lower than its panels need (a large font).

#include <span>
#include <vector>

class QLabel;
class QStatusBar;

namespace zant::qt {

struct StatusPanelDesign {
  const char* name;
  const char* text;     // shown at first
  const char* tooltip;  // "" for none
  // Twips. A panel of width 0 takes the rest of the bar (and gives way to
  // a narrow window); the others are this wide, or at least this wide.
  double width;
  bool atLeast = false;
};

// Gives the bar its design and makes its panels, in order.
std::vector<QLabel*> SetUpStatusBar(QStatusBar& bar, double heightTwips,
                                    std::span<const StatusPanelDesign> panels);

}  // namespace zant::qt
