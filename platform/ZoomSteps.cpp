/*
 * Moves a zoom percentage along the fixed ladder of levels and reads the saved one, with the same
 * range and default for both.
 */
#include "platform/ZoomSteps.h"

namespace zant {

int ZoomBySteps(int percent, int steps) {
  if (percent < kZoomMinPercent || percent > kZoomMaxPercent) percent = kZoomDefaultPercent;
  for (; steps > 0; --steps) {
    // next stays equal to percent at the top of the ladder, which ends the loop early. From 110,
    // two steps give 125, then 150.
    int next = percent;
    for (int level : kZoomSteps) {
      if (level > percent) {
        next = level;
        break;
      }
    }
    if (next == percent) break;
    percent = next;
  }
  for (; steps < 0; ++steps) {
    int next = percent;
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
      if (*it < percent) {
        next = *it;
        break;
      }
    }
    if (next == percent) break;
    percent = next;
  }
  return percent;
}

int SavedZoomPercent(const Preferences& prefs) {
  return PreferenceInt(prefs, kZoomPreference, kZoomMinPercent, kZoomMaxPercent,
                       kZoomDefaultPercent);
}

}  // namespace zant
