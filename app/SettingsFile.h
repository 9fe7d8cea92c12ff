#pragma once
// The settings file "~ZANTOptions.ini": root name, main page, page count,
// page colours, the main window's geometry and the chosen product.

#include <optional>
#include <string>

#include "app/RunState.h"
#include "platform/Host.h"

namespace zant {

// At most this many setting lines (comments not counted) are read; the rest
// are skipped.
inline constexpr int kMaxSettingLines = 101;

// The product a program file name picks when the default file is written:
// "zanthelpfv" FV, "zanthelpvdx" and "zanthelp" VDX (case ignored); any other
// name none.
Product ProductForProgramName(const std::string& programFileName);

// The default file's text, its last line "#File Built on " + builtOn.
std::string DefaultSettingsText(const RunState& state, const std::string& builtOn);

// Writes the default file and applies the defaults to the running windows
// (colours, window size 14685 x 10095, splitter 3900, right pane 10305,
// scale 9405 x 14265); sets DefaultsWritten and, for one of the three
// program names, ChosenProduct. False when the file could not be written.
bool WriteDefaultSettings(RunState& state);

// Applies every setting of the file in file order, up to the first empty
// line. A value that is not a number where one is expected, an integer
// outside 16 bits and a line without "=" are skipped; so are setting lines
// past the 101st. Colour values are clamped to 0..255. Clears DefaultsWritten.
void ReadSettings(RunState& state, Host& host);

// The same, over lines already in memory.
void ApplySettingLines(RunState& state, Host& host, const std::vector<std::string>& lines);

// The text SaveSettings writes, its last line "#File Built on " + builtOn.
// Cleans a MainPage that begins with "-f" (stored back into the state).
std::string SavedSettingsText(RunState& state, const std::string& builtOn);

// Rewrites the file from the current state. False when it could not be written.
bool SaveSettings(RunState& state);

// Number conversions of the file, independent of the locale.
std::optional<std::int16_t> ParseSettingInt(const std::string& value);
std::optional<double> ParseSettingNumber(const std::string& value);
std::string FormatSettingNumber(double value);

}  // namespace zant
