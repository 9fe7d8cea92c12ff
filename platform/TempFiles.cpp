#include "platform/TempFiles.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/PathSep.h"

namespace fs = std::filesystem;

namespace zant {

namespace {

constexpr std::size_t kTagDigits = 16;
constexpr const char* kTempEnd = ".tmp";

bool IsLowerHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string TempFileNameFor(const std::string& name, std::uint64_t tag) {
  char digits[kTagDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(tag));
  return "." + name + "." + digits + kTempEnd;
}

bool IsTempFileName(const std::string& name) {
  // "." name "." digits ".tmp", with a name of at least one character.
  const std::size_t endSize = std::char_traits<char>::length(kTempEnd);
  const std::size_t fixed = 1 + 1 + 1 + kTagDigits + endSize;
  if (name.size() < fixed || name.front() != '.') return false;
  if (name.compare(name.size() - endSize, endSize, kTempEnd) != 0) return false;
  const std::size_t digitsAt = name.size() - endSize - kTagDigits;
  if (name[digitsAt - 1] != '.') return false;
  std::uint64_t tag = 0;
  for (std::size_t i = digitsAt; i < digitsAt + kTagDigits; ++i) {
    const char c = name[i];
    if (!IsLowerHexDigit(c)) return false;
    tag = tag * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
  }
  // The writer's own function decides: what it would name a write of the
  // inner name with these digits is this name.
  return TempFileNameFor(name.substr(1, digitsAt - 2), tag) == name;
}

bool RemoveStaleTempFile(const std::string& folder, const std::string& name,
                         std::chrono::seconds minAge) {
  if (!IsTempFileName(name)) return false;
  const fs::path path = fs::path(folder) / name;
  std::error_code ec;
  // Only files the writer could have made: it never makes a link or a folder.
  if (!fs::is_regular_file(fs::symlink_status(path, ec)) || ec) return false;
  const fs::file_time_type written = fs::last_write_time(path, ec);
  if (ec) return false;
  // A time in the future (a clock of a network share ahead of ours) is young.
  if (fs::file_time_type::clock::now() - written < minAge) return false;
  return fs::remove(path, ec);
}

int RemoveStaleTempFiles(const std::string& folder, std::chrono::seconds minAge) {
  int removed = 0;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (RemoveStaleTempFile(folder, it->path().filename().string(), minAge)) ++removed;
  }
  return removed;
}

}  // namespace zant
