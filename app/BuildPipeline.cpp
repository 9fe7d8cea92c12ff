/*
 * Runs the start-up build and the rebuild commands over one shared RunState. RunSplashStartup
 * leads into RunMainWindowLoadSteps, which has RunBuild pick a build case from the files on disk
 * and then fills the contents tree, bookmarks and status panels. Whenever something is built, the
 * stages keep one order: scan, content list, directory pages, search index, navigation list. The
 * rebuild commands set flags, delete the settings and list files and enter RunSplashStartup again,
 * so that the missing settings file steers RunBuild to BuildFirst.
 */
#include "app/BuildPipeline.h"

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "collection/BuildReport.h"
#include "collection/ContentList.h"
#include "collection/NavigationList.h"
#include "collection/PathParts.h"
#include "collection/Scan.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextSchema.h"
#include "fulltext/NavigationPages.h"
#include "navpages/DirectoryBuild.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/TempFiles.h"
#include "search/BookmarkStore.h"
#include "search/SearchIndex.h"
#include "state/DirPageTexts.h"
#include "viewer/ContentsTree.h"

namespace zant {

namespace {

constexpr const char* kHelpPattern = "*.htm";

// Returns at the first success, so a present file costs one test and an absent one costs all
// tries, with no wait between them. Zero tries gives false.
bool FoundWithin(const std::string& path, int tries) {
  for (int i = 0; i < tries; ++i) {
    if (FileExists(path)) return true;
  }
  return false;
}

// Callers depend on the settings calls working on the records in state: RunBuild tests
// state.settings.MainPage right after reading through this bundle.
SettingsRecords SettingsOf(RunState& state) {
  return {state.settings, state.window, state.options};
}

void Scan(RunState& state, Host& host, SplashPort& splash) {
  // Every build starts clean of interrupted writes: the scan removes the
  // leftovers in the help tree, this those of the data files.
  RemoveStaleTempFiles(state.paths.DataFolder);
  // The scan is handed this count, and an earlier build in the same run may have left a number in
  // it.
  state.settings.HelpFileCount = 0;
  FindHelpFiles(
      {state.scan, state.settings.ChosenProduct, state.settings.HelpFileCount, state.paths}, host,
      splash, state.HelpRoot, kHelpPattern);
}

void ContentListStage(RunState& state, Host& host) {
  WriteContentList(state.scan, state.settings.RootName, state.paths.ContentListFile, host);
}

// The directory pages give the main page, and hand its parts on to the
// stages after them in the part sets.
void DirectoryPagesStage(RunState& state, Host& host, SplashPort& splash) {
  // Needs the content list file, so ContentListStage has to run first. The result must be in
  // settings before the next call, which takes MainPage as an argument.
  state.settings.MainPage =
      BuildDirectoryPages({state.dirTexts, state.parts, state.scan, state.paths, state.HelpRoot},
                          host, splash, state.paths.ContentListFile);
  HandOnPageParts(state.parts, state.HelpRoot, state.settings.MainPage);
}

void SearchIndexStage(RunState& state, Host& host) {
  WriteSearchIndex(state.parts, state.settings.RootName, state.paths.ContentListFile,
                   state.paths.SearchIndexFile, host);
}

void NavigationListStage(RunState& state, Host& host) {
  WriteNavigationList(state.parts, state.settings.RootName, state.HelpRoot,
                      state.paths.ContentListFile, state.paths.NavListFile, host);
}

// The rebuild commands set KeepRootName so that their chosen name survives the build; otherwise
// the name falls back to the default, even one that was just read.
void ResetRootNameUnlessKept(RunState& state) {
  if (!state.settings.KeepRootName) state.settings.RootName = kDefaultRootName;
}

// Settings kept, both lists rebuilt from a new scan.
void BuildPartial(RunState& state, Host& host, SplashPort& splash) {
  // Read before the scan, because the scan is given ChosenProduct from these settings.
  ReadSettings(SettingsOf(state), state.paths.SettingsFile, host);
  Scan(state, host, splash);
  ResetRootNameUnlessKept(state);
  splash.SetSplashMessage("Organizing Help Files...");
  splash.RepaintSplash();
  ContentListStage(state, host);
  host.DoEvents();
  splash.SetSplashMessage("Building Web Navigation...");
  host.DoEvents();
  DirectoryPagesStage(state, host, splash);
  SearchIndexStage(state, host);
  splash.SetSplashMessage("Loading Navigation Panel...");
  host.DoEvents();
  NavigationListStage(state, host);
}

// The main page is gone although both lists are there: everything again,
// under the root name just read.
void RebuildForMissingMainPage(RunState& state, Host& host, SplashPort& splash) {
  const DataPaths& p = state.paths;
  splash.SetSplashMessage("Cannot find main page...Rebuilding...");
  splash.ShowSplashWarning();
  host.Delay(2);
  // The load steps hide these files after a build, so their attributes are reset before the
  // deletion.
  SetFileNormal(p.NavListFile);
  SetFileNormal(p.ContentListFile);
  SetFileNormal(p.SettingsFile);
  DeleteFileAt(p.ContentListFile);
  DeleteFileAt(p.SettingsFile);
  DeleteFileAt(p.NavListFile);
  Scan(state, host, splash);
  splash.SetSplashMessage("Reorganizing Help Files...");
  splash.RepaintSplash();
  ContentListStage(state, host);
  host.DoEvents();
  splash.SetSplashMessage("Rebuilding Web Navigation...");
  host.DoEvents();
  // Replaces the MainPage that could not be found with the one this build gives.
  DirectoryPagesStage(state, host, splash);
  host.DoEvents();
  splash.SetSplashMessage("Building Search Index...");
  SearchIndexStage(state, host);
  splash.SetSplashMessage("Loading Navigation Panel...");
  host.DoEvents();
  NavigationListStage(state, host);
}

// No settings file: default settings and everything built.
void BuildFirst(RunState& state, Host& host, SplashPort& splash) {
  splash.ShowSplashWarning();
  WriteDefaultSettings(SettingsOf(state), state.program.fileName, state.paths.SettingsFile);
  SetFileHidden(state.paths.SettingsFile);
  // A rebuild command also arrives here, since it deletes the settings file first; KeepRootName is
  // then true and the name it chose stays.
  ResetRootNameUnlessKept(state);
  state.settings.ManualName = "Manual";
  Scan(state, host, splash);
  splash.SetSplashMessage("Organizing Help Files...");
  splash.RepaintSplash();
  ContentListStage(state, host);
  host.DoEvents();
  splash.SetSplashMessage("Building Web Navigation...");
  host.DoEvents();
  DirectoryPagesStage(state, host, splash);
  host.DoEvents();
  splash.SetSplashMessage("Building Search Index...");
  SearchIndexStage(state, host);
  splash.SetSplashMessage("Loading Navigation Panel...");
  host.DoEvents();
  NavigationListStage(state, host);
}

// Product::None gives an empty text, which the load steps take as a sign to leave the product
// panel alone.
std::string ProductText(Product p) {
  switch (p) {
    case Product::VDX:
      return "VDX";
    case Product::FV:
      return "FV";
    case Product::None:
      break;
  }
  return {};
}

void ShowFirstPage(RunState& state, MainWindowPort& window, ViewerPort& viewer) {
  // With an empty command line the plan holds the main page once. With "-f C:\a.htm" it holds
  // "C:\a.htm" twice and asks for a normal window.
  FirstPagePlan plan =
      ChooseFirstPage(state.flags.CommandLine, state.flags.DebugMode, state.settings.MainPage);
  if (plan.setWindowNormal) {
    window.SetMainWindowNormal();
    // Keeps the recorded state in step with the window, as RebuildInPlace tests both.
    state.window.state = WindowState::Normal;
  }
  // A "-f" page is shown, becomes the Home page and is shown again.
  if (!plan.navigations.empty()) viewer.ViewerNavigate(plan.navigations.front());
  state.flags.HomePage = plan.homePage;
  // Starts at 1 because the front entry was shown above. Navigating to HomePage instead of the
  // entry itself is right only while ChooseFirstPage fills the list with one and the same page.
  for (std::size_t i = 1; i < plan.navigations.size(); ++i)
    viewer.ViewerNavigate(state.flags.HomePage);
}

// Deletes the content list, the navigation list and the settings file where
// they exist; the bookmark table is emptied (the file stays and is read again).
void DropListsAndSettings(RunState& state, BookmarkPort& bookmarks) {
  const DataPaths& p = state.paths;
  // Resets the attributes of five files but only three are deleted below; the search index file
  // stays until its stage writes it again.
  for (const std::string* f : {&p.NavListFile, &p.ContentListFile, &p.SettingsFile,
                               &p.BookmarksFile, &p.SearchIndexFile}) {
    SetFileNormal(*f);
  }
  ClearBookmarkTable(state.bookmarks);
  bookmarks.BookmarksChanged(BookmarkTitles(state.bookmarks));
  // Losing the settings file is what matters most here: RunBuild tests it first and goes to
  // BuildFirst without looking at the lists.
  for (const std::string* f : {&p.ContentListFile, &p.NavListFile, &p.SettingsFile}) {
    if (FileExists(*f)) DeleteFileAt(*f);
  }
}

// Steps shared by the two rebuild commands, from un-maximising the window to
// restoring its default size.
void RebuildInPlace(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
                    bool fromOptions) {
  MainWindowPort& window = ports.window;
  // Either the recorded state or the window itself may report maximised; one of them is enough to
  // restore it.
  if (state.window.state == WindowState::Maximized || window.MainWindowMaximized()) {
    window.SetMainWindowNormal();
    state.window.state = WindowState::Normal;
  }
  window.SetMainWindowEnabled(true);
  window.FocusMainWindow();
  state.settings.HelpFileCount = 0;
  splash.SetSplashTop(kRebuildingTop);
  state.scan.ContentListBuffer.clear();
  if (fromOptions) ports.options.HideOptionsDialog();
  window.HideMainWindow();
  // Makes RunSplashStartup take the branch that leaves the saved pane widths aside. The load steps
  // clear the flag again.
  state.flags.RebuildRequested = true;
  // From the options dialog the typed name wins; from the menu the current name stays.
  if (fromOptions) state.settings.RootName = state.options.RootNameField;
  // Must hold until the build is over, or BuildFirst would put the default root name in place of
  // this one. It is cleared again below so that a later build is not affected.
  state.settings.KeepRootName = true;
  SaveSettings(SettingsOf(state), state.paths.SettingsFile);
  DropListsAndSettings(state, ports.bookmarks);
  host.DoEvents();
  RunSplashStartup(state, host, splash, ports);
  host.DoEvents();
  // The settings file was deleted and then written with defaults during the build, so the current
  // settings are written over it.
  SaveSettings(SettingsOf(state), state.paths.SettingsFile);
  state.settings.KeepRootName = false;
  // Comes after the start-up because the load steps lay the window out themselves; done earlier,
  // this size could be replaced.
  ApplyDefaultWindowSize(state.window, window);
}

}  // namespace

void ApplyDefaultWindowSize(WindowGeometry& window, MainWindowPort& port) {
  // ApplyGeometry takes no size, so the record has to be changed before the call. Position and
  // window state are kept.
  window = WithDefaultSize(window, kRebuiltSize);
  port.ApplyGeometry();
}

BuildCase RunBuild(RunState& state, Host& host, SplashPort& splash, OptionsDialogPort& options) {
  const DataPaths& p = state.paths;
  // Has no starting value; each branch below must set it before the return.
  BuildCase done;
  if (FileExists(p.SettingsFile)) {
    // Both lists are tested in full even when the first is missing, so with both absent this makes
    // 13 + 13 = 26 tests before the partial rebuild starts.
    const bool contentFound = FoundWithin(p.ContentListFile, kListTries);
    const bool navFound = FoundWithin(p.NavListFile, kListTries);
    if (contentFound && navFound) {
      ReadSettings(SettingsOf(state), p.SettingsFile, host);
      // Only meaningful after ReadSettings, which supplies the MainPage path tested here.
      if (FoundWithin(state.settings.MainPage, kMainPageTries)) {
        done = BuildCase::Reused;
      } else {
        RebuildForMissingMainPage(state, host, splash);
        done = BuildCase::MainPageMissing;
      }
    } else {
      splash.ShowSplashWarning();
      BuildPartial(state, host, splash);
      done = BuildCase::Partial;
    }
  } else {
    BuildFirst(state, host, splash);
    done = BuildCase::First;
  }
  // Done for each case, since a build can change the root name, and RebuildNavigation later takes
  // its name from this field.
  state.options.RootNameField = state.settings.RootName;
  options.RootNameChanged(state.options.RootNameField);
  return done;
}

void ClearBuildLists(ScanState& scan) {
  scan.FindFilesResults2.clear();
  scan.FindFilesTmpDirs.clear();
  scan.ContentListBuffer.clear();
}

void RunMainWindowLoadSteps(RunState& state, Host& host, SplashPort& splash,
                            const WindowPorts& ports) {
  DataPaths& p = state.paths;
  MainWindowPort& window = ports.window;
  ViewerPort& viewer = ports.viewer;
  // The directory pages' head texts, handed to the directory-page build.
  PrepareDirPageTexts(state.dirTexts);
  // RunSplashStartup has already chosen its branch by the time this is cleared.
  state.flags.RebuildRequested = false;
  viewer.ViewerNavigate2("about:Loading ZANTHelp Directory...");
  viewer.ShowViewer();
  // Has to be set before RunBuild, because the scan starts from this folder and two of the stages
  // use it as well.
  state.HelpRoot = state.program.folder + kPathSepStr + kHelpRootName;
  // An earlier load left this file hidden, and the build may have to write it again.
  SetFileNormal(p.NavListFile);
  state.window.top = 0;
  state.window.left = 0;

  RunBuild(state, host, splash, ports.options);
  window.ApplyGeometry();  // what the settings set
  if (state.settings.DefaultsWritten) {
    window.CentreMainWindow();
    // A new settings file gives a splitter at 3900 twips (kNewSettingsSize); this moves it to
    // 4215, and the second ApplyGeometry makes it show.
    state.window.splitLeft = kRebuiltSplitter;
    window.ApplyGeometry();
  }
  p.WorkingManualFile = p.DataFolder + kPathSepStr + "HTMLTempManual" + ".html";

  // Hidden only now, when the build has finished writing them.
  for (const std::string* f :
       {&p.NavListFile, &p.ContentListFile, &p.SettingsFile, &p.SearchIndexFile}) {
    SetFileHidden(*f);
  }
  // Without a tree the loading is skipped. An existing one is emptied first, so that a rebuild
  // does not add its nodes to the old ones.
  if (TreeSink* tree = viewer.MainTree()) {
    tree->Clear();
    LoadContentsTree(state.tree, state.settings.RootName, state.program.folder, host, p.NavListFile,
                     *tree);
  }
  splash.SetSplashMessage("Loading Print Menu...");
  splash.RepaintSplash();
  host.DoEvents();
  viewer.ExpandRootNode();
  LoadBookmarks(state.bookmarks, p.BookmarksFile, host, splash);
  ports.bookmarks.BookmarksChanged(BookmarkTitles(state.bookmarks));

  if (std::string product = ProductText(state.settings.ChosenProduct); !product.empty()) {
    viewer.SetStatusPanel(2, product);
  }
  viewer.SetStatusPanel(
      1, "Total Number of Help Files: " + std::to_string(state.settings.HelpFileCount));
  viewer.SetStatusPanel(3, "ZANT HELP - Build: " + std::to_string(state.program.major) + "." +
                               std::to_string(state.program.minor) + "." +
                               std::to_string(state.program.revision) + "    ");
  splash.SetSplashMessage("Starting ZANT Help...");
  // Waits for the build, which settles the MainPage used when no page was asked for.
  ShowFirstPage(state, window, viewer);

  state.scan.FindFilesResults2.clear();
  ports.bookmarks.HideRemoveButton();
  // Only switches Locate off; with results present its state is left as it is.
  if (ports.search.SearchResultCount() == 0) ports.search.SetLocateEnabled(false);
  for (int node : FolderNodesFromSecond(state.tree))
    viewer.SetNodeExpandedImage(node, kImageFolderOpen);
}

void RunSplashStartup(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  MainWindowPort& window = ports.window;
  host.DoEvents();
  splash.SplashNavigateAnimation(state.program.folder + kPathSepStr + "Pictures" + kPathSepStr +
                                 "animdots.gif");
  splash.SetSplashMessage("Gathering File Information...");
  host.DoEvents();
  splash.ShowSplash();
  splash.RepaintSplash();
  host.DoEvents();
  splash.RepaintSplash();

  // The flag must be tested before the load steps run, as they clear it.
  if (!state.flags.RebuildRequested) {
    window.LoadMainWindow();
    RunMainWindowLoadSteps(state, host, splash, ports);
    const Settings& s = state.settings;
    // Zero stands for no saved width. The two values are chosen separately: a saved left width of
    // 5000 with a saved splitter of 0 gives 5000 and 4215.
    state.window.leftWidth = s.SavedLeftWidth != 0 ? s.SavedLeftWidth : kRebuiltLeftPane;
    state.window.splitLeft = s.SavedSplitterLeft != 0 ? s.SavedSplitterLeft : kRebuiltSplitter;
    window.ApplyGeometry();
  } else {
    window.LoadMainWindow();
    RunMainWindowLoadSteps(state, host, splash, ports);
    state.flags.RebuildRequested = false;
  }

  // The window brings the full-text index up to date on a thread of its
  // own; the rebuild-only run builds it before it ends.
  if (!state.flags.RebuildOnly) {
    // Placed after the load steps because it works from the navigation list file they leave
    // behind.
    ports.search.UpdatePageTextIndex(state.paths.NavListFile,
                                     FullTextIndexPath(state.paths.DataFolder));
  }
  splash.HideSplash();
  if (!state.flags.RebuildOnly) window.ShowMainWindow();
  ClearBuildLists(state.scan);
  // ClearBuildLists does not touch this flag, so it can still be tested here. The main window
  // stays disabled beside the error window until something enables it, as RebuildInPlace does.
  if (state.scan.BuildErrorFlag) {
    window.SetMainWindowEnabled(false);
    window.ShowBuildErrors(BuildErrorReport(state.scan));
  }
}

bool RebuildNavigation(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  splash.ShowSplashWarning();
  // Checked before anything is deleted, so an empty name leaves the lists and settings as they
  // were.
  if (state.options.RootNameField.empty()) {
    host.MessageBox(kEmptyRootNameMessage);
    return false;
  }
  RebuildInPlace(state, host, splash, ports, true);
  // The dialog is hidden during the rebuild and closed only afterwards, because RunBuild still
  // reports the root name to it.
  ports.options.CloseOptionsDialog();
  return true;
}

bool RebuildFromMenu(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  // Any answer other than OK returns before state or files are touched.
  if (host.MessageBox(kRebuildQuestion, MsgButtons::OkCancel, MsgIcon::None,
                      kRebuildQuestionTitle) != MsgAnswer::Ok) {
    return false;
  }
  splash.ShowSplashWarning();
  RebuildInPlace(state, host, splash, ports, false);
  return true;
}

void RunRebuildOnly(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  state.flags.RebuildOnly = true;
  // The command line is "-rebuild" in this run. Without debug mode ChooseFirstPage would take that
  // text for a page to open; with it, the main page is chosen.
  state.flags.DebugMode = true;
  state.settings.HelpFileCount = 0;
  state.scan.ContentListBuffer.clear();
  state.flags.RebuildRequested = true;
  state.settings.RootName = kDefaultRootName;
  state.settings.KeepRootName = true;
  DropListsAndSettings(state, ports.bookmarks);
  host.DoEvents();
  // Writes the navigation list from which the full-text index below takes its pages, so the order
  // cannot be swapped.
  RunSplashStartup(state, host, splash, ports);
  host.DoEvents();
  // Scripts get a complete data folder. The index is an addition to the
  // lists: a failure is told but does not change the run's status.
  const FullTextBuildReport index = BuildFullTextIndex(
      FullTextIndexPath(state.paths.DataFolder), NavigationListPages(state.paths.NavListFile));
  if (index.outcome != FullTextBuildOutcome::Built) {
    splash.SetSplashMessage("The full-text index could not be built: " + index.error);
  }
  // The result is held until the end because it alone decides the exit status.
  const bool saved = SaveSettings(SettingsOf(state), state.paths.SettingsFile);
  state.settings.KeepRootName = false;
  host.EndProgram(saved ? 0 : 1);
}

}  // namespace zant
