// Builds, rebuilds and the settings' saves on a data folder that cannot take
// their files: read-only, or on a full disk. Each failure is told, naming the
// folder or the file and the system's reason; none is blamed on the
// collection, none passes as success, and no file that was whole is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/BuildPipeline.h"
#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "app/Startup.h"
#include "pipeline_fixture.h"
#include "platform/FileSystem.h"
#include "platform/WriteFailure.h"
#include "state/DataFiles.h"
#include "support/SmallMount.h"

namespace zant {
namespace {

using Texts = std::vector<std::string>;
using test::ReadAll;

constexpr const char* kReadOnly = "Read-only file system";
constexpr const char* kNoSpace = "No space left on device";

// The pipeline fixture's collection, its data folder on a small mount of its
// own (1 MB unless told otherwise).
class WriteFailureTest : public ::testing::Test, public test::PipelineFixture {
 protected:
  test::SmallMount mount{1024};
  test::ScriptedHost host;
  test::RecordingWindowPort port;

  void SetUp() override {
    if (!mount.Usable()) GTEST_SKIP() << mount.Why();
    WriteCollection();
    std::filesystem::create_directory(DataFolder());  // as the start makes it
  }

  std::string DataFolder() const { return mount / "data"; }

  RunState State(const std::string& commandLine = "") const {
    RunState s = NewState(commandLine);
    FormDataFilePaths(s.paths, DataFolder());
    return s;
  }

  // One start up to the shown main window (or the end of the program).
  void Start(RunState& s) {
    host = test::ScriptedHost{};
    port = test::RecordingWindowPort{};
    RunSplashStartup(s, host, host, port);
  }

  // Runs until the program ends; its exit status.
  template <typename Run>
  int EndStatus(Run run) {
    try {
      run();
    } catch (const ProgramEnded& e) {
      return e.exitCode;
    }
    ADD_FAILURE() << "the program must end";
    return -1;
  }

  int RebuildOnly(RunState& s) {
    host = test::ScriptedHost{};
    port = test::RecordingWindowPort{};
    return EndStatus([&] { RunRebuildOnly(s, host, host, port); });
  }

  // A page whose keyword line makes the search index grow by about 64 KB:
  // the line stands in for each of the sixteen lines the page lacks.
  void KeywordHeavyPage() {
    tmp.Write("prog/ZANT Docs/020 Heavy.htm", "<!" + std::string(4000, 'k') + "/!>\r\n");
  }
};

// The data folder cannot be written at all: a first start and "-rebuild" say
// so, naming the folder, before anything is built, dropped or blamed on the
// collection; the main page stays as its author wrote it.
TEST_F(WriteFailureTest, ReadOnlyDataFolderIsNamedByAFirstStartAndByRebuild) {
  const std::string mainBefore = ReadAll(mainPage);
  for (const bool folderMade : {true, false}) {
    for (const char* commandLine : {"", "-rebuild"}) {
      SCOPED_TRACE(std::string(folderMade ? "folder made, " : "no folder, ") + commandLine);
      ASSERT_TRUE(mount.MakeWritable());
      std::filesystem::remove_all(DataFolder());
      if (folderMade) std::filesystem::create_directory(DataFolder());
      ASSERT_TRUE(mount.MakeReadOnly());

      RunState s = State(commandLine);
      const int status =
          std::string(commandLine).empty() ? EndStatus([&] { Start(s); }) : RebuildOnly(s);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(host.MessageTexts(), Texts{DataFolderNotWritableMessage(DataFolder(), kReadOnly)});
      EXPECT_EQ(host.messages.at(0).icon, MsgIcon::Critical);
      EXPECT_FALSE(port.Called("ShowMainWindow"));
      EXPECT_EQ(ReadAll(mainPage), mainBefore);
    }
  }
}

// "-rebuild" on a data folder that was built and is now read-only: told, and
// every file stays as it was.
TEST_F(WriteFailureTest, RebuildOfABuiltFolderMadeReadOnlyKeepsEveryFile) {
  RunState first = State();
  Start(first);
  ASSERT_TRUE(
      SaveSettings({first.settings, first.window, first.options}, first.paths.SettingsFile));
  const DataPaths& p = first.paths;
  const Texts files = {p.SettingsFile, p.ContentListFile, p.NavListFile, p.SearchIndexFile};
  Texts before;
  for (const std::string& f : files) before.push_back(ReadAll(f));
  ASSERT_TRUE(mount.MakeReadOnly());

  RunState s = State("-rebuild");
  EXPECT_EQ(RebuildOnly(s), 1);
  EXPECT_EQ(host.MessageTexts(), Texts{DataFolderNotWritableMessage(DataFolder(), kReadOnly)});
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(ReadAll(files[i]), before[i]) << files[i];
}

// A full disk with room for the settings but not for the content list: the
// message names the content list and the reason, never the collection.
TEST_F(WriteFailureTest, ListsThatOutgrowTheDiskNameTheFileNotTheCollection) {
  for (int i = 0; i < 60; ++i) {
    Page("0300 Many/0" + std::to_string(100 + i) + " A page with a title long enough to fill.htm",
         "Many");
  }
  Page("0300 Many/000 Many.htm", "Many");
  mount.FillLeaving(4096);

  for (const char* commandLine : {"-rebuild", ""}) {
    SCOPED_TRACE(commandLine);
    RunState s = State(commandLine);
    const int status =
        std::string(commandLine).empty() ? EndStatus([&] { Start(s); }) : RebuildOnly(s);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(host.MessageTexts(), Texts{FileNotWrittenMessage(s.paths.ContentListFile, kNoSpace)});
    EXPECT_FALSE(FileExists(s.paths.ContentListFile));
    EXPECT_FALSE(port.Called("ShowMainWindow"));
    DeleteFileAt(s.paths.SettingsFile);  // the next run is a first start again
  }
}

// No room for the new search index: the build has failed (message, status 1),
// the old index stays whole, and the next start with room builds the lists
// again instead of keeping a stale index beside new lists.
TEST_F(WriteFailureTest, SearchIndexWithoutRoomFailsTheBuildAndKeepsTheOldIndex) {
  RunState first = State("-rebuild");
  ASSERT_EQ(RebuildOnly(first), 0) << testing::PrintToString(host.MessageTexts());
  const std::string oldIndex = ReadAll(first.paths.SearchIndexFile);
  KeywordHeavyPage();
  mount.FillLeaving(std::size_t{16} * 1024);  // room for all but the search index

  RunState s = State("-rebuild");
  EXPECT_EQ(RebuildOnly(s), 1);
  EXPECT_EQ(host.MessageTexts(), Texts{FileNotWrittenMessage(s.paths.SearchIndexFile, kNoSpace)});
  EXPECT_EQ(ReadAll(s.paths.SearchIndexFile), oldIndex);
  EXPECT_FALSE(FileExists(s.paths.ContentListFile));

  DeleteFileAt(mount / "filler");
  RunState next = State();
  Start(next);
  EXPECT_TRUE(host.messages.empty()) << testing::PrintToString(host.MessageTexts());
  EXPECT_NE(ReadAll(next.paths.SearchIndexFile).find("Heavy," + docs + "/020 Heavy.htm"),
            std::string::npos);
}

// The settings saved when the window closes, on a read-only or full disk:
// told (the file and the reason), status 1, the old file whole.
TEST_F(WriteFailureTest, SettingsThatCannotBeSavedAtTheEndAreTold) {
  struct Case {
    const char* what;
    const char* reason;
  };
  for (const Case& c : {Case{"read-only", kReadOnly}, Case{"full", kNoSpace}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(mount.MakeWritable());
    DeleteFileAt(mount / "filler");
    RunState s = State();
    Start(s);
    const std::string before = ReadAll(s.paths.SettingsFile);
    s.window.width = 12345;
    if (std::string(c.what) == "full") {
      mount.FillLeaving(0);
    } else {
      ASSERT_TRUE(mount.MakeReadOnly());
    }
    EXPECT_EQ(
        EndStatus([&] {
          UnloadMainWindow({s.settings, s.window, s.options}, s.paths.SettingsFile, host, port);
        }),
        1);
    EXPECT_EQ(host.MessageTexts(), Texts{FileNotWrittenMessage(s.paths.SettingsFile, c.reason)});
    EXPECT_TRUE(port.Called("HideMainWindow"));
    EXPECT_EQ(ReadAll(s.paths.SettingsFile), before);
  }
}

// The save after a splitter drag is said on standard error only: no box
// stands in the way of the next drag, and the old file stays whole. Once the
// folder takes files again the save says nothing.
TEST_F(WriteFailureTest, SettingsThatCannotBeSavedAfterASplitterDragAreSaidOnStandardError) {
  RunState s = State();
  Start(s);
  const std::string before = ReadAll(s.paths.SettingsFile);
  s.window.leftWidth = 5000;
  ASSERT_TRUE(mount.MakeReadOnly());
  host.messages.clear();
  testing::internal::CaptureStderr();
  SaveSettingsAfterSplitterDrag({s.settings, s.window, s.options}, s.paths.SettingsFile);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(kProgramTitle) + ": " +
                FileNotWrittenMessage(s.paths.SettingsFile, kReadOnly) + "\n");
  EXPECT_TRUE(host.MessageTexts().empty());
  EXPECT_EQ(ReadAll(s.paths.SettingsFile), before);

  ASSERT_TRUE(mount.MakeWritable());
  testing::internal::CaptureStderr();
  SaveSettingsAfterSplitterDrag({s.settings, s.window, s.options}, s.paths.SettingsFile);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(ReadAll(s.paths.SettingsFile), before);
}

// A rebuild from the running window whose settings cannot be saved drops
// nothing: told, the window shown again, the lists as they were.
TEST_F(WriteFailureTest, RebuildInPlaceStopsWhenTheSettingsCannotBeSaved) {
  RunState s = State();
  Start(s);
  const std::string navList = ReadAll(s.paths.NavListFile);
  ASSERT_TRUE(mount.MakeReadOnly());
  host.messages.clear();
  port.log.clear();
  EXPECT_FALSE(RebuildFromMenu(s, host, host, port));  // the question is answered OK
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, FileNotWrittenMessage(s.paths.SettingsFile, kReadOnly));
  EXPECT_EQ(port.log.back(), "ShowMainWindow");
  EXPECT_FALSE(s.flags.RebuildRequested);
  EXPECT_EQ(s.settings.HelpFileCount, kVendrixPages);
  EXPECT_EQ(ReadAll(s.paths.NavListFile), navList);
}

}  // namespace
}  // namespace zant
