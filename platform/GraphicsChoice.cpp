/*
 * Turns environment text and the system's list of render nodes into one choice between OpenGL and
 * software drawing. ReadGraphicsFacts does the reading, and ChooseRendering works only on the
 * facts it is handed, so a combination can be tried without having such a machine. Its tests stand
 * in order of precedence and the first that applies returns, so moving one changes the outcome.
 */
#include "platform/GraphicsChoice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/AsciiText.h"

namespace zant {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Case is ignored, so "NO" and "False" count as not set; other text, even "off", counts as set.
bool IsSet(const std::string& flag) {
  const std::string f = ToLowerAscii(flag);
  return !f.empty() && f != "0" && f != "false" && f != "no";
}

}  // namespace

std::string FirstPlatform(const std::string& platform) {
  return ToLowerAscii(platform.substr(0, platform.find_first_of(":;")));
}

bool IsHeadlessPlatform(const std::string& name) {
  return name == "offscreen" || name == "minimal";
}

Rendering ChooseRendering(const GraphicsFacts& facts) {
  const std::string forced = ToLowerAscii(facts.forced);
  if (forced == "on") return Rendering::OpenGL;
  if (forced == "off") return Rendering::Software;

  const std::string platform = FirstPlatform(facts.platform);
  if (IsHeadlessPlatform(platform) || platform == "vnc" || platform == "linuxfb")
    return Rendering::Software;
  // A named platform such as "xcb" passes here even without a display variable; only an empty name
  // needs one.
  if (platform.empty() && !facts.displayGiven) return Rendering::Software;

  const std::string gallium = ToLowerAscii(facts.galliumDriver);
  if (IsSet(facts.libglSoftware) || gallium == "llvmpipe" || gallium == "softpipe" ||
      gallium == "swr" || ToLowerAscii(facts.qtOpenGL) == "software") {
    return Rendering::Software;
  }

  // One driver other than vgem is enough: {"vgem", "i915"} gives OpenGL, while an empty list gives
  // software.
  const bool gpu = std::any_of(facts.gpus.begin(), facts.gpus.end(),
                               [](const std::string& driver) { return driver != "vgem"; });
  return gpu ? Rendering::OpenGL : Rendering::Software;
}

GraphicsFacts ReadGraphicsFacts() {
  GraphicsFacts facts;
  facts.forced = Env(kGlSwitchVariable);
  facts.platform = Env("QT_QPA_PLATFORM");
  facts.displayGiven = !Env("DISPLAY").empty() || !Env("WAYLAND_DISPLAY").empty();
  facts.libglSoftware = Env("LIBGL_ALWAYS_SOFTWARE");
  facts.galliumDriver = Env("GALLIUM_DRIVER");
  facts.qtOpenGL = Env("QT_OPENGL");

  namespace fs = std::filesystem;
  std::error_code ec;
  // The error code keeps a missing folder from throwing: the loop is then not entered and gpus
  // stays empty.
  for (fs::directory_iterator it("/sys/class/drm", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind("renderD", 0) != 0) continue;
    std::error_code linkError;
    const fs::path driver = fs::read_symlink(it->path() / "device" / "driver", linkError);
    // A node whose driver link cannot be read is still listed, and as "unknown" it counts as a GPU
    // in ChooseRendering.
    facts.gpus.push_back(linkError ? std::string("unknown") : driver.filename().string());
  }
  return facts;
}

}  // namespace zant
