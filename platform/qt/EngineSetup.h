#pragma once
// What the program sets up for the windows and the web engine before the
// application object exists: how they draw, what the engine logs.

#include <string>
#include <vector>

#include "platform/GraphicsChoice.h"

namespace zant::qt {

// OpenGL: one OpenGL context shared by the windows and the web engine.
// Software: Qt Quick (behind the web view) draws in software, the engine
// composites its pages in software, and Qt's platform plugins are told to
// offer no OpenGL at all, so the context the engine's library would create
// with the application fails at once instead of loading a GL driver (a
// variable the user set is left alone).
void PrepareRendering(Rendering rendering);

// True when PrepareRendering chose software: the web views draw without
// OpenGL (Qt Quick's software scene graph).
bool DrawsInSoftware();

// The variables PrepareRendering set for the platform plugin, taken away
// again once the application object has read them, so the programs the
// viewer starts (an editor, the desktop's browser) do not inherit them.
void ForgetRenderingVariables();

// The engine's flags with what EngineFlags adds: quiet, the engine logs fatal
// errors only; software, it uses no GPU. Where the user set
// QTWEBENGINE_CHROMIUM_FLAGS, the engine reads only that variable, so the
// additions go there and nothing is returned; otherwise they are returned,
// to be given to the application object as arguments (the engine reads them
// there), which keeps them out of the environment other programs inherit.
std::vector<std::string> EngineArguments(bool quiet, bool software);

}  // namespace zant::qt
