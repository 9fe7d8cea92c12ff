#pragma once
// Whether the windows and the web engine draw with OpenGL or in software,
// decided once at start-up before the application object exists.
//
// Where the only OpenGL on offer is a software rasteriser (Mesa's llvmpipe or
// softpipe), OpenGL costs more than it gives: the shared context compiles its
// shaders on the processor at every start, each window is composited through
// it, and the web engine's pages paint more slowly than with its own software
// compositing. So OpenGL is used only where a GPU can be there.

#include <string>
#include <vector>

namespace zant {

enum class Rendering { OpenGL, Software };

// The environment variable that forces the choice: "on" (OpenGL) or "off"
// (software); any other value leaves it to the detection.
inline constexpr const char* kGlSwitchVariable = "ZANT_GL";

// What the choice looks at. Everything is read without opening a display or
// loading a GL driver, so reading it costs well under a millisecond.
struct GraphicsFacts {
  std::string forced;             // ZANT_GL
  std::string platform;           // QT_QPA_PLATFORM as given ("" when unset)
  bool displayGiven = false;      // DISPLAY or WAYLAND_DISPLAY set
  std::string libglSoftware;      // LIBGL_ALWAYS_SOFTWARE
  std::string galliumDriver;      // GALLIUM_DRIVER
  std::string qtOpenGL;           // QT_OPENGL
  std::vector<std::string> gpus;  // kernel driver of each GPU render node (/dev/dri/renderD*)
};

// The first platform a QT_QPA_PLATFORM value names, in lower case: Qt
// tries the platforms of a list separated by ";" in turn, and a platform's
// options follow its name after ":". "offscreen:fontengine=freetype" and
// "xcb;wayland" give "offscreen" and "xcb".
std::string FirstPlatform(const std::string& platform);

// Whether a platform (as FirstPlatform gives it) shows windows nowhere a
// person can see them: offscreen or minimal.
bool IsHeadlessPlatform(const std::string& name);

// The choice, in this order:
// 1. ZANT_GL=on or ZANT_GL=off decides.
// 2. A platform that shows nothing on a GPU (offscreen, minimal, vnc,
//    linuxfb, or no display given at all, which runs offscreen): software.
// 3. Mesa or Qt told to rasterise in software (LIBGL_ALWAYS_SOFTWARE set and
//    not 0, GALLIUM_DRIVER llvmpipe, softpipe or swr, QT_OPENGL=software):
//    software.
// 4. No render node of a GPU driver: software. Without one Mesa can only
//    rasterise on the processor: containers, servers, virtual machines with
//    a plain frame buffer (qxl, cirrus, bochs, simpledrm have no render
//    node), and "vgem", a virtual node that renders nothing, does not count.
//    A virtual machine's virtio_gpu or vmwgfx node counts: with 3D enabled
//    on the host it is accelerated.
// 5. Otherwise OpenGL.
// Not detected: an X server without GPU access on a machine that has one
// (Xvfb, a VNC server); ZANT_GL=off covers it.
Rendering ChooseRendering(const GraphicsFacts& facts);

// The facts of this process: its environment and /sys/class/drm.
GraphicsFacts ReadGraphicsFacts();

}  // namespace zant
