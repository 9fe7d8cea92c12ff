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

// A folder of the builder's tree: its record in the node table and its title.
struct ManualFolder {
  int node = 0;
  std::string title;
};

// Where one added page begins in ManualText, with the title of the node it
// was added by and the node's place in the tree.
struct ManualPageStart {
  std::size_t offset = 0;
  std::string title;
  // The folders the node stands in below the folder that was added, that
  // folder first and the node's own folder last; empty for a page added on
  // its own.
  std::vector<ManualFolder> folders;
  // The node's record; a folder node's page is the folder's directory page.
  int node = 0;
  bool isFolder = false;
};

struct ManualState {
  std::string ManualText;
  bool ManualSaved = false;
  std::string SaveLocation;
  bool CancelRequested = false;
  std::string RtfManualPath;
  // The folder the last Save or Save as PDF wrote into during this run
  // (kept when the builder opens again), and the name (without extension)
  // this manual was last saved under; "" until then.
  std::string LastSaveFolder;
  std::string SavedName;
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
