/*
 * Turns a splitter position into a whole percentage with integer arithmetic and judges that
 * rounded figure, not the exact ratio, against the two limits.
 */
#include "manual/ui/BuilderLayout.h"

namespace zant::ui {

namespace {
constexpr int kLowestRejected = 27;
constexpr int kHighestRejected = 90;
}  // namespace

int SplitterPercent(int position, int innerWidth) {
  if (innerWidth <= 0) return 0;
  // Exact rational rounding: 100 * position / innerWidth.
  const long long scaled = 100LL * position;
  long long whole = scaled / innerWidth;
  long long rest = scaled % innerWidth;
  // Division truncates toward zero, so a negative position needs this step to floor.
  if (rest < 0) {
    rest += innerWidth;
    --whole;
  }
  const long long twice = 2 * rest;
  // 55 of 200 is 27.5 %: the odd 27 becomes 28.
  if (twice > innerWidth || (twice == innerWidth && whole % 2 != 0)) ++whole;
  return static_cast<int>(whole);
}

bool SplitterPositionAccepted(int position, int innerWidth) {
  const int percent = SplitterPercent(position, innerWidth);
  return percent > kLowestRejected && percent < kHighestRejected;
}

}  // namespace zant::ui
