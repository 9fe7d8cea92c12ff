/*
 * Names the data files inside one folder and clears away those a build must write afresh.
 */
#include "state/DataFiles.h"

#include "platform/FileSystem.h"
#include "platform/PathSep.h"

namespace zant {

// Only builds strings and touches no file. The folder comes without a trailing separator, as one
// is added here; WorkingManualFile keeps its value.
void FormDataFilePaths(DataPaths& paths, const std::string& dataFolder) {
  paths.DataFolder = dataFolder;
  const std::string sep = kPathSepStr;
  paths.HandOffFile = dataFolder + sep + "~NewLoc.znt";
  paths.RaiseFile = dataFolder + sep + "~ZANTRaise.znt";
  paths.ContentListFile = dataFolder + sep + "~ZANTContent.znt";
  paths.NavListFile = dataFolder + sep + "~ZANTSortedContent.znt";
  paths.SettingsFile = dataFolder + sep + "~ZANTOptions.ini";
  paths.BookmarksFile = dataFolder + sep + "~ZANTBookMarks.znt";
  paths.SearchIndexFile = dataFolder + sep + "~ZANTSearch.znt";
  paths.LockFile = dataFolder + sep + "~ZANTHelp.lock";
}

void DeleteBuildLists(const DataPaths& paths) {
  SetFileNormalNoOp(paths.NavListFile);
  SetFileNormalNoOp(paths.ContentListFile);
  SetFileNormalNoOp(paths.SettingsFile);
  SetFileNormalNoOp(paths.SearchIndexFile);
  for (const std::string* p : {&paths.ContentListFile, &paths.NavListFile, &paths.SettingsFile}) {
    // A missing file is passed over, so the call can be repeated.
    if (FileExists(*p)) DeleteFileAt(*p);
  }
}

}  // namespace zant
