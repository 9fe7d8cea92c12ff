// The text and path helpers on fuzzed names and paths. Input: a text, then
// optionally a NUL and a second text (what to look for, or a help root).

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "collection/PathParts.h"
#include "collection/TextHelpers.h"
#include "platform/PathSep.h"

namespace {

using namespace zant;

// Each helper takes its piece off the front of the string it is given, so the checks put piece and
// remainder together again and compare them with the untouched text.
void CheckTextRules(const std::string& text) {
  std::string rest = text;
  const std::string title = TakeTitle(rest);
  FUZZ_CHECK(title + rest == text);
  FUZZ_CHECK(std::all_of(title.begin(), title.end(), IsTitleCharacter));

  rest = text;
  const std::string number = TakeNumberPrefix(rest);
  FUZZ_CHECK(number.empty() || IsDigitChar(number));
  // A suffix test, not equality: characters ahead of the number may be dropped, but none between
  // the number and the rest.
  FUZZ_CHECK(EndsWith(text, number + rest));

  for (bool lettersOnly : {true, false}) {
    std::string stripped = text;
    const std::string given = StripLeading(stripped, lettersOnly);
    FUZZ_CHECK(given == stripped && EndsWith(text, stripped));
    FUZZ_CHECK(stripped.empty() ||
               (lettersOnly ? IsLetterChar(stripped) : IsAlphaNumChar(stripped)));
  }

  const std::string cut = TrimAtNul(text);
  FUZZ_CHECK(StartsWith(text, cut) && cut.find('\0') == std::string::npos);
  FUZZ_CHECK(ToUpperAscii(ToLowerAscii(text)) == ToUpperAscii(text));
}

void CheckSearches(const std::string& text, const std::string& what) {
  const std::size_t at = FindIgnoringCase(text, what);
  // Upper-casing ASCII keeps every byte's position, so both searches must give the same offset, or
  // npos together.
  FUZZ_CHECK(at == ToUpperAscii(text).find(ToUpperAscii(what)));

  const std::string removed = RemoveAll(text, what);
  const std::string removedIgnoringCase = RemoveAllIgnoringCase(text, what);
  FUZZ_CHECK(removed.size() <= text.size() && removedIgnoringCase.size() <= removed.size());
  // An empty search text would make the remainders below divide by zero. Taking "ab" from "xabAB"
  // removes 2 bytes, or 4 ignoring case, both whole multiples of 2.
  if (!what.empty()) {
    FUZZ_CHECK((text.size() - removed.size()) % what.size() == 0);
    FUZZ_CHECK((text.size() - removedIgnoringCase.size()) % what.size() == 0);
  }
  if (at == std::string::npos) FUZZ_CHECK(removedIgnoringCase == text);
}

void CheckPathSplits(const std::string& path, const std::string& root) {
  PartSets sets;
  const int separators = SplitPath(sets, path);
  FUZZ_CHECK(separators == static_cast<int>(std::count(path.begin(), path.end(), kPathSep)));
  std::string joined;
  for (const std::string& part : sets.CurrentParts) joined += part;
  FUZZ_CHECK(joined == path);
  FUZZ_CHECK(PartCount(sets.CurrentParts) <= kPathPartSlots);

  // The held set is filled first because the next two copies read from it.
  CopyCurrentToHeld(sets);
  CopyHeldToSpare(sets);
  CopyHeldToPrevious(sets);
  ClearParts(sets, kPathPartSlots - 1, true);
  SplitHelpPath(sets, root, path);
  // The cast comes before the subtraction so that the count can go negative: it runs from -20 to
  // 19, and a path of 5 bytes gives -15 and false.
  ClearParts(sets, static_cast<int>(path.size() % 40) - 20, path.size() % 2 == 0);
  ClearHeldParts(sets);
  ClearSpareParts(sets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::Parts(fuzz::Text(data, size), 2);
  const std::string& text = parts[0];
  // Only input without a NUL gets the default; a NUL at the very end gives an empty second text.
  const std::string second = parts.size() > 1 ? parts[1] : std::string("<html>");
  CheckTextRules(text);
  CheckSearches(text, second);
  CheckPathSplits(text, second);
  return 0;
}
