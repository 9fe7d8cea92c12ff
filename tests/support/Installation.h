#pragma once
// The real program copied into a program folder of its own with a help
// collection (a small one, or the bundled samples), a data home of its own,
// and runs of it without a display or on one given.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DataFolder.h"
#include "state/DataFiles.h"
#include "state/DataPaths.h"
#include "support/TempDir.h"

namespace zant::test {

namespace fs = std::filesystem;

inline constexpr int kRunTimeoutMs = 180000;

// The program copied into a program folder of its own with a help
// collection, and a data home of its own. The web engine module goes beside
// it unless told otherwise; the collection is a small one of six pages
// unless the bundled samples are asked for.
class Installation {
 public:
  enum class Engine { Beside, Left };
  enum class Collection { Small, Samples };

  explicit Installation(Engine engine = Engine::Beside, Collection collection = Collection::Small) {
    programFolder_ = root_.MakeDir("Programs/ZANT Help");
    fs::copy_file(fs::path(ZANT_BINARY), fs::path(programFolder_) / "zanthelp");
    if (engine == Engine::Beside) {
      fs::copy_file(fs::path(ZANT_ENGINE_MODULE),
                    fs::path(programFolder_) / fs::path(ZANT_ENGINE_MODULE).filename());
    }
    docs_ = root_.MakeDir("Programs/ZANT Help/ZANT Docs");
    dataHome_ = root_.MakeDir("data home");
    if (collection == Collection::Samples) {
      fs::copy(fs::path(ZANT_SOURCE_DIR) / "samples" / "ZANT Docs", fs::path(docs_),
               fs::copy_options::recursive);
      return;
    }
    Page("000 ZANT Help.htm", "Main");
    Page("010 Welcome.htm", "Welcome");
    Page("0100 Setup/000 Setup.htm", "Setup");
    Page("0100 Setup/0110 Axes_VDX.htm", "Axes");
    Page("0100 Setup/0120 Spindle.htm", "Spindle");
    Page("0100 Setup/0130 Drives_FV.htm", "Drives");
  }

  void Page(const std::string& rel, const std::string& title) const {
    root_.Write("Programs/ZANT Help/ZANT Docs/" + rel, "<html><head><title>" + title +
                                                           "</title></head><body><p>" + title +
                                                           "</p></body></html>\r\n");
  }
  std::string MainPage() const { return docs_ + "/000 ZANT Help.htm"; }
  const std::string& Docs() const { return docs_; }
  const std::string& ProgramFolder() const { return programFolder_; }
  // The temporary folder that holds the program folder, for what lies
  // outside the help root.
  const TempDir& Around() const { return root_; }

  // A symbolic link elsewhere in the installation (e.g. "bin/zanthelpfv") to
  // the program, relative as a package lays it out.
  std::string Link(const std::string& rel) const {
    std::string link = root_ / rel;
    fs::create_directories(fs::path(link).parent_path());
    fs::create_symlink(
        fs::relative(fs::path(programFolder_) / "zanthelp", fs::path(link).parent_path()), link);
    return link;
  }

  zant::DataPaths Paths(const std::string& programName = "zanthelp") const {
    const std::optional<std::string> folder =
        zant::DeriveDataFolder(dataHome_, programName, programFolder_);
    zant::DataPaths paths;
    if (folder) zant::FormDataFilePaths(paths, *folder);
    return paths;
  }

  // Later runs (and Paths) keep their data below this folder instead of the
  // installation's own data home: a small or read-only mount, say.
  void UseDataHome(const std::string& folder) { dataHome_ = folder; }

  // Later runs show their windows on this X display (":N") instead of
  // running without one.
  void UseDisplay(const QString& display) { display_ = display; }

  // The machine's environment with no display and no session bus named
  // (but the display UseDisplay gave) and the installation's data home; a
  // caller may add a display or bus of its own.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES",
                             "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"}) {
      env.remove(QString::fromLatin1(name));
    }
    if (!display_.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome_));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
  }

  // Starts the program (or another way to it, a link say) in env.
  void StartIn(QProcess& process, const QProcessEnvironment& env, const QStringList& arguments = {},
               const std::string& program = {}) const {
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(root_.path()));
    process.start(QString::fromStdString(program.empty() ? programFolder_ + "/zanthelp" : program),
                  arguments);
  }

  // Starts the program with no display named at all (unless UseDisplay gave
  // one): it runs offscreen and writes its messages and splash texts to
  // standard error.
  void Start(QProcess& process, const QStringList& arguments,
             const std::string& program = {}) const {
    StartIn(process, Environment(), arguments, program);
  }

  // Runs the program to its end: its exit status (-1 when it did not end by
  // itself) and its standard error.
  int Run(const QStringList& arguments, std::string& err, const std::string& program = {}) const {
    QProcess process;
    Start(process, arguments, program);
    return Finish(process, process.waitForFinished(kRunTimeoutMs), err);
  }

  // Ends a run that was waited for: its standard error, and its exit status
  // (-1 when it did not end by itself, which kills it).
  static int Finish(QProcess& process, bool ended, std::string& err) {
    err = process.readAllStandardError().toStdString();
    if (!ended) {
      process.kill();
      process.waitForFinished();
      return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  // Starts the program normally and ends it once its start-up has chosen the
  // first page. Its standard error up to then; empty when it never got there.
  std::string StartAndStop() const {
    QProcess process;
    Start(process, {});
    std::string err;
    const bool started = QTest::qWaitFor(
        [&] {
          err += process.readAllStandardError().toStdString();
          return err.find("Starting ZANT Help...") != std::string::npos ||
                 process.state() == QProcess::NotRunning;
        },
        kRunTimeoutMs);
    process.kill();
    process.waitForFinished();
    err += process.readAllStandardError().toStdString();
    return started ? err : std::string();
  }

 private:
  TempDir root_;
  std::string programFolder_;
  std::string docs_;
  std::string dataHome_;
  QString display_;
};

}  // namespace zant::test
