#pragma once
// Path splitting into part sets. A set holds 16 slots; the first empty slot
// ends the parts.

#include <string>
#include <vector>

#include "state/PartSets.h"

namespace zant {

// Splits a path at its separators into CurrentParts: the first separator stays
// in slot 0 with what precedes it, every later part begins with its separator.
// Parts are appended to what the slots hold. Gives the number of separators.
// A path of more than 16 parts keeps the rest of the path, separators
// included, in slot 15, so the slots joined always give the whole path.
int SplitPath(PartSets& sets, const std::string& path);
int SplitPath(PathParts& parts, const std::string& path);

// Drops as many characters as the help root is long, then splits the rest
// the same way, except that every part, the first included, begins with its
// separator. Gives the number of separators below the root.
int SplitHelpPath(PartSets& sets, const std::string& helpRoot, const std::string& path);
int SplitHelpPath(PathParts& parts, const std::string& helpRoot, const std::string& path);

// A split is full when the path has more parts than a set has slots: the
// last slot then holds several parts, and neither it nor the parts it holds
// may be taken for one part. The split's result (its separator count) tells.
inline bool SplitIsFull(int separators) {
  return separators > kPathPartSlots;
}

// The parts of a path split the same way, however many there are: what a
// full split keeps together in its last slot comes apart here. Comparisons
// and names that must hold for paths of any depth use these.
std::vector<std::string> SplitPathWhole(const std::string& path);
std::vector<std::string> SplitHelpPathWhole(const std::string& helpRoot, const std::string& path);

// flagCurrent: empties CurrentParts slots 0..last; otherwise PreviousParts.
void ClearParts(PartSets& sets, int last, bool flagCurrent);
void ClearHeldParts(PartSets& sets);
void ClearSpareParts(PartSets& sets);
void CopyCurrentToHeld(PartSets& sets);
void CopyHeldToSpare(PartSets& sets);
void CopyHeldToPrevious(PartSets& sets);

void ClearPartSet(PathParts& parts);
// Number of parts before the first empty slot.
int PartCount(const PathParts& parts);

}  // namespace zant
