#pragma once
// The directory-page build: checks the collection's numbering and writes a
// directory page over every folder's "000" page, up to the main page.

#include <string>

#include "app/RunState.h"
#include "platform/Host.h"

namespace zant {

void BuildDirectoryPages(RunState& state, Host& host, const std::string& contentListPath);

// Shows the message, closes down the splash, deletes the build lists and
// ends the program. Never returns.
[[noreturn]] void AbortBuild(RunState& state, Host& host, const std::string& message,
                             bool critical);

}  // namespace zant
