#pragma once
// Facts about the running program and the system services around it: its
// folder, file name and version, the per-user data folder, the tick count
// and the general date-and-time text.

#include <cstdint>
#include <ctime>
#include <string>

namespace zant {

struct ProgramInfo {
  std::string folder;    // the executable's folder, no trailing separator
  std::string fileName;  // the name the program was started under, no folder or extension
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The version numbers of this build.
int VersionMajor();
int VersionMinor();
int VersionRevision();
// "major.minor.revision" in decimal.
std::string VersionText();

// Folder from the running executable; file name from argv[0]'s base name (so
// a link named zanthelpfv to zanthelp keeps its own name).
ProgramInfo CurrentProgramInfo(const char* argv0);

// The per-user application-data folder (identifier 26): $XDG_DATA_HOME, else
// $HOME/.local/share; created when the flag is set. Empty when it cannot be
// found or is not an existing folder.
inline constexpr int kAppDataFolderId = 26;
std::string GetSpecialFolder(int folderId, bool create);

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path, else $HOME/.config; empty when neither is set. It need not
// exist yet.
std::string ConfigFolder();

// Milliseconds of a steady clock.
std::uint64_t SystemTickCount();

// The general date-and-time text of the system, e.g. "12/15/2026 8:24:17 AM".
std::string GeneralDateTime(std::time_t when);
std::string GeneralDateTimeNow();

}  // namespace zant
