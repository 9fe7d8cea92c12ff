#pragma once
// Where the builder window's splitter bar may put the pane boundary. Plain
// arithmetic, so the rule can be checked without a window.

namespace zant::ui {

// The pane boundary may be put at `position` of an inner width: its share
// (SplitterPercent) strictly between 27 % and 90 %.
bool SplitterPositionAccepted(int position, int innerWidth);

}  // namespace zant::ui
