#pragma once
// Loads a contents tree and the node table from the navigation list.

#include <string>

#include "app/RunState.h"
#include "platform/Host.h"
#include "viewer/TreeSink.h"

namespace zant {

void LoadContentsTree(RunState& state, Host& host, const std::string& navListPath,
                      TreeSink& tree);

}  // namespace zant
