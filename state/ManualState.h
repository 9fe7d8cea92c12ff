#pragma once
// The manual builder's state.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace zant {

// Working tables of the page import: the words of one line and the pieces of
// one line that carries two or more image sources.
inline constexpr int kWordSlots = 100;
inline constexpr int kPieceSlots = 15;

// Where one added page begins in ManualText, with the title of the node it
// was added by.
struct ManualPageStart {
  std::size_t offset = 0;
  std::string title;
};

struct ManualState {
  std::string ManualText;
  bool ManualSaved = false;
  std::string SaveLocation;
  bool CancelRequested = false;
  std::string RtfManualPath;
  // The pages of ManualText in the order they were added; emptied whenever
  // ManualText is. The manual's text itself carries no mark between pages.
  std::vector<ManualPageStart> PageStarts;

  std::array<std::string, kWordSlots> WordTable;
  std::array<std::string, kPieceSlots> PieceTable;

  // True while an addition owns the working manual file; an addition asked
  // for meanwhile (from an event handler) does nothing after its prompt.
  bool AdditionRunning = false;
};

}  // namespace zant
