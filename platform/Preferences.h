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
// earlier value, keys nobody here knows are kept (and written back), and
// fixed capacities bound what is read. What a value means is checked where
// it is used: a bad value gives the caller's fallback.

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
};

bool ValidPreferenceKey(std::string_view key);
bool ValidPreferenceValue(std::string_view value);

// The entries of a file's text. Blanks and tabs around keys and values are
// dropped; empty lines and lines starting with '#' are comments.
std::vector<PreferenceEntry> ParsePreferences(std::string_view text);
// The file's text for the entries (those with a bad key or value are left
// out, a key given twice is written with its first value); it reads back as
// the values PreferenceValue gives, all of them within the byte bound.
std::string FormatPreferences(const std::vector<PreferenceEntry>& entries);

// Reads prefs.file into prefs.entries; a missing or unreadable file (or no
// file at all) gives no entries.
void ReadPreferences(Preferences& prefs);
// Writes prefs.entries to prefs.file whole, creating its folders; false
// (the file unchanged) when that fails or there is no file.
bool WritePreferences(const Preferences& prefs);

// The value of a key, when there is one.
std::optional<std::string> PreferenceValue(const Preferences& prefs, std::string_view key);
// The value as a whole decimal number from min to max; otherwise fallback.
int PreferenceInt(const Preferences& prefs, std::string_view key, int min, int max, int fallback);
// "1" or "true" is true, "0" or "false" is false; otherwise fallback.
bool PreferenceBool(const Preferences& prefs, std::string_view key, bool fallback);

// Sets a key's value (a new key goes at the end). False, and nothing
// changes, when the key or the value is not valid or a new key finds the
// table full.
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
