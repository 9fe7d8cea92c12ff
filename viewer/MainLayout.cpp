#include "viewer/MainLayout.h"

namespace zant {

namespace {

// The window's outer height above which the buttons follow the bottom edge.
constexpr double kButtonsFollowAbove = 5000;

std::optional<double> IfFits(double size) {
  if (size < 0) return std::nullopt;
  return size;
}

}  // namespace

LeftPaneLayout LayOutLeftPane(const LeftPaneInput& in) {
  LeftPaneLayout out;
  const double stripWidth = in.paneWidth + 30;
  // The strip first covers the pane, then takes its height from the window.
  double stripHeight = in.paneHeight + 30;
  if (in.innerHeight - 850 >= 0) stripHeight = in.innerHeight - 850;
  out.tabStrip = {-15, 15, stripWidth, stripHeight};
  out.controlWidth = stripWidth - 200 >= 0 ? stripWidth - 200 : 0;
  out.removeLeft = stripWidth - 1600;
  out.treeHeight = IfFits(in.innerHeight - 1550);
  out.bookmarkListHeight = IfFits(in.innerHeight - 3350);
  out.resultListHeight = IfFits(in.innerHeight - 3800);
  if (in.outerHeight > kButtonsFollowAbove) out.buttonTop = stripHeight - 850;
  return out;
}

double RightPaneWidth(double innerWidth, double leftWidth) {
  return innerWidth - leftWidth - kRightPaneMargin;
}

bool SplitterPercentAccepted(int percent) {
  return percent > 17 && percent < 90;
}

}  // namespace zant
