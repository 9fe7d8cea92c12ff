#pragma once
// The scan of the help root: walks the folder tree breadth-first and keeps
// the pages of the chosen product, sorted, in the found-pages list.

#include <string>

#include "app/RunState.h"
#include "platform/Host.h"

namespace zant {

void FindHelpFiles(RunState& state, Host& host, const std::string& helpRoot,
                   const std::string& pattern);
void ScanFolder(RunState& state, Host& host, const std::string& folder,
                const std::string& pattern);

}  // namespace zant
