#pragma once
// Where the builder window's splitter bar may put the pane boundary. Plain
// arithmetic, so the rule can be checked without a window.

namespace zant::ui {

// A pane boundary at `position` of an inner width, as a whole percentage
// rounded to the nearest (halves to the even number). 0 for an empty width.
int SplitterPercent(int position, int innerWidth);

// The boundary may be put there: strictly between 27 % and 90 %.
bool SplitterPositionAccepted(int position, int innerWidth);

}  // namespace zant::ui
