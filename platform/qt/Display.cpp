#include "platform/qt/Display.h"

#include <QGuiApplication>
#include <cstdlib>

namespace zant::qt {

namespace {
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}
}  // namespace

bool NoDisplayGiven() {
  return !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM");
}

bool UseOffscreenWithoutDisplay() {
  if (!NoDisplayGiven()) return false;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}

bool HeadlessPlatformChosen() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  const QString name = platform.left(platform.indexOf(QLatin1Char(':')));
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

bool WindowPlacesKnown() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool RunningWithoutScreen() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

}  // namespace zant::qt
