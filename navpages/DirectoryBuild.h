#pragma once
// The directory-page build: checks the collection's numbering and writes a
// directory page over every folder's "000" page, up to the main page.

#include <functional>
#include <string>

#include "app/RunState.h"
#include "collection/PathParts.h"
#include "platform/Host.h"

namespace zant {

// What the build asks of its surroundings besides the host; tests replace
// them. Empty members take the defaults.
struct DirectoryBuildHooks {
  // The build time for the "Last Built on" line; by default the system's
  // general date and time, taken once at the start.
  std::function<std::string()> buildTime;
  // Told of every directory page the build tries to write, in order.
  std::function<void(const std::string& path, bool written)> pageWritten;
};

// Reads the content list and writes the directory pages; sets MainPage.
// Pages that cannot be written, and entries left out because a table was
// full, are reported in one message box after the build, which goes on.
void BuildDirectoryPages(RunState& state, Host& host, const std::string& contentListPath);
void BuildDirectoryPages(RunState& state, Host& host, const std::string& contentListPath,
                         const DirectoryBuildHooks& hooks);

// The slots of HeldParts joined, from slot 0 up to the first empty slot,
// leaving out every slot that ends in ".htm": the folder path below the help
// root of the page whose parts HeldParts holds.
std::string JoinFolderParts(const PartSets& sets);

// Shows the message, closes down the splash, deletes the build lists and
// ends the program. Never returns.
[[noreturn]] void AbortBuild(RunState& state, Host& host, const std::string& message,
                             bool critical);

}  // namespace zant
