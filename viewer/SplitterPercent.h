#pragma once
// Where a dragged splitter bar puts the pane boundary, as a share of the
// window's inner width: the one rounding both windows' splitter rules use.

namespace zant {

// The boundary at `position` of an inner width, as a whole percentage:
// 100 * position / innerWidth rounded to the nearest, halves to the even
// number, worked out exactly in whole numbers (a floating-point quotient
// falls just short of or beyond a half: 23 of 40 pixels, 57.5 %, would give
// 57). Both figures in one unit: twips and pixels give the same share.
// 0 for an empty width.
int SplitterPercent(int position, int innerWidth);

}  // namespace zant
