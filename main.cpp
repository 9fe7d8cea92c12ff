// zanthelp: the help viewer's entry.
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunState.h"
#include "app/Startup.h"
#include "app/ui/RebuildPorts.h"
#include "app/ui/SplashWindow.h"
#include "platform/GraphicsChoice.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramInfo.h"
#include "platform/qt/Display.h"
#include "platform/qt/EngineLoader.h"
#include "platform/qt/EngineSetup.h"
#include "platform/qt/Icons.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSplash.h"
#include "platform/qt/QuietTerminal.h"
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

zant::RunState StartState(int argc, char** argv, const std::string& commandLine) {
  zant::RunState state;
  state.program = zant::CurrentProgramInfo(argc > 0 ? argv[0] : "");
  state.flags.CommandLine = commandLine;
  return state;
}

// "-rebuild" without a screen: no window can show, so the run needs no
// window system at all, only the event loop the build yields to. Every
// message goes to standard error; the run ends inside.
int RunHeadlessRebuild(int argc, char** argv, const std::string& commandLine) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromUtf8(zant::kProgramTitle));
  zant::RunState state = StartState(argc, argv, commandLine);
  zant::qt::QtHost host(true);
  zant::qt::QtSplash splash(true);
  zant::InstanceLock lock;
  zant::ui::RebuildPorts ports;
  zant::RunMain(state, host, splash, ports.Ports(), lock);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string commandLine = CommandLineText(argc, argv);
  if (!zant::qt::TerminalVerboseRequested(commandLine)) {
    zant::qt::InstallQuietMessageHandler();
  }
  // Without any display the program runs on the offscreen platform, and the
  // host writes its messages to standard error instead of waiting for a
  // person to answer them.
  zant::qt::UseOffscreenWithoutDisplay();
  // The web engine's sandbox cannot run for the root user; without this the
  // engine ends the program at the first page it shows.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);

  // The "-rebuild" run builds and ends: it never creates a web view, so it
  // needs no OpenGL either, and without a screen no windows at all.
  const bool rebuildOnly =
      zant::ClassifyFirstInstance(commandLine) == zant::FirstInstanceAction::RebuildOnly;
  if (rebuildOnly && zant::qt::HeadlessPlatformChosen()) {
    return RunHeadlessRebuild(argc, argv, commandLine);
  }
  const zant::Rendering rendering =
      rebuildOnly ? zant::Rendering::Software : zant::ChooseRendering(zant::ReadGraphicsFacts());
  // With OpenGL the engine's libraries set up its shared context with the
  // application object, so they are loaded before it; the main window then
  // makes its view at once anyway.
  if (rendering == zant::Rendering::OpenGL) zant::qt::LoadEngineNow();
  zant::qt::PrepareRendering(rendering);
  std::vector<std::string> engineArguments = zant::qt::EngineArguments(
      !zant::qt::TerminalVerboseRequested(commandLine), rendering == zant::Rendering::Software);
  // The application object takes the engine's arguments after the program's
  // own; the command line the program acts on is the one above.
  std::vector<char*> appArgv(argv, argv + argc);
  for (std::string& argument : engineArguments) appArgv.push_back(argument.data());
  int appArgc = static_cast<int>(appArgv.size());
  appArgv.push_back(nullptr);

  QApplication app(appArgc, appArgv.data());
  // A load begun below has ended before the application object goes.
  const zant::qt::EngineLoadWait engineLoadWait;
  zant::qt::ForgetRenderingVariables();
  QApplication::setApplicationName(QString::fromUtf8(zant::kProgramTitle));
  // Ties the windows to the installed desktop entry (its name and icon in
  // the dock, on Wayland too) and gives every window the theme's icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zanthelp"));
  QApplication::setWindowIcon(zant::WindowIcon());
  QApplication::setQuitOnLastWindowClosed(false);

  zant::RunState state = StartState(argc, argv, commandLine);
  zant::qt::QtHost host;
  zant::ui::SplashWindow splashWindow;
  zant::qt::QtSplash splash(host.WithoutScreen());
  splash.SetSplash(&splashWindow);
  zant::InstanceLock lock;

  // A second instance and an illegal argument end the program in here,
  // before any window or the web engine is created.
  const zant::FirstInstanceAction action = zant::RunEntryChecks(state, host, lock);
  if (action == zant::FirstInstanceAction::RebuildOnly) {
    // Builds with the splash window shown and ends in here.
    zant::ui::RebuildPorts ports;
    zant::RunFirstInstance(state, host, splash, ports.Ports(), action);
    return 0;
  }

  // The engine module loads on another processor while the window is built
  // and painted; the web view, made after the first paint, waits for it.
  // Without it no page can be shown: the person is told, and the program
  // ends.
  zant::qt::SetEngineFailureHandler([&host](const std::string& message) {
    host.MessageBox(message, zant::MsgButtons::Ok, zant::MsgIcon::Critical, zant::kProgramTitle);
    host.EndProgram(1);
  });
  static_cast<void>(zant::qt::StartEngineLoad());
  // Every thread the window's work starts waits for that load to end.
  zant::qt::EngineLoadLauncher launcher;

  // A normal start returns with the main window shown.
  zant::ui::MainWindow window(state, host, splash, launcher);
  zant::RunFirstInstance(state, host, splash, window.Ports(), action);
  return QApplication::exec();
}
