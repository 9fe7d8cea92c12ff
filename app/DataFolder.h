#pragma once
// The per-user data folder: derived once at start from the application-data
// folder, the program's file name and a tag made from the program's folder,
// so two copies of the program in different folders keep separate data.

#include <optional>
#include <string>

#include "platform/Host.h"
#include "platform/ProgramInfo.h"
#include "state/DataPaths.h"

namespace zant {

inline constexpr const char* kNoAppDataMessage = "Could not create user 'Application Data' folder";

// The longest full path the data folder leaves room for, and the space kept
// for the longest data file name.
inline constexpr std::size_t kMaxDataPath = 260;
inline constexpr std::size_t kDataNameRoom = 24;
inline constexpr std::size_t kTagRoom = 236;

// The tag of a program folder: the first ':' becomes '$', every path
// separator becomes '~'. "/opt/ZANT Help" gives "~opt~ZANT Help".
std::string MakeFolderTag(const std::string& programFolder);

// The length rule. base is the folder the tag is joined to (application
// data + "ZANT" + program name). When base + tag + 24 exceeds 260, the tag is
// cut to its last 236 - length(base) characters and then to its first '~'
// (a cut landing on '~' or a cut without '~' stays as it is). nullopt when
// the cut is needed but 236 - length(base) leaves no room at all.
std::optional<std::string> FitFolderTag(const std::string& base, const std::string& tag);

// Derives the data folder from the application-data folder, the program's
// file name (no folder, no extension) and the program's folder, creating
// each level. nullopt when appDataBase is empty or the length rule leaves
// no room for the tag; nothing is created past the failing step.
std::optional<std::string> DeriveDataFolder(const std::string& appDataBase,
                                            const std::string& programFileName,
                                            const std::string& programFolder);

// The start's first step: asks the platform for the application-data folder,
// derives the data folder from the program's file name and folder and forms
// every data file path in paths. On failure shows "Could not create user
// 'Application Data' folder" and ends the program with status 1.
void SetUpDataFolder(const ProgramInfo& program, DataPaths& paths, Host& host);

}  // namespace zant
