#pragma once
// The scan of the help root: walks the folder tree breadth-first and keeps
// the pages of the chosen product, sorted, in the found-pages list.

#include <cstdint>
#include <string>

#include "platform/Host.h"
#include "platform/SplashPort.h"
#include "state/DataPaths.h"
#include "state/ScanState.h"
#include "state/Settings.h"

namespace zant {

// What the scan reads and writes besides the folders it walks.
struct ScanParts {
  ScanState& scan;              // the working lists and the build error report
  Product product;              // the chosen product, whose pages are taken
  std::int16_t& helpFileCount;  // counts the pages taken
  const DataPaths& paths;       // the files a fatal fault deletes
};

// No page of the chosen product ends the program (the settings file is
// deleted first, the splash says it closes down); past kHelpFileLimit pages
// the scan stops with a message and deletes the lists and settings.
void FindHelpFiles(const ScanParts& parts, Host& host, SplashPort& splash,
                   const std::string& helpRoot, const std::string& pattern);
void ScanFolder(const ScanParts& parts, Host& host, SplashPort& splash, const std::string& folder,
                const std::string& pattern);

}  // namespace zant
