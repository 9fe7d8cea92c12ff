// The start-up's choice between OpenGL and software rendering, and the web
// engine's flags it leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFlags.h"
#include "platform/GraphicsChoice.h"

namespace zant {
namespace {

// A desktop with a GPU: X11 display, an Intel render node.
GraphicsFacts Desktop() {
  // The fields not set here keep their defaults, so each case states just what differs from this
  // desktop.
  GraphicsFacts f;
  f.displayGiven = true;
  f.gpus = {"i915"};
  return f;
}

// The unchanged desktop gives OpenGL, so a Software result in the table comes from the change its
// row makes.
TEST(GraphicsChoice, SoftwareWhereOnlyARasteriserOrNoScreenIsThere) {
  struct Case {
    const char* name;
    GraphicsFacts facts;
    Rendering expected;
  };
  // Works on its own copy of the desktop, so no row's change reaches another row.
  auto with = [](auto change) {
    GraphicsFacts f = Desktop();
    change(f);
    return f;
  };
  const std::vector<Case> cases = {
      {"desktop with a GPU", Desktop(), Rendering::OpenGL},
      {"wayland only", with([](GraphicsFacts& f) { f.platform = "wayland"; }), Rendering::OpenGL},
      {"virtual machine with virtio_gpu", with([](GraphicsFacts& f) { f.gpus = {"virtio_gpu"}; }),
       Rendering::OpenGL},
      {"no render node", with([](GraphicsFacts& f) { f.gpus.clear(); }), Rendering::Software},
      {"only the virtual GEM node", with([](GraphicsFacts& f) { f.gpus = {"vgem"}; }),
       Rendering::Software},
      {"vgem beside a GPU", with([](GraphicsFacts& f) {
         // One real GPU is enough, even when the virtual node is listed before it.
         f.gpus = {"vgem", "amdgpu"};
       }),
       Rendering::OpenGL},
      {"offscreen with arguments",
       with([](GraphicsFacts& f) { f.platform = "offscreen:fontengine=freetype"; }),
       Rendering::Software},
      {"minimal", with([](GraphicsFacts& f) { f.platform = "Minimal"; }), Rendering::Software},
      {"vnc first in a list", with([](GraphicsFacts& f) { f.platform = "vnc;xcb"; }),
       Rendering::Software},
      {"no display at all", with([](GraphicsFacts& f) {
         // The GPU stays in the list, so it is the lack of a screen that leads to Software here.
         f.displayGiven = false;
         f.platform.clear();
       }),
       Rendering::Software},
      {"LIBGL_ALWAYS_SOFTWARE=1", with([](GraphicsFacts& f) { f.libglSoftware = "1"; }),
       Rendering::Software},
      {"LIBGL_ALWAYS_SOFTWARE=0", with([](GraphicsFacts& f) { f.libglSoftware = "0"; }),
       Rendering::OpenGL},
      {"llvmpipe asked for", with([](GraphicsFacts& f) { f.galliumDriver = "llvmpipe"; }),
       Rendering::Software},
      {"softpipe asked for", with([](GraphicsFacts& f) { f.galliumDriver = "softpipe"; }),
       Rendering::Software},
      {"a GPU's gallium driver", with([](GraphicsFacts& f) { f.galliumDriver = "radeonsi"; }),
       Rendering::OpenGL},
      {"QT_OPENGL=software", with([](GraphicsFacts& f) { f.qtOpenGL = "software"; }),
       Rendering::Software},
      {"forced off on a GPU", with([](GraphicsFacts& f) { f.forced = "off"; }),
       Rendering::Software},
      {"forced ON offscreen without a GPU", with([](GraphicsFacts& f) {
         // Forcing outranks both reasons for Software set below, the headless platform and the
         // empty GPU list, and its case does not matter.
         f.forced = "ON";
         f.platform = "offscreen";
         f.gpus.clear();
       }),
       Rendering::OpenGL},
      {"an unknown forcing word is no forcing", with([](GraphicsFacts& f) {
         // The GPU list is emptied because on the plain desktop the result would be OpenGL either
         // way, and a wrongly accepted "yes" would not show.
         f.forced = "yes";
         f.gpus.clear();
       }),
       Rendering::Software},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseRendering(c.facts), c.expected) << c.name;
  }
}

TEST(GraphicsChoice, ThePlatformIsTheFirstOfTheListWithoutItsOptions) {
  struct Case {
    std::string given, first;
    bool headless;
  };
  // What follows the first ';' and the first entry's ':' options is dropped, and the name is put
  // in lower case: "wayland:x;offscreen" gives "wayland". An empty first entry stays empty, so
  // ";offscreen" does not count as headless.
  const std::vector<Case> cases = {
      {"offscreen", "offscreen", true},
      {"offscreen:fontengine=freetype", "offscreen", true},
      {"Minimal", "minimal", true},
      {"offscreen;xcb", "offscreen", true},
      {"xcb;offscreen", "xcb", false},
      {"wayland:x;offscreen", "wayland", false},
      {"vnc", "vnc", false},  // no GPU, but a person can see it
      {";offscreen", "", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstPlatform(c.given), c.first) << c.given;
    // IsHeadlessPlatform is given the name FirstPlatform has already reduced. It says no to "vnc",
    // while ChooseRendering above picks Software for "vnc;xcb", so the two answers must not be
    // taken for one another.
    EXPECT_EQ(IsHeadlessPlatform(FirstPlatform(c.given)), c.headless) << c.given;
  }
}

// The user's text comes first and unchanged but for a trailing blank, then the logging flag, then
// the GPU flag, with one blank between them. So "--no-sandbox " with software rendering becomes
// "--no-sandbox --disable-gpu".
TEST(EngineFlags, AddsQuietLoggingAndNoGpuOnlyWhereTheUserSaidNothing) {
  struct Case {
    std::string user;
    bool quiet;
    bool software;
    std::string expected;
  };
  // A user's own --log-level or --enable-logging, with or without a value, holds back the quiet
  // flag, and a --disable-gpu already given is not added twice. Flags must match by their whole
  // name, up to '=' or the end.
  const std::vector<Case> cases = {
      {"", true, true, "--log-level=3 --disable-gpu"},
      {"", true, false, "--log-level=3"},
      {"", false, false, ""},
      {"--no-sandbox", true, false, "--no-sandbox --log-level=3"},
      {"--no-sandbox ", false, true, "--no-sandbox --disable-gpu"},
      {"--log-level=0", true, false, "--log-level=0"},
      {"--enable-logging --v=1", true, false, "--enable-logging --v=1"},
      {"--enable-logging=stderr", true, false, "--enable-logging=stderr"},
      {"--disable-gpu --no-sandbox", true, true, "--disable-gpu --no-sandbox --log-level=3"},
      // Flags that only begin like ours are other flags.
      {"--disable-gpu-compositing", false, true, "--disable-gpu-compositing --disable-gpu"},
      {"--log-levels=x", true, false, "--log-levels=x --log-level=3"},
  };
  for (const Case& c : cases) {
    // The quotes around the user's text make a trailing blank visible when a case fails.
    EXPECT_EQ(EngineFlags(c.user, c.quiet, c.software), c.expected)
        << "'" << c.user << "' quiet " << c.quiet << " software " << c.software;
  }
}

}  // namespace
}  // namespace zant
