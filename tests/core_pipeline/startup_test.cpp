/*
 * Runs the program's start and its end in process, on real files in a temporary folder, with a
 * scripted host collecting messages and a recording port collecting window calls. The fixture
 * points XDG_DATA_HOME at that folder, and Fresh gives a RunState with a chosen command line,
 * which RunMain takes through to a shown window or a ProgramEnded exception. Tests then compare
 * files, messages and port calls. Each test owns its InstanceLock, so one process can play several
 * instances: a lock variable still in scope stands for a program still running.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/RunState.h"
#include "pipeline_fixture.h"
#include "platform/FileSystem.h"
#include "platform/TempFiles.h"

namespace zant {
namespace {

using Texts = std::vector<std::string>;

// Points the application-data folder (or another folder of the
// environment) at a temporary folder for one test.
class DataHome {
 public:
  explicit DataHome(const std::string& path, const char* variable = "XDG_DATA_HOME")
      : variable_(variable) {
    // The old value is copied before setenv, since the pointer getenv returns may no longer be
    // valid once the variable changes.
    if (const char* old = std::getenv(variable_)) old_ = old;
    setenv(variable_, path.c_str(), 1);
  }
  ~DataHome() {
    // A variable that was unset is removed again, not left as an empty string, so later tests find
    // the environment as it was.
    if (old_)
      setenv(variable_, old_->c_str(), 1);
    else
      unsetenv(variable_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals passed
  // here do.
  const char* variable_;
  std::optional<std::string> old_;
};

class StartupTest : public ::testing::Test, public test::PipelineFixture {
 protected:
  // Built after the base classes and destroyed before them, so the variable is set before SetUp
  // runs and restored while the base parts still exist. The folder itself is made only in SetUp.
  DataHome home{tmp / "xdg"};
  test::ScriptedHost host;
  test::RecordingWindowPort port;
  void SetUp() override {
    tmp.MakeDir("xdg");
    WriteCollection();
  }
  RunState Fresh(const std::string& commandLine) {
    RunState s;
    s.program.folder = programFolder;
    s.program.fileName = "zanthelp";
    s.flags.CommandLine = commandLine;
    return s;
  }
  // The expected folder is worked out here apart from the program's own code. A program folder
  // /a/b gives xdg/ZANT/zanthelp/~a~b, so copies of the program in different folders get separate
  // data.
  std::string DataFolder() const { return tmp / ("xdg/ZANT/zanthelp/" + MakeTag()); }
  std::string MakeTag() const {
    std::string tag = programFolder;
    for (char& c : tag)
      if (c == '/') c = '~';
    return tag;
  }
};

TEST_F(StartupTest, FirstInstanceStartsAndHoldsTheLock) {
  RunState s = Fresh("");
  InstanceLock lock;
  RunMain(s, host, host, port, lock);
  // The caller owns the lock, so it is still held after RunMain has returned.
  EXPECT_TRUE(lock.Held());
  EXPECT_EQ(s.paths.DataFolder, DataFolder());
  EXPECT_TRUE(port.Called("ShowMainWindow"));
  EXPECT_TRUE(FileExists(s.paths.NavListFile));
}

// A lock that cannot be taken (its file a folder, say) lets the start run
// as the first instance, and it says so once: a second start would too.
TEST_F(StartupTest, ALockThatCannotBeTakenIsToldOnceOnStandardError) {
  RunState s = Fresh("");
  DataPaths paths;
  // The lock file's path is needed before RunMain fills s.paths, so it is formed in a separate
  // DataPaths from the same folder.
  FormDataFilePaths(paths, DataFolder());
  std::filesystem::create_directories(paths.LockFile);
  InstanceLock lock;
  testing::internal::CaptureStderr();
  RunMain(s, host, host, port, lock);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(lock.Held());
  EXPECT_TRUE(port.Called("ShowMainWindow"));
  const std::string told = std::string(kProgramTitle) + ": " +
                           InstanceLockFailedMessage(s.paths.LockFile, "Is a directory") + "\n";
  // Comparing the whole captured text also proves the "once": a repeated line or any other output
  // would make it differ.
  EXPECT_EQ(err, told);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(StartupTest, FirstInstanceReadsThePreferencesOfItsName) {
  DataHome config(tmp / "conf", "XDG_CONFIG_HOME");
  tmp.Write("conf/ZANT/zanthelp/preferences.conf", "zoom=150\n");
  // The neighbouring name's file holds another zoom, so reading 150 below shows that the program's
  // file name picks the folder.
  tmp.Write("conf/ZANT/zanthelpfv/preferences.conf", "zoom=200\n");
  RunState s = Fresh("");
  InstanceLock lock;
  RunMain(s, host, host, port, lock);
  EXPECT_EQ(s.preferences.file, tmp / "conf/ZANT/zanthelp/preferences.conf");
  EXPECT_EQ(PreferenceValue(s.preferences, "zoom"), "150");
}

TEST_F(StartupTest, SecondInstanceHandsItsPageOverAndEnds) {
  RunState first = Fresh("");
  // Stays in scope to the end of the test, so the second and third starts both meet a lock that is
  // taken.
  InstanceLock firstLock;
  RunMain(first, host, host, port, firstLock);

  test::ScriptedHost secondHost;
  test::RecordingWindowPort secondPort;
  // The space in the path shows that all the text after "-f " is handed over as one page, not cut
  // at the blank.
  RunState second = Fresh("-f /x y/p.htm");
  InstanceLock secondLock;
  EXPECT_THROW(RunMain(second, secondHost, secondHost, secondPort, secondLock), ProgramEnded);
  EXPECT_FALSE(secondLock.Held());
  EXPECT_TRUE(secondPort.log.empty());
  EXPECT_EQ(test::ReadAll(first.paths.HandOffFile), "/x y/p.htm\r\n");

  test::ScriptedHost thirdHost;
  RunState third = Fresh("");
  InstanceLock thirdLock;
  // With no page to hand over, the start tells the user instead, and still ends.
  EXPECT_THROW(RunMain(third, thirdHost, thirdHost, secondPort, thirdLock), ProgramEnded);
  EXPECT_EQ(thirdHost.MessageTexts(), Texts{"ZANT Help is already running."});
}

TEST_F(StartupTest, IllegalArgumentEndsBeforeAnyWindow) {
  RunState s = Fresh("-DEBUG");
  InstanceLock lock;
  EXPECT_THROW(RunMain(s, host, host, port, lock), ProgramEnded);
  EXPECT_EQ(host.MessageTexts(),
            Texts{"Illegal Command Line Argument. Correct argument call: \"ZANTHelp -f <File "
                  "Name>\""});
  EXPECT_TRUE(port.log.empty());
}

TEST_F(StartupTest, RebuildArgumentRunsTheRebuildOnlyBuild) {
  RunState s = Fresh("-rebuild");
  InstanceLock lock;
  // A try block instead of EXPECT_THROW, because the exit code carried by the exception is checked
  // too.
  try {
    RunMain(s, host, host, port, lock);
    FAIL() << "the run must end";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  EXPECT_TRUE(FileExists(s.paths.SettingsFile));
  EXPECT_FALSE(port.Called("ShowMainWindow"));
}

// Every start of the first instance removes the data folder's stale
// temporary files, also when it builds nothing; one young enough to belong
// to a write running now stays.
TEST_F(StartupTest, FirstInstanceRemovesStaleTemporaryFilesAtEveryStart) {
  namespace fs = std::filesystem;
  {
    RunState built = Fresh("");
    // Ends with the block, before the second start takes a lock of its own; otherwise that start
    // would not be the first instance.
    InstanceLock lock;
    RunMain(built, host, host, port, lock);
    EXPECT_THROW(UnloadMainWindow({built.settings, built.window, built.options},
                                  built.paths.SettingsFile, host, port),
                 ProgramEnded);  // saves the main page
  }
  const auto temp = [&](std::uint64_t tag, fs::file_time_type written) {
    std::string path = tmp.Write(
        "xdg/ZANT/zanthelp/" + MakeTag() + "/" + TempFileNameFor("~ZANTSearch.znt", tag), "x");
    // Set after the write, which would itself have stamped the file with the current time. The tag
    // keeps the two file names apart.
    fs::last_write_time(path, written);
    return path;
  };
  const std::string stale = temp(1, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string young = temp(2, fs::file_time_type::clock::now());

  test::ScriptedHost secondHost;
  test::RecordingWindowPort secondPort;
  RunState s = Fresh("");
  InstanceLock lock;
  RunMain(s, secondHost, secondHost, secondPort, lock);
  const Texts& shown = secondHost.splashMessages;
  // Without this check the stale file might have gone as part of a build; its absence from the
  // splash messages ties the removal to the start itself.
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "Loading Navigation Panel..."), shown.end())
      << "this start builds nothing";
  EXPECT_FALSE(FileExists(stale));
  EXPECT_TRUE(FileExists(young));
}

TEST_F(StartupTest, UnloadingTheMainWindowSavesAndEnds) {
  RunState s = Fresh("");
  InstanceLock lock;
  RunMain(s, host, host, port, lock);
  // Removed first, so that finding the file afterwards proves the unloading wrote it.
  DeleteFileAt(s.paths.SettingsFile);
  EXPECT_THROW(
      UnloadMainWindow({s.settings, s.window, s.options}, s.paths.SettingsFile, host, port),
      ProgramEnded);
  EXPECT_TRUE(FileExists(s.paths.SettingsFile));
  EXPECT_TRUE(port.Called("HideMainWindow"));
}

}  // namespace
}  // namespace zant
