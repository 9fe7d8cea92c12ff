/*
 * Moves preferences between a small text file and a table in memory, then hands out single values
 * as text, number or truth value. ReadPreferences loads bytes and ParsePreferences fills the
 * table; a Set call changes only the table, and KeepPreferences must follow for the change to
 * reach the disk. Reading, setting and writing share the same key and value checks, so what is
 * written can be parsed again.
 */
#include "platform/Preferences.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "platform/AsciiText.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/WriteFailure.h"

namespace fs = std::filesystem;

namespace zant {

namespace {

// Begins with '#', so the parser skips it and it never becomes an entry.
constexpr const char* kHeader = "# ZANT Help preferences\n";

// Neither '=' nor '#' is allowed, so a written key cannot be split in the wrong place or taken for
// a comment.
bool IsKeyChar(char c) {
  return IsAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '-';
}

// The pointer leads into the vector and holds only until an entry is added or removed.
PreferenceEntry* Find(std::vector<PreferenceEntry>& entries, std::string_view key) {
  for (PreferenceEntry& e : entries) {
    if (e.key == key) return &e;
  }
  return nullptr;
}

std::size_t UnknownKeys(const std::vector<PreferenceEntry>& entries) {
  return static_cast<std::size_t>(std::count_if(
      entries.begin(), entries.end(), [](const auto& e) { return !IsOwnPreferenceKey(e.key); }));
}

// Sets the key in the table; false when a new unknown key finds its share
// of the table full. An own key always finds room.
bool Put(std::vector<PreferenceEntry>& entries, std::string_view key, std::string_view value) {
  // Looked up before the room check, so an unknown key already in the table can still change its
  // value when the table is full.
  if (PreferenceEntry* found = Find(entries, key)) {
    found->value = value;
    return true;
  }
  // With 32 slots and 2 own keys, 30 unknown keys fit; a 31st is refused.
  if (!IsOwnPreferenceKey(key) && UnknownKeys(entries) >= kPreferencesMaxUnknown) return false;
  entries.push_back({std::string(key), std::string(value)});
  return true;
}

}  // namespace

bool IsOwnPreferenceKey(std::string_view key) {
  return std::find(kOwnPreferenceKeys.begin(), kOwnPreferenceKeys.end(), key) !=
         kOwnPreferenceKeys.end();
}

bool ValidPreferenceKey(std::string_view key) {
  return !key.empty() && key.size() <= kPreferenceKeyMax &&
         std::all_of(key.begin(), key.end(), IsKeyChar);
}

bool ValidPreferenceValue(std::string_view value) {
  if (value.size() > kPreferenceValueMax) return false;
  // The value is written between '=' and the line end, and read back with
  // its outer blanks dropped: no control character, no outer blank.
  if (value != TrimBlanksAndTabs(value)) return false;
  return std::none_of(value.begin(), value.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the test below;
    // unsigned, they pass, so UTF-8 text is accepted.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

std::vector<PreferenceEntry> ParsePreferences(std::string_view text) {
  if (text.size() > kPreferencesMaxBytes) {
    // Only whole lines within the bound count.
    text = text.substr(0, kPreferencesMaxBytes);
    const std::size_t end = text.find_last_of("\r\n");
    // A cut text without any line end yields nothing, since its only line may be incomplete.
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end);
  }
  std::vector<PreferenceEntry> entries;
  while (!text.empty()) {
    // CR LF ends a line at the CR and leaves an empty line before the LF, which is skipped below.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

    const std::string_view trimmed = TrimBlanksAndTabs(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // Only the first '=' separates: "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = TrimBlanksAndTabs(trimmed.substr(0, eq));
    const std::string_view value = TrimBlanksAndTabs(trimmed.substr(eq + 1));
    if (!ValidPreferenceKey(key) || !ValidPreferenceValue(value)) continue;
    // The result is ignored on purpose of the loop: after an unknown key is refused, later lines
    // may still hold own keys or new values for keys already kept.
    Put(entries, key, value);
  }
  return entries;
}

// The table limits keep the text below the read bound: 32 entries of at most 64 + 256 + 2 bytes
// make 10304, well under 16384 even with the header.
std::string FormatPreferences(const std::vector<PreferenceEntry>& entries) {
  std::string text = kHeader;
  std::vector<std::string_view> written;
  std::size_t unknown = 0;
  for (const PreferenceEntry& e : entries) {
    if (!ValidPreferenceKey(e.key) || !ValidPreferenceValue(e.value)) continue;
    // A key given twice is written once, with the value PreferenceValue
    // gives: the first.
    if (std::find(written.begin(), written.end(), e.key) != written.end()) continue;
    const bool own = IsOwnPreferenceKey(e.key);
    // Skips rather than stops, because an own key may still follow.
    if (!own && unknown == kPreferencesMaxUnknown) continue;
    if (!own) ++unknown;
    written.push_back(e.key);
    text += e.key;
    text += '=';
    text += e.value;
    text += '\n';
  }
  return text;
}

void ReadPreferences(Preferences& prefs) {
  // Cleared before the open, so a file that cannot be read leaves no values from an earlier read.
  prefs.entries.clear();
  RegularFileReader file(prefs.file);
  if (!file.IsOpen()) return;
  // One byte past the bound tells the parser the file goes on.
  std::string text(kPreferencesMaxBytes + 1, '\0');
  std::size_t used = 0;
  // A read may give fewer bytes than asked for, so it repeats until the buffer is full or Read
  // gives 0. An error midway also gives 0, and what came before it is still parsed.
  while (used < text.size()) {
    const std::size_t n = file.Read(text.data() + used, text.size() - used);
    if (n == 0) break;
    used += n;
  }
  text.resize(used);
  prefs.entries = ParsePreferences(text);
}

bool WritePreferences(const Preferences& prefs, std::string& reason) {
  reason.clear();
  if (prefs.file.empty()) return false;
  std::error_code ec;
  const fs::path folder = fs::path(prefs.file).parent_path();
  // create_directories returns false without an error when the folder already exists, so only
  // false together with an error is a failure. A bare file name has no parent and needs no folder.
  if (!folder.empty() && !fs::create_directories(folder, ec) && ec) {
    reason = ec.message();
    return false;
  }
  return WriteFileWhole(prefs.file, FormatPreferences(prefs.entries), reason);
}

void KeepPreferences(Preferences& prefs) {
  // WritePreferences also returns false when there is no file, which would otherwise be reported
  // as a failed write.
  if (prefs.file.empty()) return;
  std::string reason;
  if (WritePreferences(prefs, reason)) {
    // Success arms the message again, so a failure after it is told anew.
    prefs.writeFailureTold = false;
    return;
  }
  if (prefs.writeFailureTold) return;
  prefs.writeFailureTold = true;
  TellOnStandardError(FileNotWrittenMessage(prefs.file, reason));
}

std::optional<std::string> PreferenceValue(const Preferences& prefs, std::string_view key) {
  for (const PreferenceEntry& e : prefs.entries) {
    if (e.key == key) return e.value;
  }
  return std::nullopt;
}

// The whole value must be a number: "150" passes, while "150%" stops before the end and gives the
// fallback. So do "+5", which from_chars does not accept, and a number too large for int.
int PreferenceInt(const Preferences& prefs, std::string_view key, int min, int max, int fallback) {
  const std::optional<std::string> value = PreferenceValue(prefs, key);
  if (!value || value->empty()) return fallback;
  int number = 0;
  const char* first = value->data();
  const char* last = first + value->size();
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || end != last || number < min || number > max) return fallback;
  return number;
}

// The comparison is exact, so "True" or "yes" gives the fallback.
bool PreferenceBool(const Preferences& prefs, std::string_view key, bool fallback) {
  const std::optional<std::string> value = PreferenceValue(prefs, key);
  if (!value) return fallback;
  if (*value == "1" || *value == "true") return true;
  if (*value == "0" || *value == "false") return false;
  return fallback;
}

bool SetPreference(Preferences& prefs, std::string_view key, std::string_view value) {
  if (!ValidPreferenceKey(key) || !ValidPreferenceValue(value)) return false;
  return Put(prefs.entries, key, value);
}

bool SetPreferenceInt(Preferences& prefs, std::string_view key, int value) {
  return SetPreference(prefs, key, std::to_string(value));
}

bool SetPreferenceBool(Preferences& prefs, std::string_view key, bool value) {
  return SetPreference(prefs, key, value ? "true" : "false");
}

std::string PreferencesFilePath(const std::string& configFolder,
                                const std::string& programFileName) {
  // A name holding a separator, or "." or "..", would lead to another folder than one directly
  // below ZANT. For "/cfg" and "help" the result is "/cfg/ZANT/help/preferences.conf".
  if (configFolder.empty() || programFileName.empty() || programFileName == "." ||
      programFileName == ".." || programFileName.find(kPathSep) != std::string::npos) {
    return {};
  }
  return configFolder + kPathSepStr + "ZANT" + kPathSepStr + programFileName + kPathSepStr +
         kPreferencesFileName;
}

}  // namespace zant
