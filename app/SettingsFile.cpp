/*
 * Turns the settings records into "KEY=value" text and back. Reading goes line by line:
 * ApplySettingLines drops comments and stops at the first empty line, then ApplySetting matches
 * the key and converts the value, leaving a field alone when its value does not convert. Writing
 * has two forms, one for a default file and one for the current records, and both share the key
 * constants, the Line helpers and Ending. SettingsRecords holds references, so a field changed
 * here changes in the caller's own records.
 */
#include "app/SettingsFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "app/CommandLine.h"
#include "app/DefaultGeometry.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/ProgramInfo.h"

namespace zant {

namespace {

constexpr const char* kCommentLines[] = {
    "#ZANT Help Ini File",
    "#Do not erase this file, if you do then this, along with your help system will have to be "
    "rebuilt",
    "#Please Do not adjust this file yourself",
    "#If the system detects this file has been tampered with then it will be forced to rebuild "
    "everything",
};
// The settings file's keys, one name for the reader and both writers.
constexpr std::string_view kKeyMainPage = "MAINPAGE";
constexpr std::string_view kKeyNavRootName = "NAVROOTNAME";
constexpr std::string_view kKeyNumHelpFiles = "NUMHELPFILES";
constexpr std::string_view kKeyManualName = "MANUALNAME";
constexpr std::string_view kKeyFontRed = "FONTRED";
constexpr std::string_view kKeyFontGreen = "FONTGREEN";
constexpr std::string_view kKeyFontBlue = "FONTBLUE";
constexpr std::string_view kKeyBackRed = "BACKRED";
constexpr std::string_view kKeyBackGreen = "BACKGREEN";
constexpr std::string_view kKeyBackBlue = "BACKBLUE";
constexpr std::string_view kKeyWidth = "WIDTH";
constexpr std::string_view kKeyHeight = "HEIGHT";
constexpr std::string_view kKeyTop = "TOP";
constexpr std::string_view kKeyLeft = "LEFT";
constexpr std::string_view kKeyWinState = "WINSTATE";
constexpr std::string_view kKeySplit = "SPLIT";
constexpr std::string_view kKeyRight = "RIGHT";
constexpr std::string_view kKeyScaleH = "SCALEH";
constexpr std::string_view kKeyScaleW = "SCALEW";
constexpr std::string_view kKeyLeftSide = "LEFTSIDE";
constexpr std::string_view kKeyProduct = "PRODUCT";

// ApplySettingLines stops at the first empty line, so a setting written after this block would not
// be read back.
constexpr int kTrailingEmptyLines = 17;
constexpr const char* kBuiltOn = "#File Built on ";

void Line(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

// One "KEY=value" line.
void Line(std::string& out, std::string_view key, std::string_view value) {
  // Nothing is escaped: a line break inside a value would end the setting early and start a new
  // line in the file.
  out += key;
  out += '=';
  Line(out, value);
}

// Sixteen characters hold any 32-bit int, whose longest text is the 11 characters of -2147483648.
std::string IntText(int value) {
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, ec == std::errc() ? end : buf);
}

// Must come last in both writers, because its empty lines end the part that is read.
void Ending(std::string& out, const std::string& builtOn) {
  for (int i = 0; i < kTrailingEmptyLines; ++i) Line(out, "");
  Line(out, kBuiltOn + builtOn);
}

// The 16-bit parse runs before the clamp, so "300" gives 255 and "-5" gives 0, but "40000" gives
// nullopt and the colour keeps its old value.
std::optional<std::int16_t> ParseColour(const std::string& value) {
  std::optional<std::int16_t> v = ParseSettingInt(value);
  if (!v) return std::nullopt;
  if (*v < 0) return std::int16_t{0};
  if (*v > 255) return std::int16_t{255};
  return v;
}

// Applies one "KEY=value" line; lines without "=" and unknown keys do nothing.
void ApplySetting(const SettingsRecords& records, const std::string& line) {
  // The split is at the first '=', so a value may hold more of them: "MAINPAGE=C:\a=b.htm" gives
  // "C:\a=b.htm". Keys are compared exactly, with case and spaces counting, and a repeated key
  // overwrites the earlier value.
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string key = line.substr(0, eq);
  const std::string value = line.substr(eq + 1);
  Settings& s = records.settings;
  WindowGeometry& w = records.window;
  PageColours& c = records.options.colours;

  // A number (plain or optional); a value that is none leaves it as it is.
  auto number = [&](auto& target) {
    if (auto v = ParseSettingNumber(value)) target = *v;
  };
  auto colour = [&](std::int16_t& target) {
    if (auto v = ParseColour(value)) target = *v;
  };
  // The number and its 16-bit copy are applied together or not at all.
  auto numberWithCopy = [&](auto& target, std::int16_t& copy) {
    // "3900.5" stores 3900.5 and the copy 3900, while "40000" changes neither, since it does not
    // fit the 16-bit copy.
    auto v = ParseSettingNumber(value);
    auto i = ParseSettingInt(value);
    if (v && i) {
      target = *v;
      copy = *i;
    }
  };

  if (key == kKeyMainPage) {
    s.MainPage = value;
  } else if (key == kKeyNavRootName) {
    s.RootName = value;
  } else if (key == kKeyNumHelpFiles) {
    if (auto v = ParseSettingInt(value)) s.HelpFileCount = *v;
  } else if (key == kKeyManualName) {
    s.ManualName = value;
  } else if (key == kKeyFontRed) {
    colour(c.FontRed);
  } else if (key == kKeyFontGreen) {
    colour(c.FontGreen);
  } else if (key == kKeyFontBlue) {
    colour(c.FontBlue);
  } else if (key == kKeyBackRed) {
    colour(c.BackRed);
  } else if (key == kKeyBackGreen) {
    colour(c.BackGreen);
  } else if (key == kKeyBackBlue) {
    colour(c.BackBlue);
  } else if (key == kKeyWidth) {
    number(w.width);
  } else if (key == kKeyHeight) {
    number(w.height);
  } else if (key == kKeyTop) {
    number(w.top);
  } else if (key == kKeyLeft) {
    number(w.left);
  } else if (key == kKeyWinState) {
    // Any other text leaves the state as it was; there is no value for a minimised window.
    if (value == "NOR") w.state = WindowState::Normal;
    if (value == "MAX") w.state = WindowState::Maximized;
  } else if (key == kKeySplit) {
    numberWithCopy(w.splitLeft, s.SavedSplitterLeft);
  } else if (key == kKeyRight) {
    number(w.rightWidth);
  } else if (key == kKeyScaleH) {
    number(w.scaleHeight);
  } else if (key == kKeyScaleW) {
    number(w.scaleWidth);
  } else if (key == kKeyLeftSide) {
    numberWithCopy(w.leftWidth, s.SavedLeftWidth);
  } else if (key == kKeyProduct) {
    if (value == "VDX") s.ChosenProduct = Product::VDX;
    if (value == "FV") s.ChosenProduct = Product::FV;
  }
}

}  // namespace

std::optional<double> ParseSettingNumber(const std::string& value) {
  double v = 0;
  const char* first = value.data();
  const char* last = first + value.size();
  auto [end, ec] = std::from_chars(first, last, v);
  // The whole text must be consumed, so "12px", " 12" and an empty value all fail. from_chars also
  // accepts "inf" and "nan", which the isfinite test turns away.
  if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
  // Checked before the cast below, because converting a double outside the float range is
  // undefined behaviour.
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  // Geometry numbers are single precision.
  return static_cast<double>(static_cast<float>(v));
}

// Parses as a double first, so a fraction or an exponent is accepted: "1e3" gives 1000 and "2.5"
// gives 2.
std::optional<std::int16_t> ParseSettingInt(const std::string& value) {
  double v = 0;
  const char* first = value.data();
  const char* last = first + value.size();
  auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);  // to the nearest, halves to even
  // The range is tested after rounding: "32767.4" passes as 32767, but "32767.5" rounds to 32768
  // and is refused.
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}

// The cast to float makes to_chars give the shortest text that reads back as the same float, so
// 0.1f comes out as "0.1" and not as the longer digits of its double value.
std::string FormatSettingNumber(double value) {
  char buf[48];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
  return std::string(buf, ec == std::errc() ? end : buf);
}

Product ProductForProgramName(const std::string& programFileName) {
  const std::string name = ToLowerAscii(programFileName);
  if (name == "zanthelpfv") return Product::FV;
  if (name == "zanthelpvdx" || name == "zanthelp") return Product::VDX;
  return Product::None;
}

std::string DefaultSettingsText(const Settings& settings, const std::string& programFileName,
                                const std::string& builtOn) {
  std::string out;
  for (const char* c : kCommentLines) Line(out, c);
  // The current root name survives into a default file only while KeepRootName is set.
  Line(out, kKeyNavRootName, settings.KeepRootName ? settings.RootName : kDefaultRootName);
  // Main page, page count, window place and left pane width have no entry here, so reading a
  // default file leaves those fields as they are in memory.
  const std::pair<std::string_view, const char*> kDefaults[] = {
      {kKeyFontRed, "0"},     {kKeyFontGreen, "0"},  {kKeyFontBlue, "0"},  {kKeyBackRed, "255"},
      {kKeyBackGreen, "255"}, {kKeyBackBlue, "255"}, {kKeyWidth, "14385"}, {kKeyHeight, "10275"},
      {kKeyWinState, "NOR"},  {kKeySplit, "3900"},   {kKeyRight, "10305"}, {kKeyScaleH, "9405"},
      {kKeyScaleW, "14265"}};
  for (const auto& [key, value] : kDefaults) Line(out, key, value);
  Line(out, "#Debug");
  switch (ProductForProgramName(programFileName)) {
    case Product::FV:
      Line(out, kKeyProduct, "FV");
      break;
    case Product::VDX:
      Line(out, kKeyProduct, "VDX");
      break;
    case Product::None:
      break;
  }
  Ending(out, builtOn);
  return out;
}

bool WriteDefaultSettings(const SettingsRecords& records, const std::string& programFileName,
                          const std::string& settingsFile, std::string& reason) {
  // Set before the write and whatever its result; ReadSettings clears it again.
  records.settings.DefaultsWritten = true;
  SetFileNormalNoOp(settingsFile);
  const bool written = WriteFileWhole(
      settingsFile, DefaultSettingsText(records.settings, programFileName, GeneralDateTimeNow()),
      reason);
  // A program name that picks no product keeps the product chosen before.
  if (Product p = ProductForProgramName(programFileName); p != Product::None) {
    records.settings.ChosenProduct = p;
  }
  records.options.colours = PageColours{};
  // The size applied differs from the one written to the file.
  records.window = WithDefaultSize(records.window, kNewSettingsSize);
  return written;
}

void ApplySettingLines(const SettingsRecords& records, Host& host,
                       const std::vector<std::string>& lines) {
  int kept = 0;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    if (line[0] == '#') continue;
    // Counts each line that is neither empty nor a comment, even one with an unknown key or no
    // '='. The 101st is still applied and the 102nd ends the loop.
    if (++kept > kMaxSettingLines) break;
    ApplySetting(records, line);
    // The host gets its turn after each line, so anything it runs here would see records with only
    // part of the file applied.
    host.DoEvents();
  }
}

void ReadSettings(const SettingsRecords& records, const std::string& settingsFile, Host& host) {
  records.settings.DefaultsWritten = false;
  SetFileNormalNoOp(settingsFile);
  std::vector<std::string> lines;
  // When the file cannot be read the records keep their values, but DefaultsWritten is already
  // cleared.
  if (!ReadTextLines(settingsFile, lines)) return;
  ApplySettingLines(records, host, lines);
}

std::string SavedSettingsText(const SettingsRecords& records, const std::string& builtOn) {
  Settings& s = records.settings;
  const PageColours& c = records.options.colours;
  const WindowGeometry& w = records.window;
  // This changes the caller's settings as well as the text: "-f C:\a.htm" becomes "C:\a.htm" in
  // memory too.
  if (StartsWith(s.MainPage, "-f")) s.MainPage = StripFileSwitch(s.MainPage);

  std::string out;
  for (const char* l : kCommentLines) Line(out, l);
  Line(out, kKeyMainPage, s.MainPage);
  // The name comes from the options dialog's field, not from settings.RootName, so the field must
  // hold the current name before a save.
  Line(out, kKeyNavRootName, records.options.RootNameField);
  Line(out, kKeyNumHelpFiles, IntText(s.HelpFileCount));
  Line(out, kKeyFontRed, IntText(c.FontRed));
  Line(out, kKeyFontGreen, IntText(c.FontGreen));
  Line(out, kKeyFontBlue, IntText(c.FontBlue));
  Line(out, kKeyBackRed, IntText(c.BackRed));
  Line(out, kKeyBackGreen, IntText(c.BackGreen));
  Line(out, kKeyBackBlue, IntText(c.BackBlue));
  // What is written depends on the window state, and a key left out keeps its in-memory value on
  // the next read. A minimised window writes the new-file size of 14685 x 10095 and no WINSTATE,
  // and a maximised one writes no sizes at all.
  switch (w.state) {
    case WindowState::Minimized:
      Line(out, kKeyWidth, FormatSettingNumber(kNewSettingsSize.width));
      Line(out, kKeyHeight, FormatSettingNumber(kNewSettingsSize.height));
      break;
    case WindowState::Maximized:
      Line(out, kKeyWinState, "MAX");
      break;
    case WindowState::Normal:
      Line(out, kKeyWidth, FormatSettingNumber(w.width));
      Line(out, kKeyHeight, FormatSettingNumber(w.height));
      // An unset place is written as 0, so after a read it is a set value of 0 and no longer
      // empty.
      Line(out, kKeyTop, FormatSettingNumber(w.top.value_or(0)));
      Line(out, kKeyLeft, FormatSettingNumber(w.left.value_or(0)));
      Line(out, kKeySplit, FormatSettingNumber(w.splitLeft));
      Line(out, kKeyRight, FormatSettingNumber(w.rightWidth));
      Line(out, kKeyScaleH, FormatSettingNumber(w.scaleHeight));
      Line(out, kKeyScaleW, FormatSettingNumber(w.scaleWidth));
      Line(out, kKeyLeftSide, FormatSettingNumber(w.leftWidth.value_or(0)));
      Line(out, kKeyWinState, "NOR");
      break;
  }
  // Product::None writes no PRODUCT line, which leaves the product alone on the next read.
  if (s.ChosenProduct == Product::VDX) Line(out, kKeyProduct, "VDX");
  if (s.ChosenProduct == Product::FV) Line(out, kKeyProduct, "FV");
  Ending(out, builtOn);
  return out;
}

bool SaveSettings(const SettingsRecords& records, const std::string& settingsFile,
                  std::string& reason) {
  SetFileNormalNoOp(settingsFile);
  // The text is built before the write starts, so a cleaned MainPage stays in the settings even
  // when the write fails. The result is held because the hidden step below runs in both cases.
  const bool written =
      WriteFileWhole(settingsFile, SavedSettingsText(records, GeneralDateTimeNow()), reason);
  SetFileHiddenNoOp(settingsFile);
  return written;
}

// For callers that need only success or failure; the system's reason is dropped.
bool SaveSettings(const SettingsRecords& records, const std::string& settingsFile) {
  std::string reason;
  return SaveSettings(records, settingsFile, reason);
}

}  // namespace zant
