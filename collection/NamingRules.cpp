/*
 * Judges names by two tests, title characters throughout and at least one letter, applied to a
 * single page or folder name or to each folder on a path below the root.
 */
#include "collection/NamingRules.h"

#include <algorithm>
#include <string_view>

#include "collection/TextHelpers.h"
#include "platform/AsciiText.h"
#include "platform/PathSep.h"

namespace zant {

namespace {

bool AllTitleCharacters(std::string_view name) {
  return std::all_of(name.begin(), name.end(), IsTitleCharacter);
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsAsciiLetter);
}

}  // namespace

bool PageNameKeepsRules(const std::string& name) {
  const std::string_view view(name);
  // With no dot, npos makes substr keep the whole name; "12.htm" fails because only "12" is
  // searched for a letter.
  const std::size_t dot = view.rfind('.');
  return AllTitleCharacters(view) && HasLetter(view.substr(0, dot));
}

bool FolderNameKeepsRules(const std::string& name) {
  return AllTitleCharacters(name) && HasLetter(name);
}

bool FolderNamesBelowRootKeepRules(const std::string& helpRoot, const std::string& folder) {
  if (!StartsWith(folder, helpRoot)) return true;
  std::string_view below(folder);
  below.remove_prefix(helpRoot.size());
  if (!below.empty() && below.front() != kPathSep) return true;  // a sibling of the root
  while (!below.empty()) {
    // Doubled or trailing separators are skipped here, as an empty name would fail HasLetter.
    if (below.front() == kPathSep) {
      below.remove_prefix(1);
      continue;
    }
    // After the last name find gives npos, which remove_prefix must not get, so min caps it.
    const std::size_t end = std::min(below.find(kPathSep), below.size());
    if (!FolderNameKeepsRules(std::string(below.substr(0, end)))) return false;
    below.remove_prefix(end);
  }
  return true;
}

}  // namespace zant
