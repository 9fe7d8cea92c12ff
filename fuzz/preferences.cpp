// The preferences file reader. Input: the file's bytes.
//
// Besides running clean, what was read keeps the reader's rules (within the
// table's capacity, unknown keys within their share, each key once, every
// key and value valid), the file read from disk gives what the text gives,
// and the written text stays within the byte bound and reads back as the
// same entries.

#include "platform/Preferences.h"

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/ZoomSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  const std::string text = fuzz::Text(data, size);
  const std::vector<PreferenceEntry> entries = ParsePreferences(text);
  FUZZ_CHECK(entries.size() <= kPreferencesMaxEntries);
  std::size_t unknown = 0;
  for (const PreferenceEntry& e : entries) unknown += IsOwnPreferenceKey(e.key) ? 0 : 1;
  FUZZ_CHECK(unknown <= kPreferencesMaxUnknown);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(ValidPreferenceKey(entries[i].key));
    FUZZ_CHECK(ValidPreferenceValue(entries[i].value));
    for (std::size_t j = 0; j < i; ++j) FUZZ_CHECK(entries[j].key != entries[i].key);
  }

  Preferences prefs;
  prefs.file = fuzz::Scratch() + "/preferences.conf";
  fuzz::WriteFile(prefs.file, text);
  ReadPreferences(prefs);
  FUZZ_CHECK(prefs.entries.size() == entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(prefs.entries[i].key == entries[i].key);
    FUZZ_CHECK(prefs.entries[i].value == entries[i].value);
  }

  const int zoom = SavedZoomPercent(prefs);
  FUZZ_CHECK(zoom >= kZoomMinPercent && zoom <= kZoomMaxPercent);

  const std::string written = FormatPreferences(entries);
  FUZZ_CHECK(written.size() <= kPreferencesMaxBytes);
  const std::vector<PreferenceEntry> again = ParsePreferences(written);
  FUZZ_CHECK(again.size() == entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(again[i].key == entries[i].key);
    FUZZ_CHECK(again[i].value == entries[i].value);
  }
  return 0;
}
