#pragma once
// The main window's two default sizes in twips: the one a new settings file
// gives, and the one a rebuild and the options dialog's "Default" give.

#include <optional>

#include "state/Settings.h"

namespace zant {

// The size after a rebuild or "Default".
inline constexpr double kRebuiltWidth = 14580;
inline constexpr double kRebuiltHeight = 10020;
inline constexpr double kRebuiltLeftPane = 4215;
inline constexpr double kRebuiltSplitter = 4215;
inline constexpr double kRebuiltRightPane = 9495;

// A default size of the main window; what is not given stays as it is.
struct DefaultSize {
  double width = 0;
  double height = 0;
  double splitLeft = 0;
  double rightWidth = 0;
  std::optional<double> leftWidth;
  std::optional<double> scaleWidth;
  std::optional<double> scaleHeight;
};

// What a new settings file gives: its inner size too, the left pane kept.
inline constexpr DefaultSize kNewSettingsSize{.width = 14685,
                                              .height = 10095,
                                              .splitLeft = 3900,
                                              .rightWidth = 10305,
                                              .leftWidth = std::nullopt,
                                              .scaleWidth = 14265,
                                              .scaleHeight = 9405};

// What a rebuild and "Default" give: the left pane too, the inner size kept.
inline constexpr DefaultSize kRebuiltSize{.width = kRebuiltWidth,
                                          .height = kRebuiltHeight,
                                          .splitLeft = kRebuiltSplitter,
                                          .rightWidth = kRebuiltRightPane,
                                          .leftWidth = kRebuiltLeftPane,
                                          .scaleWidth = std::nullopt,
                                          .scaleHeight = std::nullopt};

// The geometry with that size; its place and state unchanged.
WindowGeometry WithDefaultSize(WindowGeometry geometry, const DefaultSize& size);

}  // namespace zant
