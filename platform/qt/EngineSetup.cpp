#include "platform/qt/EngineSetup.h"

#include <QCoreApplication>
#include <iterator>
#include <sstream>

#include "platform/EngineFlags.h"

namespace zant::qt {

namespace {

constexpr const char* kRenderingVariables[] = {"QT_XCB_GL_INTEGRATION", "QT_QPA_OFFSCREEN_NO_GLX"};
// Which of kRenderingVariables PrepareRendering set (and not the user).
bool renderingVariableSet[std::size(kRenderingVariables)] = {};
// Qt Quick's own default is OpenGL.
bool drawsInSoftware = false;

}  // namespace

void PrepareRendering(Rendering rendering) {
  drawsInSoftware = rendering == Rendering::Software;
  // The application object makes the shared context the web engine asks for
  // when it starts, also in software, where making it fails at once (no GL
  // below, see next): the engine, loaded after the application object
  // exists, needs one to be there, failed or not, and takes a failed one as
  // "no OpenGL".
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (rendering == Rendering::OpenGL) return;
  // Qt Quick, behind the web view, is told by the engine module before its
  // first view (see EngineLoader.h).
  // X11 (xcb) and the offscreen platform without their GLX support.
  const char* values[] = {"none", "1"};
  for (std::size_t i = 0; i < std::size(kRenderingVariables); ++i) {
    if (qEnvironmentVariableIsSet(kRenderingVariables[i])) continue;
    qputenv(kRenderingVariables[i], values[i]);
    renderingVariableSet[i] = true;
  }
}

bool DrawsInSoftware() {
  return drawsInSoftware;
}

void ForgetRenderingVariables() {
  for (std::size_t i = 0; i < std::size(kRenderingVariables); ++i) {
    if (renderingVariableSet[i]) qunsetenv(kRenderingVariables[i]);
    renderingVariableSet[i] = false;
  }
}

std::vector<std::string> EngineArguments(bool quiet, bool software) {
  if (qEnvironmentVariableIsSet(kEngineFlagsVariable)) {
    const std::string user = qEnvironmentVariable(kEngineFlagsVariable).toStdString();
    const std::string flags = EngineFlags(user, quiet, software);
    if (flags != user) qputenv(kEngineFlagsVariable, QByteArray::fromStdString(flags));
    return {};
  }
  std::vector<std::string> arguments;
  std::istringstream words(EngineFlags({}, quiet, software));
  for (std::string word; words >> word;) arguments.push_back(word);
  return arguments;
}

}  // namespace zant::qt
