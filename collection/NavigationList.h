#pragma once
// The navigation list: the indented outline of folders and pages from which
// the contents trees are loaded.

#include <string>

#include "app/RunState.h"
#include "platform/Host.h"

namespace zant {

inline constexpr int kNavListLineSlots = 2501;

void WriteNavigationList(RunState& state, Host& host, const std::string& contentListPath);

}  // namespace zant
