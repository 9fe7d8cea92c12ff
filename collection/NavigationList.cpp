#include "collection/NavigationList.h"

#include <vector>

#include "collection/EventPacing.h"
#include "collection/ListReading.h"
#include "collection/PathParts.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"

namespace zant {

namespace {

// The outline title of one part: everything before its first letter goes.
// Only the last slot of a path deeper than the part set can hold more than
// one part; the page at its end then stands at that last depth, titled by
// its own name (the folders between are not listed).
void MakeOutlineTitle(std::string& part) {
  const std::size_t lastSep = part.rfind(kPathSep);
  if (lastSep != std::string::npos && lastSep > 0) part.erase(0, lastSep);
  StripLeading(part, true);
}

void AppendOutlineLine(std::string& out, int depth, const std::string& title,
                       const std::string* pagePath) {
  out.append(static_cast<std::size_t>(depth), '\t');
  out += title;
  if (pagePath) {
    out += ',';
    out += *pagePath;
  }
  out += "\r\n";
}

}  // namespace

bool WriteNavigationList(const std::string& rootName, const std::string& helpRoot,
                         const std::string& contentListPath, const std::string& navListPath,
                         Host& host, std::string& reason) {
  // The line in hand is split into CurrentParts; HeldParts keeps the titles
  // of the line before.
  PartSets sets;
  std::vector<std::string> lines;
  ReadListWithEmptyLines(host, contentListPath, kNavListLineSlots, lines);

  EventPacer pacer(host);
  std::string out;
  out.reserve(lines.size() * 96);

  for (const std::string& line : lines) {
    if (line == rootName) {
      out += line;
      out += "\r\n";
    } else {
      SplitHelpPath(sets, helpRoot, line);
      for (int k = 0; k < kPathPartSlots; ++k) {
        std::string& slot = sets.CurrentParts[static_cast<std::size_t>(k)];
        if (slot.empty()) break;
        MakeOutlineTitle(slot);
        // Every page gets its line; a folder only when its title differs from
        // the previous path's title at the same depth.
        const bool isPage = EndsWith(slot, ".htm");
        if (isPage || slot != sets.HeldParts[static_cast<std::size_t>(k)])
          AppendOutlineLine(out, k + 1, slot, isPage ? &line : nullptr);
      }
    }
    // This line's titles are held over for the next line's comparison.
    ClearHeldParts(sets);
    ClearSpareParts(sets);
    ClearParts(sets, kPathPartSlots - 1, false);
    CopyHeldToPrevious(sets);
    CopyCurrentToHeld(sets);
    CopyHeldToSpare(sets);
    ClearParts(sets, kPathPartSlots - 1, true);
    pacer.Step();
  }

  return WriteFileWhole(navListPath, out, reason);
}

}  // namespace zant
