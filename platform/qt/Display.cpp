/*
 * Tells whether windows can be seen or placed, from the environment before the application object
 * exists and from Qt's platform name afterwards.
 */
#include "platform/qt/Display.h"

#include <QGuiApplication>
#include <cstdlib>

#include "platform/GraphicsChoice.h"

namespace zant::qt {

namespace {
// A variable set to an empty string counts as not set.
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
  // From here on NoDisplayGiven is false, so a second call returns false.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}

bool HeadlessPlatformChosen() {
  return IsHeadlessPlatform(FirstPlatform(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString()));
}

bool WindowPlacesKnown() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool RunningWithoutScreen() {
  return IsHeadlessPlatform(FirstPlatform(QGuiApplication::platformName().toStdString()));
}

}  // namespace zant::qt
