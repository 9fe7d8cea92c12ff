// Test entry for GUI suites: one QApplication for the process, then GoogleTest.
// The suites always run offscreen; the registration sets the same variables,
// and setting them here as well keeps test listing working without a display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>

#include "platform/GraphicsChoice.h"
#include "platform/qt/EngineSetup.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  // Drawn as the program draws on the same platform.
  zant::qt::PrepareRendering(zant::ChooseRendering(zant::ReadGraphicsFacts()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
