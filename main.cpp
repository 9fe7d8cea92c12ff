// zanthelp: the help viewer's entry.
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/RunState.h"
#include "app/Startup.h"
#include "app/ui/SplashWindow.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramInfo.h"
#include "platform/qt/Display.h"
#include "platform/qt/Icons.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSplash.h"
#include "viewer/ui/MainWindow.h"

namespace {

// The command-line text: the arguments after the program name, joined by
// single blanks.
std::string CommandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Without any display the program runs on the offscreen platform, and the
  // host writes its messages to standard error instead of waiting for a
  // person to answer them.
  zant::qt::UseOffscreenWithoutDisplay();
  // The web engine's sandbox cannot run for the root user; without this the
  // engine ends the program at the first page it shows.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(zant::kProgramTitle));
  // Ties the windows to the installed desktop entry (its name and icon in
  // the dock, on Wayland too) and gives every window the theme's icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zanthelp"));
  QApplication::setWindowIcon(zant::WindowIcon());
  QApplication::setQuitOnLastWindowClosed(false);

  zant::RunState state;
  state.program = zant::CurrentProgramInfo(argc > 0 ? argv[0] : "");
  state.flags.CommandLine = CommandLineText(argc, argv);

  zant::qt::QtHost host;
  zant::ui::SplashWindow splashWindow;
  zant::qt::QtSplash splash(host.WithoutScreen());
  splash.SetSplash(&splashWindow);
  zant::InstanceLock lock;

  // A second instance and an illegal argument end the program in here,
  // before any window or the web engine is created.
  const zant::FirstInstanceAction action = zant::RunEntryChecks(state, host, lock);

  // "-rebuild" ends the program in here; a normal start returns with the
  // main window shown.
  zant::ui::MainWindow window(state, host, splash);
  zant::RunFirstInstance(state, host, splash, window.Ports(), action);
  return app.exec();
}
