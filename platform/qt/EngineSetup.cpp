#include "platform/qt/EngineSetup.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "platform/EngineFlags.h"

namespace zant::qt {

namespace {
void SetUnlessGiven(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}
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
  SetUnlessGiven("QT_XCB_GL_INTEGRATION", "none");
  SetUnlessGiven("QT_QPA_OFFSCREEN_NO_GLX", "1");
}

void SetEngineFlags(bool quiet, bool software) {
  const std::string user = qEnvironmentVariable(kEngineFlagsVariable).toStdString();
  const std::string flags = EngineFlags(user, quiet, software);
  if (flags != user) qputenv(kEngineFlagsVariable, QByteArray::fromStdString(flags));
}

}  // namespace zant::qt
