#pragma once
// What the program sets up for the windows and the web engine before the
// application object exists: how they draw, what the engine logs.

#include "platform/GraphicsChoice.h"

namespace zant::qt {

// OpenGL: one OpenGL context shared by the windows and the web engine.
// Software: Qt Quick (behind the web view) draws in software, the engine
// composites its pages in software, and Qt's platform plugins are told to
// offer no OpenGL at all, so the context the engine's library would create
// with the application fails at once instead of loading a GL driver (a
// variable the user set is left alone).
void PrepareRendering(Rendering rendering);

// Sets the engine's flags (QTWEBENGINE_CHROMIUM_FLAGS) from the user's with
// what EngineFlags adds: quiet, the engine logs fatal errors only; software,
// it uses no GPU.
void SetEngineFlags(bool quiet, bool software);

}  // namespace zant::qt
