/*
 * Runs the program's start-up, build and rebuild code against a real help collection in a
 * temporary folder, with a scripted host and a recording window port in place of the user
 * interface. Most tests first make one full start, which leaves lists, a search index and settings
 * on disk, then delete or change one of those files and run again. What happened is read from
 * three places: the run state, the files written, and the calls and messages the two doubles
 * recorded. Because the doubles keep adding to their records, a test that checks order or exact
 * contents replaces or clears them first. Runs that must end the program are seen as a
 * ProgramEnded exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "collection/BuildReport.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "pipeline_fixture.h"
#include "platform/FileSystem.h"
#include "platform/TempFiles.h"
#include "search/BookmarkStore.h"

namespace zant {
namespace {

using Texts = std::vector<std::string>;
using test::ReadAll;

// Holds the doubles as members so a test can script answers before a run and read the records
// after it. The folders come from PipelineFixture and last for one test, since GoogleTest makes a
// new fixture object for each.
class PipelineTest : public ::testing::Test, public test::PipelineFixture {
 protected:
  test::ScriptedHost host;
  test::RecordingWindowPort port;

  // Seven pages are written. The two whose names carry _FV are left out of the lists, which is
  // where the 5 in the file counts comes from.
  void SetUp() override { WriteCollection(); }

  // One start of the program up to the shown main window.
  RunState Start(const std::string& commandLine = "") {
    // New doubles for each start, so the messages and calls checked afterwards belong to the
    // latest start alone. The files in the temporary folders stay, which is what makes a second
    // start differ from a first.
    host = test::ScriptedHost{};
    port = test::RecordingWindowPort{};
    RunState s = NewState(commandLine);
    // The one host object fills two parameters here, so splash calls and message boxes end up in
    // the same record.
    RunSplashStartup(s, host, host, port);
    return s;
  }
  // A state as the load steps hand it to RunBuild.
  RunState BuildState() const {
    RunState s = NewState();
    // RunBuild is called directly in these tests, without the start-up steps that would set the
    // help root, so it is filled in by hand.
    s.HelpRoot = docs;
    return s;
  }
  // The four files a finished build leaves in the data folder. The full-text index is not among
  // them and has its own tests below.
  bool AllArtefacts(const RunState& s) const {
    return FileExists(s.paths.ContentListFile) && FileExists(s.paths.NavListFile) &&
           FileExists(s.paths.SearchIndexFile) && FileExists(s.paths.SettingsFile);
  }
};

// The complete message order of a first start. The middle four belong to the build, so a start
// that reuses its files shows just the first and the last two.
const Texts kFirstBuildMessages = {"Gathering File Information...", "Organizing Help Files...",
                                   "Building Web Navigation...",    "Building Search Index...",
                                   "Loading Navigation Panel...",   "Loading Print Menu...",
                                   "Starting ZANT Help..."};

TEST_F(PipelineTest, FirstStartBuildsEverything) {
  RunState s = Start();
  EXPECT_EQ(host.splashMessages, kFirstBuildMessages);
  EXPECT_GE(host.warningShown, 1);
  EXPECT_TRUE(AllArtefacts(s));
  EXPECT_EQ(s.settings.MainPage, mainPage);
  EXPECT_NE(ReadAll(mainPage).find("Welcome"), std::string::npos);  // a directory page now
  EXPECT_EQ(s.settings.HelpFileCount, kVendrixPages);
  EXPECT_EQ(s.settings.ManualName, "Manual");
  EXPECT_EQ(s.settings.ChosenProduct, Product::VDX);
  EXPECT_EQ(s.options.RootNameField, "ZANT Help Content");
  EXPECT_TRUE(s.settings.DefaultsWritten);

  // The main window: centred after the defaults, tree loaded, root expanded.
  EXPECT_TRUE(port.Called("Centre"));
  ASSERT_FALSE(port.tree.nodes.empty());
  EXPECT_EQ(port.tree.nodes[0].key, "R");
  EXPECT_EQ(port.tree.nodes[0].text, "ZANT Help Content");
  EXPECT_TRUE(port.Called("ExpandRoot"));
  // Nodes count from 1 in tree order: the root is 1, Welcome 2 and Setup 3. Setup is a folder, so
  // it gets the expanded image, while the root must not.
  EXPECT_TRUE(port.Called("ExpandedImage 3 2"));  // the folder "Setup"
  EXPECT_FALSE(port.Called("ExpandedImage 1 2"));
  EXPECT_EQ(port.panel[1], "Total Number of Help Files: 5");
  EXPECT_EQ(port.panel[2], "VDX");
  EXPECT_EQ(port.panel[3], "ZANT HELP - Build: 1.1.802    ");
  // The placeholder goes up first and the main page replaces it, so both the entries and their
  // order matter.
  EXPECT_EQ(port.navigated, (Texts{"2:about:Loading ZANTHelp Directory...", mainPage}));
  EXPECT_EQ(s.flags.HomePage, mainPage);
  EXPECT_EQ(s.HelpRoot, docs);
  EXPECT_EQ(s.paths.WorkingManualFile, s.paths.DataFolder + "/HTMLTempManual.html");
  EXPECT_TRUE(host.SplashCalled("Animation " + programFolder + "/Pictures/animdots.gif"));

  // The splash start-up's end: panes from the settings (none yet: 4215).
  EXPECT_EQ(s.window.leftWidth, 4215);
  EXPECT_EQ(s.window.splitLeft, 4215);
  EXPECT_EQ(s.window.width, 14685);
  EXPECT_EQ(s.window.height, 10095);
  EXPECT_TRUE(host.SplashCalled("HideSplash"));
  EXPECT_TRUE(port.Called("ShowMainWindow"));
  EXPECT_FALSE(port.Called("ShowBuildErrors"));
  EXPECT_TRUE(s.scan.FindFilesResults2.empty());
  EXPECT_TRUE(s.scan.ContentListBuffer.empty());
  EXPECT_FALSE(s.flags.RebuildRequested);
}

TEST_F(PipelineTest, SecondStartWithNothingChangedBuildsNothing) {
  RunState first = Start();
  // A first build writes its default settings before it scans, so the finished main page and file
  // count are saved here explicitly. The next start needs them to find everything in place.
  ASSERT_TRUE(
      SaveSettings({first.settings, first.window, first.options}, first.paths.SettingsFile));
  // The marker stands in for the index contents. If any step rewrote the index, the text would be
  // gone after the second start.
  ASSERT_TRUE(WriteFileWhole(first.paths.SearchIndexFile, "marker"));

  RunState s = Start();
  EXPECT_EQ(host.splashMessages, (Texts{"Gathering File Information...", "Loading Print Menu...",
                                        "Starting ZANT Help..."}));
  EXPECT_EQ(host.warningShown, 0);
  EXPECT_EQ(ReadAll(s.paths.SearchIndexFile), "marker");
  EXPECT_FALSE(s.settings.DefaultsWritten);
  EXPECT_FALSE(port.Called("Centre"));
  EXPECT_EQ(s.settings.HelpFileCount, kVendrixPages);  // from the settings file
  EXPECT_EQ(s.settings.MainPage, mainPage);
  EXPECT_EQ(port.tree.Count(), first.tree.nodeCount);
}

TEST_F(PipelineTest, MissingNavigationListRebuildsTheListsUnderTheDefaultRoot) {
  RunState first = Start();
  first.options.RootNameField = "Custom Root";
  // A count that cannot be right for this collection: finding 5 afterwards proves the pages were
  // counted again and the number was not taken from the settings file.
  first.settings.HelpFileCount = 999;
  ASSERT_TRUE(
      SaveSettings({first.settings, first.window, first.options}, first.paths.SettingsFile));
  DeleteFileAt(first.paths.NavListFile);
  ASSERT_TRUE(WriteFileWhole(first.paths.SearchIndexFile, "marker"));

  RunState s = Start();
  // No search index message appears in this case, although the index is rewritten. That is why the
  // marker is checked below as well as the messages.
  EXPECT_EQ(host.splashMessages, (Texts{"Gathering File Information...", "Organizing Help Files...",
                                        "Building Web Navigation...", "Loading Navigation Panel...",
                                        "Loading Print Menu...", "Starting ZANT Help..."}));
  EXPECT_GE(host.warningShown, 1);
  EXPECT_EQ(s.settings.RootName, "ZANT Help Content");
  EXPECT_EQ(s.options.RootNameField, "ZANT Help Content");
  EXPECT_EQ(s.settings.HelpFileCount, kVendrixPages);
  EXPECT_TRUE(FileExists(s.paths.NavListFile));
  EXPECT_NE(ReadAll(s.paths.SearchIndexFile), "marker");
  EXPECT_EQ(port.tree.nodes.at(0).text, "ZANT Help Content");
}

TEST_F(PipelineTest, PartialBuildKeepsTheStoredRootNameOnlyWhenAsked) {
  RunState first = Start();
  first.options.RootNameField = "Stored Root";
  ASSERT_TRUE(
      SaveSettings({first.settings, first.window, first.options}, first.paths.SettingsFile));
  for (bool keep : {true, false}) {
    // Deleted in each pass, because the build of the pass before has written the list again. With
    // it present the second build would not be a partial one.
    DeleteFileAt(first.paths.ContentListFile);
    RunState s = BuildState();
    // Set on the state and not in the file: the flag is a request for this build. Without it the
    // stored name gives way to the default.
    s.settings.KeepRootName = keep;
    EXPECT_EQ(RunBuild(s, host, host, port), BuildCase::Partial);
    const std::string expected = keep ? "Stored Root" : "ZANT Help Content";
    EXPECT_EQ(s.settings.RootName, expected);
    EXPECT_EQ(s.options.RootNameField, expected);
  }
}

TEST_F(PipelineTest, MissingMainPageRebuildsEverythingUnderTheStoredRootName) {
  RunState first = Start();
  first.options.RootNameField = "Stored Root";
  ASSERT_TRUE(
      SaveSettings({first.settings, first.window, first.options}, first.paths.SettingsFile));
  // The stored main page is gone; the collection still has its main page.
  std::string settings = ReadAll(first.paths.SettingsFile);
  // The 9 is the length of "MAINPAGE=", so the replacement starts at the path and covers exactly
  // the old path's length, leaving the rest of the line and the other settings as they were.
  settings.replace(settings.find("MAINPAGE=") + 9, mainPage.size(), docs + "/gone.htm");
  ASSERT_TRUE(WriteFileWhole(first.paths.SettingsFile, settings));

  // Drops the first start's messages, so the list below holds those of this build alone. RunBuild
  // is called directly, so the messages around the build are absent too.
  host = test::ScriptedHost{};
  RunState s = BuildState();
  EXPECT_EQ(RunBuild(s, host, host, port), BuildCase::MainPageMissing);
  EXPECT_EQ(host.splashMessages,
            (Texts{"Cannot find main page...Rebuilding...", "Reorganizing Help Files...",
                   "Rebuilding Web Navigation...", "Building Search Index...",
                   "Loading Navigation Panel..."}));
  EXPECT_GE(host.delays, 1);
  EXPECT_GE(host.warningShown, 1);
  // Unlike a partial build, this one keeps the stored root name without KeepRootName being set.
  EXPECT_EQ(s.settings.RootName, "Stored Root");
  EXPECT_EQ(s.options.RootNameField, "Stored Root");
  EXPECT_EQ(s.settings.MainPage, mainPage);
  EXPECT_TRUE(FileExists(s.paths.ContentListFile));
  EXPECT_TRUE(FileExists(s.paths.NavListFile));
  // The settings file waits for the next save.
  EXPECT_FALSE(FileExists(s.paths.SettingsFile));
}

// Each step removes one file and relies on the build before it having restored the others. First
// all files are there, then the content list is missing, which gives a partial build, then the
// settings are missing, which gives a first build even though both lists exist.
TEST_F(PipelineTest, BuildCaseFollowsTheFilesPresent) {
  RunState first = Start();
  ASSERT_TRUE(
      SaveSettings({first.settings, first.window, first.options}, first.paths.SettingsFile));
  RunState whole = BuildState();
  EXPECT_EQ(RunBuild(whole, host, host, port), BuildCase::Reused);

  DeleteFileAt(first.paths.ContentListFile);
  RunState a = BuildState();
  EXPECT_EQ(RunBuild(a, host, host, port), BuildCase::Partial);

  DeleteFileAt(first.paths.SettingsFile);
  RunState b = BuildState();
  EXPECT_EQ(RunBuild(b, host, host, port), BuildCase::First);
  EXPECT_TRUE(FileExists(b.paths.SettingsFile));
}

TEST_F(PipelineTest, FirstPageFromTheCommandLine) {
  RunState s = Start("-f \"/x y/p.htm\"");
  // The quotes are stripped and the page comes out with a blank at its end, which these
  // expectations include. The page is navigated to twice and the collection's main page is not
  // opened.
  EXPECT_EQ(port.navigated,
            (Texts{"2:about:Loading ZANTHelp Directory...", "/x y/p.htm ", "/x y/p.htm "}));
  EXPECT_EQ(s.flags.HomePage, "/x y/p.htm ");
  EXPECT_TRUE(port.Called("SetNormal"));
}

TEST_F(PipelineTest, BookmarksAreLoadedWithTheMainWindow) {
  tmp.Write("data/~ZANTBookMarks.znt", "Axes," + docs + "/0100 Setup/0110 Axes_VDX.htm\r\n");
  RunState s = Start();
  EXPECT_EQ(BookmarkTitles(s.bookmarks), Texts{"Axes"});
  // Counted from the end: the bookmark message comes just before the last one. It is missing from
  // the other tests' lists because they have no bookmark file.
  EXPECT_EQ(host.splashMessages[host.splashMessages.size() - 2], "Loading Bookmarks...");
  EXPECT_TRUE(port.Called("BookmarksChanged"));
}

TEST_F(PipelineTest, HtmlPagesOpenTheBuildErrorWindow) {
  // The extension is .html and not .htm, which keeps the page out of the lists and puts it in the
  // report.
  Page("0100 Setup/0140 Old.html", "Old");
  RunState s = Start();
  EXPECT_TRUE(port.Called("ShowBuildErrors"));
  EXPECT_TRUE(port.Called("Disable"));
  EXPECT_NE(port.buildErrors.find("0140 Old.html"), std::string::npos);
}

// Pages the scan passed over come first, as always; a folder linked in from
// outside follows under its own heading. The build removes stale temporary
// files from the data folder, and writes nothing outside the help root.
TEST_F(PipelineTest, LinkedFolderFollowsTheHtmlLinesInTheBuildErrorReport) {
  namespace fs = std::filesystem;
  Page("0100 Setup/0140 Old.html", "Old");
  tmp.Write("elsewhere/000 Ext.htm", "shared main");
  tmp.Write("elsewhere/010 More.htm", "shared more");
  // The link makes the outside folder look like a folder of the collection. On Windows creating
  // one can need a special right, and the call throws if it fails.
  fs::create_directory_symlink(tmp / "elsewhere", docs + "/0300 Ext");
  const std::string stale = tmp.Write("data/" + TempFileNameFor("~ZANTContent.znt", 7), "x");
  // Dated an hour back so that the build takes the file for a leftover and not for one still in
  // use.
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  // Taken before the start and compared after it. The linked folder has a 000 page, which a build
  // normally overwrites with a directory page, so an unchanged snapshot shows that this was not
  // done through the link.
  const auto before = test::Snapshot(tmp / "elsewhere");

  RunState s = Start();
  EXPECT_EQ(port.buildErrors, docs + "/0100 Setup/0140 Old.html\r\n\r\n" + kLinkedFoldersHeading +
                                  "\r\n" + docs + "/0300 Ext\r\n");
  EXPECT_EQ(test::Snapshot(tmp / "elsewhere"), before);
  // The linked folder's pages are still listed, under their path inside the help root and not
  // under the place the link points to.
  EXPECT_NE(ReadAll(s.paths.ContentListFile).find(docs + "/0300 Ext/010 More.htm"),
            std::string::npos);
  EXPECT_FALSE(test::Exists(stale));
}

TEST_F(PipelineTest, ClearBuildLists) {
  RunState s = NewState();
  s.scan.FindFilesResults2 = {"a"};
  s.scan.FindFilesTmpDirs = {"b"};
  s.scan.ContentListBuffer = "c";
  ClearBuildLists(s.scan);
  EXPECT_TRUE(s.scan.FindFilesResults2.empty());
  EXPECT_TRUE(s.scan.FindFilesTmpDirs.empty());
  EXPECT_TRUE(s.scan.ContentListBuffer.empty());
}

// ---- rebuilds ----

TEST_F(PipelineTest, RebuildFromTheOptionsDialogUnderANewRootName) {
  tmp.Write("data/~ZANTBookMarks.znt", "Axes,/a.htm\r\n");
  RunState s = Start();
  // Six values that all differ from the defaults, so the 0 and 255 found in the settings file
  // afterwards show that the rebuild reset the colours.
  s.options.colours = {10, 20, 30, 40, 50, 60};
  s.options.RootNameField = "My Help";
  s.window.state = WindowState::Maximized;
  // The maximized state is held both in the run state and in the window, so both are set to agree
  // before the rebuild.
  port.maximized = true;
  // Emptied so that the front of the log is the rebuild's own first call, which is checked at the
  // end.
  port.log.clear();
  host.splashTops.clear();

  ASSERT_TRUE(RebuildNavigation(s, host, host, port));
  const std::string settings = ReadAll(s.paths.SettingsFile);
  EXPECT_NE(settings.find("\r\nNAVROOTNAME=My Help\r\n"), std::string::npos);
  EXPECT_NE(settings.find("FONTRED=0\r\nFONTGREEN=0\r\nFONTBLUE=0\r\nBACKRED=255\r\n"
                          "BACKGREEN=255\r\nBACKBLUE=255\r\n"),
            std::string::npos);
  EXPECT_NE(settings.find("MAINPAGE=" + mainPage + "\r\n"), std::string::npos);
  EXPECT_NE(settings.find("NUMHELPFILES=5\r\n"), std::string::npos);
  EXPECT_EQ(port.tree.nodes.at(0).text, "My Help");
  EXPECT_EQ(s.settings.RootName, "My Help");
  EXPECT_FALSE(s.settings.KeepRootName);
  EXPECT_FALSE(s.flags.RebuildRequested);
  EXPECT_EQ(s.window.width, 14580);
  EXPECT_EQ(s.window.height, 10020);
  EXPECT_EQ(s.window.leftWidth, 4215);
  EXPECT_EQ(s.window.splitLeft, 4215);
  EXPECT_EQ(s.window.rightWidth, 9495);
  EXPECT_EQ(s.window.state, WindowState::Normal);
  EXPECT_EQ(host.splashTops, Texts{"Rebuilding ZANT Help Navigation"});
  EXPECT_EQ(BookmarkTitles(s.bookmarks), Texts{"Axes"});  // read again, not doubled
  // Un-maximised before, options closed and the default size applied at the end.
  EXPECT_EQ(port.log.front(), "SetNormal");
  EXPECT_EQ(port.log.back(), "CloseOptions");
  EXPECT_EQ(port.log[port.log.size() - 2], "ApplyGeometry");
  EXPECT_TRUE(port.Called("HideOptions"));
  EXPECT_TRUE(port.Called("ShowMainWindow"));
}

// The dialog's click only asks: the rebuild runs from the event loop once
// the click's handler has returned, and a second click before then asks for
// nothing more.
TEST_F(PipelineTest, RebuildRequestedFromTheOptionsDialogRunsFromTheEventLoopOnce) {
  RunState s = Start();
  s.options.RootNameField = "My Help";
  port.log.clear();
  RequestRebuildNavigation(s, host, host, port);
  RequestRebuildNavigation(s, host, host, port);
  // Two requests leave one posted call and no trace in the window. The RebuildRequested flag is
  // what marks a rebuild as already waiting, and it is down again once the rebuild has run.
  EXPECT_TRUE(port.log.empty());
  EXPECT_EQ(host.posted.size(), 1u);
  EXPECT_EQ(port.tree.nodes.at(0).text, "ZANT Help Content");

  host.RunPosted();
  EXPECT_EQ(port.tree.nodes.at(0).text, "My Help");
  EXPECT_EQ(port.Count("CloseOptions"), 1);
  EXPECT_EQ(s.window.width, 14580);
  EXPECT_FALSE(s.flags.RebuildRequested);

  // Once it has run, the next click asks again.
  s.options.RootNameField = "Other Help";
  RequestRebuildNavigation(s, host, host, port);
  host.RunPosted();
  EXPECT_EQ(port.tree.nodes.at(0).text, "Other Help");
  EXPECT_EQ(port.Count("CloseOptions"), 2);
}

TEST_F(PipelineTest, RebuildWithAnEmptyRootNameOnlyShowsItsMessage) {
  RunState s = Start();
  ASSERT_TRUE(SaveSettings({s.settings, s.window, s.options}, s.paths.SettingsFile));
  const std::string before = ReadAll(s.paths.SettingsFile);
  s.options.RootNameField = "";
  // Cleared after the start, so an empty log afterwards means the refusal came before the window
  // was touched. The unchanged settings and the surviving navigation list show the same for the
  // files.
  port.log.clear();
  host.messages.clear();
  EXPECT_FALSE(RebuildNavigation(s, host, host, port));
  EXPECT_EQ(host.MessageTexts(), Texts{"Please enter a name for the Root of your Navigation"});
  EXPECT_TRUE(port.log.empty());
  EXPECT_EQ(ReadAll(s.paths.SettingsFile), before);
  EXPECT_TRUE(FileExists(s.paths.NavListFile));
}

TEST_F(PipelineTest, HiddenMenuRebuildAsksAndKeepsTheRootName) {
  RunState s = Start();
  s.settings.RootName = "ZANT Help Content";
  // Differs from the name in the settings to show which of the two the menu rebuild uses: the name
  // in the settings wins and the field is overwritten with it.
  s.options.RootNameField = "Typed but not used";
  // The first answer declines, so the call must return false after a single question.
  host.answers = {MsgAnswer::Cancel};
  host.messages.clear();
  EXPECT_FALSE(RebuildFromMenu(s, host, host, port));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "ZANT Help - Proceed with Rebuild?");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(host.messages[0].text,
            "Proceed with rebuilding navigation? This process may take a moment. If you would "
            "like more Rebuild Options, click \"Options...\" Under the \"Tools\" Menu.");

  host.answers = {MsgAnswer::Ok};
  port.log.clear();
  EXPECT_TRUE(RebuildFromMenu(s, host, host, port));
  EXPECT_EQ(s.settings.RootName, "ZANT Help Content");
  EXPECT_EQ(s.options.RootNameField, "ZANT Help Content");
  // This way in does not go through the options dialog, so there is nothing to hide or close, yet
  // the default window size is applied as in the other rebuild.
  EXPECT_FALSE(port.Called("HideOptions"));
  EXPECT_FALSE(port.Called("CloseOptions"));
  EXPECT_EQ(s.window.width, 14580);
}

TEST_F(PipelineTest, RebuildOnlyRunBuildsUnderTheDefaultRootAndEnds) {
  // Leaves lists and settings behind under another root name, so the run has something to replace
  // and the default name at the end cannot come from an empty data folder.
  RunState old = Start();
  old.options.RootNameField = "Old Root";
  ASSERT_TRUE(SaveSettings({old.settings, old.window, old.options}, old.paths.SettingsFile));

  host = test::ScriptedHost{};
  port = test::RecordingWindowPort{};
  RunState s = NewState("-rebuild");
  try {
    RunRebuildOnly(s, host, host, port);
    // Reached only if the run returns normally. The expected way out is the exception, whose exit
    // code is checked in the handler.
    FAIL() << "the run must end";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  EXPECT_TRUE(s.flags.RebuildOnly);
  EXPECT_TRUE(s.flags.DebugMode);
  EXPECT_FALSE(port.Called("ShowMainWindow"));
  EXPECT_TRUE(AllArtefacts(s));
  const std::string settings = ReadAll(s.paths.SettingsFile);
  // The window's size and position keys are expected too, although this run shows no main window.
  for (const char* key :
       {"MAINPAGE=", "NAVROOTNAME=ZANT Help Content\r\n", "NUMHELPFILES=5\r\n",
        "FONTRED=", "BACKBLUE=", "WIDTH=", "HEIGHT=", "TOP=", "LEFT=", "SPLIT=", "RIGHT=",
        "SCALEH=", "SCALEW=", "LEFTSIDE=", "WINSTATE=NOR", "PRODUCT=VDX"}) {
    EXPECT_NE(settings.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(port.tree.nodes.at(0).text, "ZANT Help Content");
}

// ---- the full-text index ----

TEST_F(PipelineTest, EveryBuildOfTheListsHasTheWindowUpdateTheFullTextIndex) {
  RunState s = Start();
  // One record holds the navigation list and the database path, joined by a bar. Comparing whole
  // lists also checks how often the window was asked.
  const Texts once = {s.paths.NavListFile + " | " + (tmp / "data") + "/~ZANTFullText.db"};
  EXPECT_EQ(port.pageTextIndex, once);
  s = Start();  // nothing built: the pages may still have changed
  EXPECT_EQ(port.pageTextIndex, once);
  host.answers = {MsgAnswer::Ok};
  ASSERT_TRUE(RebuildFromMenu(s, host, host, port));
  // The menu rebuild uses the same port as the start before it, so its request is added as a
  // second, equal entry.
  EXPECT_EQ(port.pageTextIndex, (Texts{once[0], once[0]}));
}

TEST_F(PipelineTest, RebuildOnlyRunEndsWithTheFullTextIndexOfTheListedPages) {
  RunState s = NewState("-rebuild");
  EXPECT_THROW(RunRebuildOnly(s, host, host, port), ProgramEnded);
  EXPECT_TRUE(port.pageTextIndex.empty());  // built here, not by a window
  FullTextReader reader(FullTextIndexPath(s.paths.DataFolder));
  // Returns the paths found, sorted, so the tests do not depend on the order of the hits. The
  // status is checked as well, because a failed search would otherwise look like one without hits.
  auto paths = [&](const std::string& query) {
    const FullTextResult result = reader.Search(query);
    EXPECT_EQ(result.status, FullTextStatus::Ok) << query;
    Texts found;
    for (const FullTextHit& hit : result.hits) found.push_back(hit.path);
    std::sort(found.begin(), found.end());
    return found;
  };
  // The page, and the directory page that lists it.
  EXPECT_EQ(paths("spindle"),
            (Texts{docs + "/0100 Setup/000 Setup.htm", docs + "/0100 Setup/0120 Spindle.htm"}));
  EXPECT_EQ(paths("drives"), Texts{});  // a Ferravon page: not in the Vendrix list
}

TEST_F(PipelineTest, RebuildOnlyRunThatCannotWriteTheFullTextIndexSaysSoAndEndsWell) {
  RunState s = NewState("-rebuild");
  // A folder is put where the database file belongs, so the index cannot be created there while
  // the rest of the data folder stays writable.
  tmp.MakeDir("data/~ZANTFullText.db");
  try {
    RunRebuildOnly(s, host, host, port);
    FAIL() << "the run must end";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  ASSERT_FALSE(host.splashMessages.empty());
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the reason after it open.
  EXPECT_EQ(host.splashMessages.back().rfind("The full-text index could not be built: ", 0), 0u)
      << host.splashMessages.back();
  EXPECT_TRUE(AllArtefacts(s));
}

// ---- fatal stops ----

TEST_F(PipelineTest, CollectionWithoutAMainPageEndsAndLeavesNoListsOrSettings) {
  // A first build writes default settings before the scan, so their absence below also checks that
  // the stop leaves none behind.
  DeleteFileAt(mainPage);
  RunState s = NewState();
  EXPECT_THROW(RunSplashStartup(s, host, host, port), ProgramEnded);
  EXPECT_EQ(host.MessageTexts(), Texts{"There is no Main 000. Please create one and rebuild"});
  EXPECT_FALSE(FileExists(s.paths.ContentListFile));
  EXPECT_FALSE(FileExists(s.paths.NavListFile));
  EXPECT_FALSE(FileExists(s.paths.SettingsFile));
  EXPECT_FALSE(port.Called("ShowMainWindow"));
}

TEST_F(PipelineTest, CollectionWithoutPagesOfTheProductEnds) {
  // A second fixture with its own folders, because SetUp has already filled this one with pages of
  // the product. Its single page is a 000 page marked _FV, so it is left out and the message is
  // about missing product pages, not about a missing main page.
  test::PipelineFixture other;
  other.Page("000 Main_FV.htm", "Main");
  RunState s = other.NewState();
  EXPECT_THROW(RunSplashStartup(s, host, host, port), ProgramEnded);
  EXPECT_EQ(host.MessageTexts(),
            Texts{"There were no Vendrix help files found. Please place files in help folder and "
                  "restart help system"});
  EXPECT_FALSE(FileExists(s.paths.SettingsFile));
  EXPECT_FALSE(FileExists(s.paths.ContentListFile));
  EXPECT_FALSE(port.Called("ShowMainWindow"));
}

}  // namespace
}  // namespace zant
