/*
 * Moves a zoom level along the ascending ladder of steps and reads the saved level.
 */
#include "platform/ZoomSteps.h"

#include <algorithm>

namespace zant {

int ZoomBySteps(int percent, int steps) {
  if (percent < kZoomMinPercent || percent > kZoomMaxPercent) percent = kZoomDefaultPercent;
  for (; steps > 0; --steps) {
    // Strictly greater, so a level on a step leaves it: 100 and 105 both give 110, while 500 finds
    // none and ends the loop.
    const auto above = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                    [percent](int level) { return level > percent; });
    if (above == kZoomSteps.end()) break;
    percent = *above;
  }
  for (; steps < 0; ++steps) {
    // Searched from the top down, so the first lower level is the nearest: 105 gives 100.
    const auto below = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                    [percent](int level) { return level < percent; });
    if (below == kZoomSteps.rend()) break;
    percent = *below;
  }
  return percent;
}

int SavedZoomPercent(const Preferences& prefs) {
  return PreferenceInt(prefs, kZoomPreference, kZoomMinPercent, kZoomMaxPercent,
                       kZoomDefaultPercent);
}

}  // namespace zant
