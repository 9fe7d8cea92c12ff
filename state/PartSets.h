#pragma once
// The part sets: the parts of one split path each, 16 slots to a set; the
// first empty slot ends the parts. Each user of a set of four keeps its own:
// a build stage for its run, the manual builder's page import for the run
// of the program.

#include <array>
#include <string>

namespace zant {

inline constexpr int kPathPartSlots = 16;
using PathParts = std::array<std::string, kPathPartSlots>;

struct PartSets {
  PathParts CurrentParts;
  PathParts HeldParts;
  PathParts SpareParts;
  PathParts PreviousParts;
};

}  // namespace zant
