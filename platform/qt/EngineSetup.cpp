#include "platform/qt/EngineSetup.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <iterator>
#include <sstream>

#include "platform/EngineFlags.h"

namespace zant::qt {

namespace {

constexpr const char* kRenderingVariables[] = {"QT_XCB_GL_INTEGRATION", "QT_QPA_OFFSCREEN_NO_GLX"};
// Which of kRenderingVariables PrepareRendering set (and not the user).
bool renderingVariableSet[std::size(kRenderingVariables)] = {};

}  // namespace

void PrepareRendering(Rendering rendering) {
  if (rendering == Rendering::OpenGL) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return;
  }
  // The web view is a Qt Quick item; drawn in software it needs no GL
  // context, and the window around it stays a plain raster window.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // X11 (xcb) and the offscreen platform without their GLX support.
  const char* values[] = {"none", "1"};
  for (std::size_t i = 0; i < std::size(kRenderingVariables); ++i) {
    if (qEnvironmentVariableIsSet(kRenderingVariables[i])) continue;
    qputenv(kRenderingVariables[i], values[i]);
    renderingVariableSet[i] = true;
  }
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
