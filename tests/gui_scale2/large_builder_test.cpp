// The manual builder on a large screen drawn at twice the pixels (see
// large_screen_test.cpp): no text of it is cut off.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "gui_manual/builder_fixture.h"
#include "support/LayoutChecks.h"

namespace zant {
namespace {

using Faults = std::vector<std::string>;

class LargeScreenBuilder : public test::BuilderTest {};

TEST_F(LargeScreenBuilder, ShowsEveryTextWhole) {
  Open();
  ASSERT_DOUBLE_EQ(builder->devicePixelRatioF(), 2.0)
      << "the suite draws at twice the pixels (QT_SCALE_FACTOR=2 or 192 dpi)";
  EXPECT_EQ(test::ClippedTexts(*builder), Faults{});
  EXPECT_EQ(test::StatusPanelFaults(*builder->statusBar()), Faults{});
}

}  // namespace
}  // namespace zant
