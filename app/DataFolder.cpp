/*
 * Builds the per-user data folder one level at a time, from the application-data folder through
 * "ZANT" and the program name to a tag made from the program's folder. The tag is shortened where
 * needed so that data file names still fit the path limit.
 */
#include "app/DataFolder.h"

#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/ProgramInfo.h"
#include "state/DataFiles.h"

namespace zant {

std::string MakeFolderTag(const std::string& programFolder) {
  std::string tag = programFolder;
  // Where the separator is a backslash, "C:\Apps" gives "C$~Apps".
  if (std::size_t colon = tag.find(':'); colon != std::string::npos) tag[colon] = '$';
  for (char& c : tag) {
    if (c == kPathSep) c = '~';
  }
  return tag;
}

std::optional<std::string> FitFolderTag(const std::string& base, const std::string& tag) {
  // With a base of 40 characters a tag of 196 just fits (40 + 196 + 24 = 260); one of 197 is cut
  // to its last 196.
  if (base.size() + tag.size() + kDataNameRoom <= kMaxDataPath) return tag;
  // Also keeps the unsigned subtraction below from wrapping round.
  if (base.size() >= kTagRoom) return std::nullopt;
  const std::size_t keep = kTagRoom - base.size();
  std::string cut = tag.size() > keep ? tag.substr(tag.size() - keep) : tag;
  // Begin the kept tag at a former folder boundary.
  if (std::size_t tilde = cut.find('~'); tilde != std::string::npos && tilde > 0) {
    cut.erase(0, tilde);
  }
  return cut;
}

std::optional<std::string> DeriveDataFolder(const std::string& appDataBase,
                                            const std::string& programFileName,
                                            const std::string& programFolder) {
  if (appDataBase.empty()) return std::nullopt;
  std::string base = appDataBase + kPathSepStr + "ZANT";
  MakeFolder(base);
  base += kPathSepStr + programFileName;
  MakeFolder(base);
  std::optional<std::string> tag = FitFolderTag(base, MakeFolderTag(programFolder));
  if (!tag) return std::nullopt;
  std::string dataFolder = base + kPathSepStr + *tag;
  MakeFolder(dataFolder);
  return dataFolder;
}

void SetUpDataFolder(const ProgramInfo& program, DataPaths& paths, Host& host) {
  std::optional<std::string> folder =
      DeriveDataFolder(GetSpecialFolder(kAppDataFolderId, true), program.fileName, program.folder);
  if (!folder) {
    host.MessageBox(kNoAppDataMessage);
    host.EndProgram(1);
  }
  FormDataFilePaths(paths, *folder);
}

}  // namespace zant
