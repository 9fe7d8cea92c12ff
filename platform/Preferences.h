#pragma once
// The person's own preferences: how the pages are shown and how the viewer
// is used, as opposed to the settings file, whose keys are fixed. They live
// in a small file of their own in the platform's configuration folder, one
// "key=value" line each:
//
//   # ZANT Help preferences
//   zoom=150
//
// The reader takes any content without failing: lines that are not a valid
// key and value are skipped, a later line of the same key replaces the
// earlier value, keys nobody here knows are kept (and written back) as far
// as their share of the table allows, and fixed capacities bound what is
// read. What a value means is checked where
// it is used: a bad value gives the caller's fallback.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zant {

// Bytes of the file that are read; a line cut by this end is skipped.
inline constexpr std::size_t kPreferencesMaxBytes = 16384;
// Keys kept; further keys are dropped.
inline constexpr std::size_t kPreferencesMaxEntries = 32;

// The program's own keys: the pages' zoom level in percent, and whether
// "Also search page text" is checked.
inline constexpr const char* kZoomPreference = "zoom";
inline constexpr const char* kPageTextPreference = "search.page_text";
inline constexpr std::array<std::string_view, 2> kOwnPreferenceKeys = {kZoomPreference,
                                                                       kPageTextPreference};
// The program's own keys always have room: keys it does not know (a later
// version's, a hand-written one) take only the slots the own keys leave.
inline constexpr std::size_t kPreferencesMaxUnknown =
    kPreferencesMaxEntries - kOwnPreferenceKeys.size();
// A key: 1 to 64 of the letters, digits, '.', '_' and '-'.
inline constexpr std::size_t kPreferenceKeyMax = 64;
// A value: up to 256 bytes, no control character.
inline constexpr std::size_t kPreferenceValueMax = 256;

static_assert(kPreferencesMaxEntries * (kPreferenceKeyMax + kPreferenceValueMax + 2) + 64 <
              kPreferencesMaxBytes);

inline constexpr const char* kPreferencesFileName = "preferences.conf";

struct PreferenceEntry {
  std::string key;
  std::string value;
};

struct Preferences {
  // Where they are kept; empty: nowhere (nothing is read or written).
  std::string file;
  // Each key once, in the order it was first read or set.
  std::vector<PreferenceEntry> entries;
  // A failed write was told, and no write has succeeded since.
  bool writeFailureTold = false;
};

bool IsOwnPreferenceKey(std::string_view key);
bool ValidPreferenceKey(std::string_view key);
bool ValidPreferenceValue(std::string_view value);

// The entries of a file's text. Blanks and tabs around keys and values are
// dropped; empty lines and lines starting with '#' are comments. The own
// keys are always taken; of the others, the first kPreferencesMaxUnknown.
std::vector<PreferenceEntry> ParsePreferences(std::string_view text);
// The file's text for the entries (those with a bad key or value are left
// out, a key given twice is written with its first value, unknown keys past
// their share of the table are dropped); it reads back as the values
// PreferenceValue gives, all of them within the byte bound.
std::string FormatPreferences(const std::vector<PreferenceEntry>& entries);

// Reads prefs.file into prefs.entries; a missing or unreadable file (or no
// file at all) gives no entries.
void ReadPreferences(Preferences& prefs);
// Writes prefs.entries to prefs.file whole, creating its folders; false
// (the file unchanged) when that fails, with the system's reason, or when
// there is no file (reason empty).
[[nodiscard]] bool WritePreferences(const Preferences& prefs, std::string& reason);

// Keeps a changed preference: writes the file, and tells a failure on
// standard error ("Could not write the file ...: <reason>.") once, not again
// until a write has succeeded; the value holds for this run all the same.
// Nothing is said where there is no file.
void KeepPreferences(Preferences& prefs);

// The value of a key, when there is one.
std::optional<std::string> PreferenceValue(const Preferences& prefs, std::string_view key);
// The value as a whole decimal number from min to max; otherwise fallback.
int PreferenceInt(const Preferences& prefs, std::string_view key, int min, int max, int fallback);
// "1" or "true" is true, "0" or "false" is false; otherwise fallback.
bool PreferenceBool(const Preferences& prefs, std::string_view key, bool fallback);

// Sets a key's value (a new key goes at the end). False, and nothing
// changes, when the key or the value is not valid or a new unknown key
// finds its share of the table full; an own key always has room.
bool SetPreference(Preferences& prefs, std::string_view key, std::string_view value);
bool SetPreferenceInt(Preferences& prefs, std::string_view key, int value);
bool SetPreferenceBool(Preferences& prefs, std::string_view key, bool value);

// The file in the configuration folder: <folder>/ZANT/<program name>/
// preferences.conf, beside the program name's data folders as the data
// folder has them, but shared by every copy of the program of that name.
// Empty when the folder is empty or the name could not be a folder's.
std::string PreferencesFilePath(const std::string& configFolder,
                                const std::string& programFileName);

}  // namespace zant
