// What the real program writes to standard error and which processes it
// starts: the "-rebuild" run starts no process of the web engine and never
// loads the engine module (a start does both), and on a
// good collection a run writes nothing but the program's own lines (without
// a screen, the splash window's stage texts; with one, nothing at all).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/DesktopSession.h"
#include "support/Installation.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using zant::test::Exists;
using zant::test::FindProgram;
using zant::test::Installation;
using zant::test::kRunTimeoutMs;
using zant::test::ReadAll;
using zant::test::XServer;
namespace fs = std::filesystem;

// The lines of standard error the program did not write itself. On a good
// collection without a screen it writes only the splash window's stage texts.
std::vector<std::string> ForeignLines(const std::string& err) {
  std::vector<std::string> foreign;
  std::istringstream lines(err);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.rfind("ZANT Help Loading...: ", 0) != 0) foreign.push_back(line);
  }
  return foreign;
}

// Processes of the web engine's helper program among the descendants of pid.
int EngineProcessesUnder(qint64 pid) {
  std::map<long, std::vector<long>> children;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = ReadAll(e.path().string() + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    long ppid = 0;
    rest >> state >> ppid;
    children[ppid].push_back(std::stol(name));
  }
  int engine = 0;
  std::vector<long> queue = {static_cast<long>(pid)};
  while (!queue.empty()) {
    const long p = queue.back();
    queue.pop_back();
    for (long child : children[p]) {
      if (ReadAll("/proc/" + std::to_string(child) + "/cmdline").find("QtWebEngineProcess") !=
          std::string::npos) {
        ++engine;
      }
      queue.push_back(child);
    }
  }
  return engine;
}

// Whether the process has the web engine module mapped.
bool EngineModuleLoaded(qint64 pid) {
  return ReadAll("/proc/" + std::to_string(pid) + "/maps").find("zanthelp-engine.so") !=
         std::string::npos;
}

// Runs the program to its end, looking at its process tree all along: its
// exit status, its standard error, and whether a process of the web engine
// ever ran under it or the engine module was ever loaded.
int RunWatchingEngine(const Installation& install, const QStringList& arguments, std::string& err,
                      bool& engineSeen) {
  QProcess process;
  install.Start(process, arguments);
  const qint64 pid = process.processId();
  engineSeen = false;
  // Whether it ended in time is looked at below.
  static_cast<void>(QTest::qWaitFor(
      [&] {
        engineSeen = engineSeen || EngineProcessesUnder(pid) > 0 || EngineModuleLoaded(pid);
        return process.state() == QProcess::NotRunning;
      },
      kRunTimeoutMs));
  const bool ended = process.waitForFinished(0) || process.state() == QProcess::NotRunning;
  return Installation::Finish(process, ended, err);
}

// Hands a page to the running program and waits until it has taken it: the
// program has handled its events since.
bool HandOver(const Installation& install, const std::string& page) {
  std::string err;
  if (install.Run({"-f", QString::fromStdString(page)}, err) != 0) return false;
  const std::string handOff = install.Paths().HandOffFile;
  return QTest::qWaitFor([&] { return !Exists(handOff); }, kRunTimeoutMs);
}

// Starts the program, waits until the web engine runs and a page was handed
// over and taken, ends it: its standard error. Empty with `started` false
// when it never got there.
std::string StartShowAndStop(const Installation& install, bool& started) {
  QProcess process;
  install.Start(process, {});
  started = QTest::qWaitFor(
                [&] {
                  return EngineProcessesUnder(process.processId()) > 0 ||
                         process.state() == QProcess::NotRunning;
                },
                kRunTimeoutMs) &&
            process.state() == QProcess::Running && EngineModuleLoaded(process.processId()) &&
            HandOver(install, install.Docs() + "/010 Welcome.htm");
  process.kill();
  process.waitForFinished();
  return process.readAllStandardError().toStdString();
}

TEST(QuietRun, WithoutAScreenRebuildStartsNoEngineAndAStartWritesOnlyItsLines) {
  Installation install;
  std::string rebuildErr;
  bool engineSeen = false;
  ASSERT_EQ(RunWatchingEngine(install, {"-rebuild"}, rebuildErr, engineSeen), 0) << rebuildErr;
  EXPECT_THAT(ForeignLines(rebuildErr), IsEmpty()) << rebuildErr;
  EXPECT_FALSE(engineSeen);

  // A start loads the module and runs the engine (the watch sees both),
  // showing the first page and a handed-over one.
  bool started = false;
  const std::string err = StartShowAndStop(install, started);
  ASSERT_TRUE(started) << err;
  EXPECT_THAT(ForeignLines(err), IsEmpty()) << err;
}

TEST(QuietRun, WithAScreenRebuildAndStartWriteNothing) {
  if (FindProgram(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "no Xvfb";
  XServer x;
  const QString why = x.Start();
  ASSERT_TRUE(why.isEmpty()) << why.toStdString();

  Installation install;
  install.UseDisplay(x.Display());
  std::string rebuildErr;
  bool engineSeen = false;
  ASSERT_EQ(RunWatchingEngine(install, {"-rebuild"}, rebuildErr, engineSeen), 0) << rebuildErr;
  EXPECT_EQ(rebuildErr, "");
  EXPECT_FALSE(engineSeen);
  bool started = false;
  const std::string err = StartShowAndStop(install, started);
  ASSERT_TRUE(started) << err;
  EXPECT_EQ(err, "");
}

// Without its engine module (left out, or a file that is no module) the
// program cannot show a page: it says so and ends with status 1, no crash.
TEST(QuietRun, WithoutItsEngineModuleAStartSaysSoAndEnds) {
  for (const bool brokenFile : {false, true}) {
    Installation install(Installation::Engine::Left);
    if (brokenFile) install.Around().Write("Programs/ZANT Help/zanthelp-engine.so", "not a module");
    std::string err;
    EXPECT_EQ(install.Run({}, err), 1) << err;
    EXPECT_THAT(err, HasSubstr("ZANT Help: The web engine could not be loaded, so no page can be "
                               "shown.\n\n" +
                               install.ProgramFolder() + "/zanthelp-engine.so: "))
        << err;
  }
}

}  // namespace
