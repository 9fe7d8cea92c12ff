#pragma once
// The keyword search index: title, path and keyword lines of every page.

#include <string>

#include "app/RunState.h"
#include "platform/Host.h"

namespace zant {

void WriteSearchIndex(RunState& state, Host& host, const std::string& contentListPath);

}  // namespace zant
