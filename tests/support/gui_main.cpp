// Test entry for GUI suites: one QApplication for the process, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
