// Test entry for GUI suites: one QApplication for the process, then GoogleTest.
// The suites always run offscreen. The registration sets the platform too,
// and setting it here as well keeps test listing working without a display;
// the engine's sandbox (off as root) is set here only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>

#include "platform/GraphicsChoice.h"
#include "platform/qt/EngineSetup.h"

int main(int argc, char** argv) {
#ifdef ZANT_TEST_PLATFORM
  // A suite of its own screen (and scale).
  setenv("QT_QPA_PLATFORM", ZANT_TEST_PLATFORM, 1);
#ifdef ZANT_TEST_SCALE_FACTOR
  setenv("QT_SCALE_FACTOR", ZANT_TEST_SCALE_FACTOR, 1);
#else
  unsetenv("QT_SCALE_FACTOR");
#endif
#endif
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  // Drawn as the program draws on the same platform.
  zant::qt::PrepareRendering(zant::ChooseRendering(zant::ReadGraphicsFacts()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
