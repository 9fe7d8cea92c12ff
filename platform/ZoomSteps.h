#pragma once
// The zoom levels of the page views, in percent, and the step from one to
// the next. One level holds for every page and is kept in the preferences.

#include <array>

#include "platform/Preferences.h"

namespace zant {

// The range of levels: the one the web engine takes (a factor of 0.25 to 5).
inline constexpr int kZoomMinPercent = 25;
inline constexpr int kZoomMaxPercent = 500;
inline constexpr int kZoomDefaultPercent = 100;

// The levels a step goes through: the ones web browsers use, so a level
// feels the same here. Close together around 100 % where small changes
// matter for reading, wider apart towards both ends, so the whole range is
// a few steps.
inline constexpr std::array<int, 17> kZoomSteps = {25,  33,  50,  67,  75,  80,  90,  100, 110,
                                                   125, 150, 175, 200, 250, 300, 400, 500};

// The level `steps` steps above (below, for a negative count) the level
// given: the nearest levels of the ladder in that direction, stopping at its
// ends. A level between two steps (written into the preferences by hand)
// goes to the next step in that direction; a level outside the range starts
// from the default.
int ZoomBySteps(int percent, int steps);

// The level kept in the preferences: a whole number from 25 to 500, else
// the default.
int SavedZoomPercent(const Preferences& prefs);

}  // namespace zant
