#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "viewer/MainLayout.h"
#include "viewer/SplitterPercent.h"

namespace zant {
namespace {

TEST(SplitterPercent, RoundsToTheNearestWholePercentHalvesToEven) {
  struct Case {
    int position, width, percent;
  };
  for (const Case& c : std::vector<Case>{
           {27, 100, 27},
           {55, 200, 28},  // 27.5
           {57, 200, 28},  // 28.5
           {59, 200, 30},  // 29.5
           {177, 200, 88},
           {179, 200, 90},  // 89.5
           {0, 100, 0},
           {100, 100, 100},
           {-5, 100, -5},
           {-3, 200, -2},  // -1.5
           {10, 0, 0},
           // Halves a floating-point quotient misses: 23 of 40 pixels is
           // 345 of 600 twips, 57.5 %, which such a quotient puts just below
           // the half (57); 109 of 200 just above it (55).
           {23, 40, 58},
           {345, 600, 58},
           {109, 200, 54},
           {1635, 3000, 54},
       }) {
    SCOPED_TRACE(std::to_string(c.position) + "/" + std::to_string(c.width));
    EXPECT_EQ(SplitterPercent(c.position, c.width), c.percent);
  }
}

// Every boundary of every window up to 4000 pixels wide: the share is the
// nearest whole percentage, and of two as near the even one.
TEST(SplitterPercent, IsTheNearestForEveryPixelPair) {
  std::string firstWrong;
  for (int width = 1; width <= 4000 && firstWrong.empty(); ++width) {
    for (int position = 0; position <= width; ++position) {
      const int percent = SplitterPercent(position, width);
      const long long twiceOff = 2 * (100LL * position - static_cast<long long>(percent) * width);
      const bool nearest =
          std::llabs(twiceOff) < width || (std::llabs(twiceOff) == width && percent % 2 == 0);
      if (!nearest) {
        firstWrong = std::to_string(position) + "/" + std::to_string(width) + " gave " +
                     std::to_string(percent);
        break;
      }
    }
  }
  EXPECT_EQ(firstWrong, "");
}

TEST(SplitterPercent, TheMainWindowTakesOnly18Through89) {
  struct Case {
    int position, width;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{17, 100, false},
                                         {35, 200, true},  // 17.5 rounds to 18
                                         {18, 100, true},
                                         {89, 100, true},
                                         {179, 200, false},  // 89.5 rounds to 90
                                         {10, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.position) + "/" + std::to_string(c.width));
    EXPECT_EQ(SplitterPercentAccepted(SplitterPercent(c.position, c.width)), c.accepted);
  }
}

}  // namespace
}  // namespace zant
