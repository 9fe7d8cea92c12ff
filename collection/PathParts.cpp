/*
 * Cuts a path into parts by one walk over its characters, either into the 16 slots of a part set
 * or into a vector of any length. The help path forms first cut off the root by length and then
 * take the same walk. The slots are appended to, so a set must be cleared before it takes another
 * path. The copy functions overwrite whole sets.
 */
#include "collection/PathParts.h"

#include <algorithm>

#include "platform/PathSep.h"

namespace zant {

namespace {

// The walk of the split: a separator after the first one starts a new slot.
// Past slot 15 the walk stays in slot 15, which then takes the rest of the path.
int SplitInto(PathParts& parts, const std::string& text, int seenBefore) {
  int j = 0;
  int seen = seenBefore;
  for (char c : text) {
    // With / as the separator, "x/a/b" gives "x/a" and "/b" and returns 2. The test precedes the
    // push, so a separator opens its new slot.
    if (c == kPathSep && seen > 0 && j < kPathPartSlots - 1) ++j;
    parts[static_cast<std::size_t>(j)].push_back(c);
    if (c == kPathSep) ++seen;
  }
  return seen - seenBefore;
}

// Only lengths are compared, so path must already begin with helpRoot; a path no longer than the
// root gives an empty text.
std::string BelowRoot(const std::string& helpRoot, const std::string& path) {
  return path.size() > helpRoot.size() ? path.substr(helpRoot.size()) : std::string();
}

}  // namespace

int SplitPath(PathParts& parts, const std::string& path) {
  return SplitInto(parts, path, 0);
}

std::vector<std::string> SplitPathWhole(const std::string& path) {
  std::vector<std::string> parts;
  bool seen = false;
  for (char c : path) {
    // The empty() test opens the first part, so an empty path gives no parts at all.
    if (parts.empty() || (c == kPathSep && seen)) parts.emplace_back();
    parts.back().push_back(c);
    if (c == kPathSep) seen = true;
  }
  return parts;
}

std::vector<std::string> SplitHelpPathWhole(const std::string& helpRoot, const std::string& path) {
  return SplitPathWhole(BelowRoot(helpRoot, path));
}

int SplitPath(PartSets& sets, const std::string& path) {
  return SplitPath(sets.CurrentParts, path);
}

int SplitHelpPath(PathParts& parts, const std::string& helpRoot, const std::string& path) {
  return SplitInto(parts, BelowRoot(helpRoot, path), 0);
}

int SplitHelpPath(PartSets& sets, const std::string& helpRoot, const std::string& path) {
  return SplitHelpPath(sets.CurrentParts, helpRoot, path);
}

void ClearPartSet(PathParts& parts) {
  for (auto& p : parts) p.clear();
}

void ClearParts(PartSets& sets, int last, bool flagCurrent) {
  PathParts& parts = flagCurrent ? sets.CurrentParts : sets.PreviousParts;
  // A last below 0 clears nothing, and one past the final slot clears the whole set.
  int n = std::clamp(last, -1, kPathPartSlots - 1);
  for (int i = 0; i <= n; ++i) parts[static_cast<std::size_t>(i)].clear();
}

void ClearHeldParts(PartSets& sets) {
  ClearPartSet(sets.HeldParts);
}
void ClearSpareParts(PartSets& sets) {
  ClearPartSet(sets.SpareParts);
}
void CopyCurrentToHeld(PartSets& sets) {
  sets.HeldParts = sets.CurrentParts;
}
void CopyHeldToSpare(PartSets& sets) {
  sets.SpareParts = sets.HeldParts;
}
void CopyHeldToPrevious(PartSets& sets) {
  sets.PreviousParts = sets.HeldParts;
}

int PartCount(const PathParts& parts) {
  int n = 0;
  while (n < kPathPartSlots && !parts[static_cast<std::size_t>(n)].empty()) ++n;
  return n;
}

}  // namespace zant
