#pragma once
// The manual builder's state.

#include <string>

namespace zant {

struct ManualState {
  std::string ManualText;
  bool ManualSaved = false;
  std::string SaveLocation;
  bool CancelRequested = false;
  std::string RtfManualPath;
};

}  // namespace zant
