#pragma once
// The settings file "~ZANTOptions.ini": root name, main page, page count,
// page colours, the main window's geometry and the chosen product.

#include <optional>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "state/OptionsState.h"
#include "state/Settings.h"

namespace zant {

// The records the settings file carries: the settings in memory, the main
// window's geometry, and the options dialog's page colours and root-name
// field.
struct SettingsRecords {
  Settings& settings;
  WindowGeometry& window;
  OptionsState& options;
};

// At most this many setting lines (comments not counted) are read; the rest
// are skipped.
inline constexpr int kMaxSettingLines = 101;

// The product a program file name picks when the default file is written:
// "zanthelpfv" FV, "zanthelpvdx" and "zanthelp" VDX (case ignored); any other
// name none.
Product ProductForProgramName(const std::string& programFileName);

// The default file's text for the program file's name, its last line
// "#File Built on " + builtOn.
std::string DefaultSettingsText(const Settings& settings, const std::string& programFileName,
                                const std::string& builtOn);

// Writes the default file at settingsFile and applies the defaults to the
// records (colours, window size 14685 x 10095, splitter 3900, right pane
// 10305, scale 9405 x 14265); sets DefaultsWritten and, for one of the three
// program names, ChosenProduct. False, with the system's reason, when the
// file could not be written (the defaults are applied all the same).
[[nodiscard]] bool WriteDefaultSettings(const SettingsRecords& records,
                                        const std::string& programFileName,
                                        const std::string& settingsFile, std::string& reason);

// Applies every setting of the file in file order, up to the first empty
// line. A value that is not a number where one is expected, an integer
// outside 16 bits and a line without "=" are skipped; so are setting lines
// past the 101st. Colour values are clamped to 0..255. Clears DefaultsWritten.
void ReadSettings(const SettingsRecords& records, const std::string& settingsFile, Host& host);

// The same, over lines already in memory.
void ApplySettingLines(const SettingsRecords& records, Host& host,
                       const std::vector<std::string>& lines);

// The text SaveSettings writes, its last line "#File Built on " + builtOn.
// Cleans a MainPage that begins with "-f" (stored back into the settings).
std::string SavedSettingsText(const SettingsRecords& records, const std::string& builtOn);

// Rewrites the file at settingsFile from the records. False, with the
// system's reason, when it could not be written (the old file stays whole);
// the caller tells the user (TellFileNotWritten, or standard error where a
// box would stand in the way).
[[nodiscard]] bool SaveSettings(const SettingsRecords& records, const std::string& settingsFile,
                                std::string& reason);
[[nodiscard]] bool SaveSettings(const SettingsRecords& records, const std::string& settingsFile);

// Number conversions of the file, independent of the locale.
std::optional<std::int16_t> ParseSettingInt(const std::string& value);
std::optional<double> ParseSettingNumber(const std::string& value);
std::string FormatSettingNumber(double value);

}  // namespace zant
