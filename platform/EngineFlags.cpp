#include "platform/EngineFlags.h"

#include <sstream>
#include <string_view>

namespace zant {

namespace {

// True when a word of the flags is the flag itself or the flag with a value
// ("--log-level" matches "--log-level=0", not "--log-levels").
bool HasFlag(const std::string& flags, std::string_view flag) {
  std::istringstream words(flags);
  std::string word;
  while (words >> word) {
    if (word.compare(0, flag.size(), flag) != 0) continue;
    if (word.size() == flag.size() || word[flag.size()] == '=') return true;
  }
  return false;
}

void Append(std::string& flags, std::string_view flag) {
  if (!flags.empty() && flags.back() != ' ') flags += ' ';
  flags += flag;
}

}  // namespace

std::string EngineFlags(const std::string& userFlags, bool quiet, bool software) {
  std::string flags = userFlags;
  if (quiet && !HasFlag(userFlags, "--log-level") && !HasFlag(userFlags, "--enable-logging")) {
    Append(flags, "--log-level=3");
  }
  if (software && !HasFlag(userFlags, "--disable-gpu")) Append(flags, "--disable-gpu");
  return flags;
}

}  // namespace zant
