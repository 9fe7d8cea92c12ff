/*
 * Rounds a splitter's share of the width in integers, from the floor and its remainder.
 */
#include "viewer/SplitterPercent.h"

namespace zant {

int SplitterPercent(int position, int innerWidth) {
  if (innerWidth <= 0) return 0;
  const long long scaled = 100LL * position;
  long long whole = scaled / innerWidth;
  long long rest = scaled % innerWidth;
  // Division truncates toward zero, so negative positions are moved to the floor: -1 of 40 becomes
  // -3 with rest 20.
  if (rest < 0) {
    rest += innerWidth;
    --whole;
  }
  // 23 of 40 gives 57 with rest 20, an exact half, and odd 57 goes up to 58.
  const long long twice = 2 * rest;
  if (twice > innerWidth || (twice == innerWidth && whole % 2 != 0)) ++whole;
  return static_cast<int>(whole);
}

}  // namespace zant
