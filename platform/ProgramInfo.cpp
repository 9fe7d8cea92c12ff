/*
 * Gathers facts about the process and its user from the build's version macros, /proc, the
 * environment and the clocks. CurrentProgramInfo takes the folder from the resolved executable but
 * the name from argv[0]. The two folder functions share one lookup order, an absolute XDG variable
 * first and HOME second. No function here keeps state between calls.
 */
#include "platform/ProgramInfo.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zant {

int VersionMajor() {
  return ZANT_VERSION_MAJOR;
}
int VersionMinor() {
  return ZANT_VERSION_MINOR;
}
int VersionRevision() {
  return ZANT_VERSION_REVISION;
}

std::string VersionText() {
  return std::to_string(VersionMajor()) + "." + std::to_string(VersionMinor()) + "." +
         std::to_string(VersionRevision());
}

ProgramInfo CurrentProgramInfo(const char* argv0) {
  ProgramInfo info;
  info.major = VersionMajor();
  info.minor = VersionMinor();
  info.revision = VersionRevision();
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link the folder comes from argv[0], taken against the current
  // directory.
  if (ec || exe.empty()) exe = fs::absolute(argv0 ? argv0 : "zanthelp", ec);
  info.folder = exe.parent_path().string();
  while (info.folder.size() > 1 && info.folder.back() == '/') info.folder.pop_back();
  fs::path called(argv0 && *argv0 ? argv0 : exe.string());
  // stem drops only the last extension: "/opt/zanthelp.bin" gives "zanthelp".
  info.fileName = called.stem().string();
  return info;
}

std::string GetSpecialFolder(int folderId, bool create) {
  if (folderId != kAppDataFolderId) return {};
  std::string base;
  // A relative XDG_DATA_HOME counts as unset, and HOME is tried instead.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::error_code ec;
  if (create) fs::create_directories(base, ec);
  // Tested even after a creation, whose error is ignored, so a path that could not be made or is a
  // plain file gives an empty result.
  if (!fs::is_directory(base, ec)) return {};
  return base;
}

std::string ConfigFolder() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base;
}

std::uint64_t SystemTickCount() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string GeneralDateTime(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  // Hours 0 and 12 both leave 0 and must show as 12: 00:05 is 12:05 AM, 13:05 is 1:05 PM.
  int hour12 = tm.tm_hour % 12;
  if (hour12 == 0) hour12 = 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday,
                tm.tm_year + 1900, hour12, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

std::string GeneralDateTimeNow() {
  return GeneralDateTime(std::time(nullptr));
}

}  // namespace zant
