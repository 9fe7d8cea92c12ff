#include "app/BuildPipeline.h"

#include <array>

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

bool FoundWithin(const std::string& path, int tries) {
  for (int i = 0; i < tries; ++i) {
    if (FileExists(path)) return true;
  }
  return false;
}

SettingsRecords SettingsOf(RunState& state) {
  return {state.settings, state.window, state.options};
}

// The stages. Each takes the run whole: the table below walks them alike.
void ScanStage(RunState& state, Host& host, SplashPort& splash) {
  // Every build starts clean of interrupted writes: the scan removes the
  // leftovers in the help tree, this those of the data files.
  RemoveStaleTempFiles(state.paths.DataFolder);
  state.settings.HelpFileCount = 0;
  FindHelpFiles(
      {state.scan, state.settings.ChosenProduct, state.settings.HelpFileCount, state.paths}, host,
      splash, state.HelpRoot, kHelpPattern);
}

void ContentListStage(RunState& state, Host& host, SplashPort& /*splash*/) {
  WriteContentList(state.scan, state.settings.RootName, state.paths.ContentListFile, host);
}

// The directory pages give the main page, and hand its parts on to the
// stages after them in the part sets.
void DirectoryPagesStage(RunState& state, Host& host, SplashPort& splash) {
  state.settings.MainPage =
      BuildDirectoryPages({state.dirTexts, state.parts, state.scan, state.paths, state.HelpRoot},
                          host, splash, state.paths.ContentListFile);
  HandOnPageParts(state.parts, state.HelpRoot, state.settings.MainPage);
}

void SearchIndexStage(RunState& state, Host& host, SplashPort& /*splash*/) {
  WriteSearchIndex(state.parts, state.settings.RootName, state.paths.ContentListFile,
                   state.paths.SearchIndexFile, host);
}

void NavigationListStage(RunState& state, Host& host, SplashPort& /*splash*/) {
  WriteNavigationList(state.parts, state.settings.RootName, state.HelpRoot,
                      state.paths.ContentListFile, state.paths.NavListFile, host);
}

void ResetRootNameUnlessKept(Settings& settings) {
  if (!settings.KeepRootName) settings.RootName = kDefaultRootName;
}

// How a stage's message reaches the screen before the stage runs.
enum class Shown {
  AsIs,     // set only
  Repaint,  // the splash repainted at once
  Events,   // pending events (the repaint among them) processed
};

// The three builds that run stages, as columns of the stage table.
enum BuildColumn { kFirstColumn, kPartialColumn, kMainPageMissingColumn, kBuildColumns };

// What one build shows for a stage: its message (nullptr: the one before
// stays) and whether pending events are processed after the stage.
struct StageStep {
  const char* message;
  bool eventsAfter;
};

struct BuildStage {
  void (*run)(RunState&, Host&, SplashPort&);
  Shown shown;
  std::array<StageStep, kBuildColumns> steps;  // by BuildColumn
};

// Every build's stages in order: the first build, the partial build (the
// search index under the navigation's message) and the build after a
// missing main page.
constexpr BuildStage kBuildStages[] = {
    {ScanStage, Shown::AsIs, {{{nullptr, false}, {nullptr, false}, {nullptr, false}}}},
    {ContentListStage,
     Shown::Repaint,
     {{{"Organizing Help Files...", true},
       {"Organizing Help Files...", true},
       {"Reorganizing Help Files...", true}}}},
    {DirectoryPagesStage,
     Shown::Events,
     {{{"Building Web Navigation...", true},
       {"Building Web Navigation...", false},
       {"Rebuilding Web Navigation...", true}}}},
    {SearchIndexStage,
     Shown::AsIs,
     {{{"Building Search Index...", false},
       {nullptr, false},
       {"Building Search Index...", false}}}},
    {NavigationListStage,
     Shown::Events,
     {{{"Loading Navigation Panel...", false},
       {"Loading Navigation Panel...", false},
       {"Loading Navigation Panel...", false}}}},
};

// Walks the stage table for one build.
void RunStages(BuildColumn build, RunState& state, Host& host, SplashPort& splash) {
  for (const BuildStage& stage : kBuildStages) {
    const StageStep& step = stage.steps[build];
    if (step.message != nullptr) {
      splash.SetSplashMessage(step.message);
      if (stage.shown == Shown::Repaint) splash.RepaintSplash();
      if (stage.shown == Shown::Events) host.DoEvents();
    }
    stage.run(state, host, splash);
    if (step.eventsAfter) host.DoEvents();
  }
}

// Settings kept, both lists rebuilt from a new scan.
void BuildPartial(RunState& state, Host& host, SplashPort& splash) {
  ReadSettings(SettingsOf(state), state.paths.SettingsFile, host);
  ResetRootNameUnlessKept(state.settings);
  RunStages(kPartialColumn, state, host, splash);
}

// The main page is gone although both lists are there: everything again,
// under the root name just read.
void RebuildForMissingMainPage(RunState& state, Host& host, SplashPort& splash) {
  const DataPaths& p = state.paths;
  splash.SetSplashMessage("Cannot find main page...Rebuilding...");
  splash.ShowSplashWarning();
  host.Delay(2);
  SetFileNormal(p.NavListFile);
  SetFileNormal(p.ContentListFile);
  SetFileNormal(p.SettingsFile);
  DeleteFileAt(p.ContentListFile);
  DeleteFileAt(p.SettingsFile);
  DeleteFileAt(p.NavListFile);
  RunStages(kMainPageMissingColumn, state, host, splash);
}

// No settings file: default settings and everything built.
void BuildFirst(RunState& state, Host& host, SplashPort& splash) {
  splash.ShowSplashWarning();
  WriteDefaultSettings(SettingsOf(state), state.program.fileName, state.paths.SettingsFile);
  SetFileHidden(state.paths.SettingsFile);
  ResetRootNameUnlessKept(state.settings);
  state.settings.ManualName = "Manual";
  RunStages(kFirstColumn, state, host, splash);
}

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

// The first page after the main page: the command line's choice, kept as
// the Home page.
void ShowFirstPage(StartupFlags& flags, WindowGeometry& geometry, const std::string& mainPage,
                   MainWindowPort& window, ViewerPort& viewer) {
  FirstPagePlan plan = ChooseFirstPage(flags.CommandLine, flags.DebugMode, mainPage);
  if (plan.setWindowNormal) {
    window.SetMainWindowNormal();
    geometry.state = WindowState::Normal;
  }
  // A "-f" page is shown, becomes the Home page and is shown again.
  if (!plan.navigations.empty()) viewer.ViewerNavigate(plan.navigations.front());
  flags.HomePage = plan.homePage;
  for (std::size_t i = 1; i < plan.navigations.size(); ++i) viewer.ViewerNavigate(flags.HomePage);
}

// Deletes the content list, the navigation list and the settings file where
// they exist; the bookmark table is emptied (the file stays and is read again).
void DropListsAndSettings(const DataPaths& p, BookmarkState& table, BookmarkPort& bookmarks) {
  for (const std::string* f : {&p.NavListFile, &p.ContentListFile, &p.SettingsFile,
                               &p.BookmarksFile, &p.SearchIndexFile}) {
    SetFileNormal(*f);
  }
  ClearBookmarkTable(table);
  bookmarks.BookmarksChanged(BookmarkTitles(table));
  for (const std::string* f : {&p.ContentListFile, &p.NavListFile, &p.SettingsFile}) {
    if (FileExists(*f)) DeleteFileAt(*f);
  }
}

// What both rebuilds share: the lists, the settings and the bookmark list
// dropped, everything loaded and built again under the root name set
// (KeepRootName holds it through the build and until the settings are saved
// after it).
void BuildEverythingAgain(RunState& state, Host& host, SplashPort& splash,
                          const WindowPorts& ports) {
  state.settings.KeepRootName = true;
  DropListsAndSettings(state.paths, state.bookmarks, ports.bookmarks);
  host.DoEvents();
  RunSplashStartup(state, host, splash, ports);
  host.DoEvents();
}

// The settings saved at the end of a rebuild. False when they could not be.
bool SaveSettingsAfterRebuild(RunState& state) {
  const bool saved = SaveSettings(SettingsOf(state), state.paths.SettingsFile);
  state.settings.KeepRootName = false;
  return saved;
}

// The two rebuild commands of the running window: the window un-maximised
// and hidden while it is built again, given its default size after.
void RebuildInPlace(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
                    bool fromOptions) {
  MainWindowPort& window = ports.window;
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
  state.flags.RebuildRequested = true;
  if (fromOptions) state.settings.RootName = state.options.RootNameField;
  SaveSettings(SettingsOf(state), state.paths.SettingsFile);
  BuildEverythingAgain(state, host, splash, ports);
  SaveSettingsAfterRebuild(state);
  ApplyDefaultWindowSize(state.window, window);
}

}  // namespace

void ApplyDefaultWindowSize(WindowGeometry& window, MainWindowPort& port) {
  window = WithDefaultSize(window, kRebuiltSize);
  port.ApplyGeometry();
}

BuildCase RunBuild(RunState& state, Host& host, SplashPort& splash, OptionsDialogPort& options) {
  const DataPaths& p = state.paths;
  BuildCase done;
  if (FileExists(p.SettingsFile)) {
    const bool contentFound = FoundWithin(p.ContentListFile, kListTries);
    const bool navFound = FoundWithin(p.NavListFile, kListTries);
    if (contentFound && navFound) {
      ReadSettings(SettingsOf(state), p.SettingsFile, host);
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
  state.flags.RebuildRequested = false;
  viewer.ViewerNavigate2("about:Loading ZANTHelp Directory...");
  viewer.ShowViewer();
  state.HelpRoot = state.program.folder + kPathSepStr + kHelpRootName;
  SetFileNormal(p.NavListFile);
  state.window.top = 0;
  state.window.left = 0;

  RunBuild(state, host, splash, ports.options);
  window.ApplyGeometry();  // what the settings set
  if (state.settings.DefaultsWritten) {
    window.CentreMainWindow();
    state.window.splitLeft = kRebuiltSplitter;
    window.ApplyGeometry();
  }
  p.WorkingManualFile = p.DataFolder + kPathSepStr + "HTMLTempManual" + ".html";

  for (const std::string* f :
       {&p.NavListFile, &p.ContentListFile, &p.SettingsFile, &p.SearchIndexFile}) {
    SetFileHidden(*f);
  }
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
  ShowFirstPage(state.flags, state.window, state.settings.MainPage, window, viewer);

  state.scan.FindFilesResults2.clear();
  ports.bookmarks.HideRemoveButton();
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

  if (!state.flags.RebuildRequested) {
    window.LoadMainWindow();
    RunMainWindowLoadSteps(state, host, splash, ports);
    const Settings& s = state.settings;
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
    ports.search.UpdatePageTextIndex(state.paths.NavListFile,
                                     FullTextIndexPath(state.paths.DataFolder));
  }
  splash.HideSplash();
  if (!state.flags.RebuildOnly) window.ShowMainWindow();
  ClearBuildLists(state.scan);
  if (state.scan.BuildErrorFlag) {
    window.SetMainWindowEnabled(false);
    window.ShowBuildErrors(BuildErrorReport(state.scan));
  }
}

bool RebuildNavigation(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  splash.ShowSplashWarning();
  if (state.options.RootNameField.empty()) {
    host.MessageBox(kEmptyRootNameMessage);
    return false;
  }
  RebuildInPlace(state, host, splash, ports, true);
  ports.options.CloseOptionsDialog();
  return true;
}

bool RebuildFromMenu(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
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
  state.flags.DebugMode = true;
  state.settings.HelpFileCount = 0;
  state.scan.ContentListBuffer.clear();
  state.flags.RebuildRequested = true;
  state.settings.RootName = kDefaultRootName;
  BuildEverythingAgain(state, host, splash, ports);
  // Scripts get a complete data folder. The index is an addition to the
  // lists: a failure is told but does not change the run's status.
  const FullTextBuildReport index = BuildFullTextIndex(
      FullTextIndexPath(state.paths.DataFolder), NavigationListPages(state.paths.NavListFile));
  if (index.outcome != FullTextBuildOutcome::Built) {
    splash.SetSplashMessage("The full-text index could not be built: " + index.error);
  }
  host.EndProgram(SaveSettingsAfterRebuild(state) ? 0 : 1);
}

}  // namespace zant
