#pragma once
// Settings held in memory between the settings file and the windows.

#include <cstdint>
#include <optional>
#include <string>

namespace zant {

enum class Product { None, VDX, FV };

enum class WindowState { Normal, Maximized, Minimized };

// The main window's geometry in twips, as the settings file carries it. The
// reader fills it; the main window applies it when it lays itself out and
// keeps it current while it runs, so the writer always sees the real window.
struct WindowGeometry {
  double width = 14685;
  double height = 10095;
  std::optional<double> top;
  std::optional<double> left;
  WindowState state = WindowState::Normal;
  double splitLeft = 3900;          // the splitter bar's left edge
  double rightWidth = 10305;        // the right pane's width
  double scaleHeight = 9405;        // inner height
  double scaleWidth = 14265;        // inner width
  std::optional<double> leftWidth;  // the left pane's width
};

struct Settings {
  std::string RootName = "ZANT Help Content";
  std::string MainPage;
  std::int16_t HelpFileCount = 0;
  std::string ManualName;
  Product ChosenProduct = Product::None;
  std::int16_t SavedLeftWidth = 0;
  std::int16_t SavedSplitterLeft = 0;
  bool DefaultsWritten = false;
  bool KeepRootName = false;
};

inline constexpr const char* kDefaultRootName = "ZANT Help Content";

}  // namespace zant
