/*
 * Decides by whole percent whether the pane boundary may move: both limits are refused, so 28 to
 * 89 pass.
 */
#include "manual/ui/BuilderLayout.h"

#include "viewer/SplitterPercent.h"

namespace zant::ui {

namespace {
constexpr int kLowestRejected = 27;
constexpr int kHighestRejected = 90;
}  // namespace

bool SplitterPositionAccepted(int position, int innerWidth) {
  const int percent = SplitterPercent(position, innerWidth);
  return percent > kLowestRejected && percent < kHighestRejected;
}

}  // namespace zant::ui
