#pragma once
// The main window's layout rules in twips: where the tab strip and the
// controls of its three tabs go for a given window and left pane, and where
// the splitter bar may put the pane boundary. Plain arithmetic, so the rules
// can be checked without a window.

#include <optional>

namespace zant {

// Design sizes of the main window's parts (twips).
inline constexpr double kToolbarHeight = 630;
inline constexpr double kStatusBarHeight = 375;
inline constexpr double kSplitterWidth = 105;
inline constexpr double kStatusPanel1Width = 4762;
inline constexpr double kStatusPanel2Width = 1235;
// The right pane is the inner width less the left pane and this much.
inline constexpr double kRightPaneMargin = 60;

struct TwipsRectF {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// What a left pane layout starts from (all twips).
struct LeftPaneInput {
  double paneWidth = 0;    // the left pane's inner width
  double paneHeight = 0;   // the left pane's inner height
  double innerHeight = 0;  // the window's inner (scale) height
  double outerHeight = 0;  // the window's outer height
};

// Where everything of the left pane goes. Positions of the tabs' controls
// are relative to the tab strip's top left corner, as the strip holds them.
// A size the window is too small for is left out (std::nullopt): that
// control keeps the size it had.
struct LeftPaneLayout {
  TwipsRectF tabStrip;
  double controlWidth = 0;  // tree, result list, bookmark list, search box
  std::optional<double> treeHeight;
  std::optional<double> resultListHeight;
  std::optional<double> bookmarkListHeight;
  double removeLeft = 0;  // cmdRemove's left edge
  // Top of cmdSearch, cmdAdd and cmdRemove; none: they stay where they are.
  std::optional<double> buttonTop;
};

LeftPaneLayout LayOutLeftPane(const LeftPaneInput& in);

// Design places of the tabs' controls (relative to the tab strip).
inline constexpr double kControlLeft = 120;
inline constexpr double kTreeTop = 480;
inline constexpr double kLabelTop = 480;
inline constexpr double kSearchBoxTop = 720;
inline constexpr double kSearchBoxHeight = 375;
inline constexpr double kMatchLabelTop = 1200;
inline constexpr double kResultListTop = 1440;
inline constexpr double kResultListHeight = 5325;
inline constexpr double kTreeHeight = 7815;
inline constexpr double kBookmarkListTop = 720;
inline constexpr double kBookmarkListHeight = 6105;
inline constexpr double kButtonTop = 7680;
inline constexpr double kButtonWidth = 1455;
inline constexpr double kButtonHeight = 495;
inline constexpr double kRemoveLeftAtDesign = 3000;

// The right pane's width for an inner width and a left pane width.
double RightPaneWidth(double innerWidth, double leftWidth);

// A drag of the splitter bar may put the pane boundary at that share of the
// inner width (SplitterPercent): the left pane keeps between 18 and 89
// percent.
bool SplitterPercentAccepted(int percent);

}  // namespace zant
