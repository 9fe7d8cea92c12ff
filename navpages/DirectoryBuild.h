#pragma once
// The directory-page build: checks the collection's numbering and writes a
// directory page over every folder's "000" page, up to the main page.

#include <functional>
#include <string>

#include "platform/Host.h"
#include "platform/SplashPort.h"
#include "state/DataPaths.h"
#include "state/DirPageTexts.h"
#include "state/PartSets.h"
#include "state/ScanState.h"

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

// What the directory-page build reads and writes besides the content list.
struct DirectoryBuildParts {
  DirPageTexts& texts;          // the head texts; its ContentLines are the build's line table
  ScanState& scan;              // the build error report names the folders linked in
  const DataPaths& paths;       // the files a fatal fault deletes
  const std::string& helpRoot;  // the pages' root
};

// Reads the content list and writes the directory pages. Gives the main page
// (empty when the list names none). Pages that cannot be written, and
// entries left out because a table was full, are reported in one message box
// after the build, which goes on. A numbering fault of the collection ends
// the program (AbortBuild).
std::string BuildDirectoryPages(const DirectoryBuildParts& parts, Host& host, SplashPort& splash,
                                const std::string& contentListPath,
                                const DirectoryBuildHooks& hooks = {});

// The slots of a page's parts joined, from slot 0 up to the first empty
// slot, leaving out every slot that ends in ".htm": the folder path below the
// help root of that page.
std::string JoinFolderParts(const PathParts& parts);

// Shows the message, closes down the splash, deletes the build lists,
// empties the build's line table and ends the program. Never returns.
[[noreturn]] void AbortBuild(Host& host, SplashPort& splash, const DataPaths& paths,
                             DirPageTexts& texts, const std::string& message, bool critical);

}  // namespace zant
