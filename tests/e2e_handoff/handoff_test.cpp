// Two real processes: a second start hands its page to the running program
// and ends without a window; without an argument it only says the program
// is already running. Also the headless "-rebuild" run's exit status.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "platform/InstanceLock.h"
#include "state/DataFiles.h"
#include "state/DataPaths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zant::test::Exists;
using zant::test::ReadAll;
using zant::test::TempDir;

constexpr int kStartTimeoutMs = 120000;  // a first start builds the sample collection
constexpr int kEndTimeoutMs = 60000;

// A program folder of its own (the built program, its web engine module and
// a copy of the sample collection) and a data home of its own.
class Installation {
 public:
  Installation() {
    programFolder_ = root_.MakeDir("Program Files/ZANT Help");
    const fs::path built(ZANT_BINARY);
    fs::copy_file(built, fs::path(programFolder_) / "zanthelp");
    const fs::path engine(ZANT_ENGINE_MODULE);
    fs::copy_file(engine, fs::path(programFolder_) / engine.filename());
    fs::copy(fs::path(ZANT_SOURCE_DIR) / "samples" / "ZANT Docs",
             fs::path(programFolder_) / "ZANT Docs", fs::copy_options::recursive);
    dataHome_ = root_.MakeDir("data home");
  }

  std::string Program() const { return programFolder_ + "/zanthelp"; }
  const TempDir& Root() const { return root_; }

  // The data folder the program derives, and its files' paths.
  zant::DataPaths Paths() const {
    const std::optional<std::string> folder =
        zant::DeriveDataFolder(dataHome_, "zanthelp", programFolder_);
    zant::DataPaths paths;
    if (folder) zant::FormDataFilePaths(paths, *folder);
    return paths;
  }

  // Starts the program on the offscreen platform (or with no display named
  // at all) with its own data home.
  void Start(QProcess& process, const QStringList& arguments, bool nameNoDisplay = false) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome_));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    if (nameNoDisplay) {
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
      }
    } else {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(root_.path()));
    process.start(QString::fromStdString(Program()), arguments);
  }

  // Runs the program to its end; its exit status, or -1 when it did not end.
  int Run(const QStringList& arguments, std::string* err = nullptr,
          bool nameNoDisplay = false) const {
    QProcess process;
    Start(process, arguments, nameNoDisplay);
    const bool ended = process.waitForFinished(kEndTimeoutMs);
    if (err) *err = process.readAllStandardError().toStdString();
    if (!ended) {
      process.kill();
      process.waitForFinished();
      return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

 private:
  TempDir root_;
  std::string programFolder_;
  std::string dataHome_;
};

// The first instance is stood in for by holding its lock.
class SecondInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    paths = install.Paths();
    ASSERT_FALSE(paths.LockFile.empty());
    ASSERT_EQ(lock.TryAcquire(paths.LockFile), zant::LockResult::Acquired);
  }

  Installation install;
  zant::DataPaths paths;
  zant::InstanceLock lock;
};

TEST_F(SecondInstance, PageArgumentIsHandedOverAndTheProgramEnds) {
  const std::string page = install.Root().Write("My Pages/0200 Axes.htm", "<title>Axes</title>");
  struct Case {
    QStringList arguments;
    std::string line;  // what the hand-off file holds
  };
  const Case cases[] = {
      // The path in double quotes: the closing quote becomes a blank.
      {{"-f", QString::fromStdString("\"" + page + "\"")}, page + " "},
      // The quotes taken away by a shell: the words are joined by blanks.
      {{"-f", QString::fromStdString(page)}, page},
      {{QString::fromStdString("-f" + page)}, page},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(install.Run(c.arguments, &err), 0) << err;
    EXPECT_EQ(ReadAll(paths.HandOffFile), c.line + "\r\n");
    EXPECT_EQ(err.find("ZANT Help:"), std::string::npos) << "no message expected: " << err;
    fs::remove(paths.HandOffFile);
  }
}

TEST_F(SecondInstance, WithoutPageItSaysSoAndEnds) {
  for (const QStringList& arguments : {QStringList{}, QStringList{"-debug"}}) {
    std::string err;
    EXPECT_EQ(install.Run(arguments, &err), 0);
    EXPECT_NE(err.find("ZANT Help: ZANT Help is already running.\n"), std::string::npos) << err;
    EXPECT_FALSE(Exists(paths.HandOffFile));
  }
}

// The hand-off file's one line cannot carry a path with a line break: the
// running program would show the page of the part before it. The second
// start refuses the page, says why and ends with status 1.
TEST_F(SecondInstance, PageWithALineBreakIsRefusedWithAMessage) {
  const std::string page = install.Root().Write("My Pages/0200\nAxes.htm", "<title>Axes</title>");
  std::string err;
  EXPECT_EQ(install.Run({"-f", QString::fromStdString(page)}, &err), 1) << err;
  EXPECT_NE(err.find("ZANT Help: " + zant::PageNotHandedOverMessage(page) + "\n"),
            std::string::npos)
      << err;
  EXPECT_FALSE(Exists(paths.HandOffFile));
}

TEST(HandOff, RunningProgramShowsTheHandedOverPageAndDeletesTheFile) {
  Installation install;
  const zant::DataPaths paths = install.Paths();
  const std::string page = install.Root().Write("x y/p.htm", "<title>Handed over</title>");

  QProcess first;
  install.Start(first, {});
  ASSERT_TRUE(first.waitForStarted(kEndTimeoutMs));
  // The settings file is written after the lock is taken, during the build.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Exists(paths.SettingsFile) || first.state() == QProcess::NotRunning; },
      kStartTimeoutMs));
  ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

  std::string err;
  EXPECT_EQ(install.Run({"-f", QString::fromStdString("\"" + page + "\"")}, &err), 0) << err;
  // Written whole by the second start (status 0), taken and deleted by the first.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Exists(paths.HandOffFile); }, kStartTimeoutMs));
  EXPECT_EQ(first.state(), QProcess::Running);

  // A start without a page ends at once, while the first goes on.
  EXPECT_EQ(install.Run({}, &err), 0);
  EXPECT_NE(err.find("ZANT Help is already running."), std::string::npos) << err;
  EXPECT_EQ(first.state(), QProcess::Running);

  first.kill();
  first.waitForFinished(kEndTimeoutMs);
}

TEST(NoDisplay, RebuildRunsHeadlessAndReportsItsOutcome) {
  Installation install;
  const zant::DataPaths paths = install.Paths();
  std::string err;
  ASSERT_EQ(install.Run({"-rebuild"}, &err, true), 0) << err;
  EXPECT_TRUE(Exists(paths.ContentListFile));
  EXPECT_TRUE(Exists(paths.NavListFile));
  EXPECT_TRUE(Exists(paths.SettingsFile));
  EXPECT_NE(err.find("Building Search Index..."), std::string::npos) << err;

  // A collection without any page stops the build with its message.
  fs::remove_all(fs::path(install.Program()).parent_path() / "ZANT Docs");
  fs::create_directories(fs::path(install.Program()).parent_path() / "ZANT Docs");
  const int status = install.Run({"-rebuild"}, &err, true);
  EXPECT_NE(status, 0) << err;
  EXPECT_NE(status, -1) << "the run must end by itself: " << err;
  EXPECT_NE(err.find("ZANT Help: "), std::string::npos) << err;
}

}  // namespace
