#pragma once
// Routines over the data files that several stages share.

#include "state/DataPaths.h"

namespace zant {

// Forms every data file path from the data folder (the working manual's path
// is formed when the main window loads).
void FormDataFilePaths(DataPaths& paths, const std::string& dataFolder);

// Sets the navigation list, the content list, the settings file and the
// search index to normal attributes, then deletes the content list, the
// navigation list and the settings file, in this order, each where it
// exists. The search index stays. This is what a build fault leaves behind.
void DeleteBuildLists(const DataPaths& paths);

}  // namespace zant
