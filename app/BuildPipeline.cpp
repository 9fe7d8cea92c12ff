#include "app/BuildPipeline.h"

#include <array>
#include <cstdlib>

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
#include "platform/WriteFailure.h"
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

// A data file the build could not write, and the system's reason.
struct UnwrittenFile {
  std::string path;
  std::string reason;
};

// Before a build deletes or writes anything in the data folder: when no file
// can be made there (a read-only folder, one that cannot be created), the
// program ends with a message that names the folder, rather than failing
// file by file and blaming the collection for what the lists then lack.
void RequireWritableDataFolder(const std::string& dataFolder, Host& host) {
  std::string reason;
  if (FolderWritable(dataFolder, reason)) return;
  host.MessageBox(DataFolderNotWritableMessage(dataFolder, reason), MsgButtons::Ok,
                  MsgIcon::Critical);
  host.EndProgram(1);
}

// A build that could not write a data file has failed: the stages after it
// would read a list that is not there, or leave one that no longer fits the
// others. The message names the file and the system's reason, and the
// program ends. That file stays as it was; the content list this build wrote
// goes, so the next start builds the lists again rather than reusing them.
[[noreturn]] void EndFailedBuild(const DataPaths& paths, const UnwrittenFile& unwritten,
                                 Host& host) {
  TellFileNotWritten(host, unwritten.path, unwritten.reason);
  if (unwritten.path != paths.ContentListFile) {
    SetFileNormal(paths.ContentListFile);
    DeleteFileAt(paths.ContentListFile);
  }
  host.EndProgram(1);
  std::abort();  // a host's EndProgram never returns
}

// The stages. Each takes the run whole: the table below walks them alike.
// Each gives whether the data files it writes were written; when not, which
// one and why.
[[nodiscard]] bool ScanStage(RunState& state, Host& host, SplashPort& splash,
                             UnwrittenFile& /*unwritten*/) {
  // Every build starts clean of interrupted writes: the scan removes the
  // leftovers in the help tree, this those of the data files.
  RemoveStaleTempFiles(state.paths.DataFolder);
  state.settings.HelpFileCount = 0;
  FindHelpFiles(
      {state.scan, state.settings.ChosenProduct, state.settings.HelpFileCount, state.paths}, host,
      splash, state.HelpRoot, kHelpPattern);
  return true;
}

[[nodiscard]] bool ContentListStage(RunState& state, Host& host, SplashPort& /*splash*/,
                                    UnwrittenFile& unwritten) {
  unwritten.path = state.paths.ContentListFile;
  return WriteContentList(state.scan, state.settings.RootName, state.paths.ContentListFile, host,
                          unwritten.reason);
}

// The directory pages give the main page, and hand its parts on to the
// stages after them in the part sets. They lie in the help tree, not the data
// folder: pages that could not be written are reported by the stage itself,
// and the build goes on.
[[nodiscard]] bool DirectoryPagesStage(RunState& state, Host& host, SplashPort& splash,
                                       UnwrittenFile& /*unwritten*/) {
  state.settings.MainPage =
      BuildDirectoryPages({state.dirTexts, state.parts, state.scan, state.paths, state.HelpRoot},
                          host, splash, state.paths.ContentListFile);
  HandOnPageParts(state.parts, state.HelpRoot, state.settings.MainPage);
  return true;
}

[[nodiscard]] bool SearchIndexStage(RunState& state, Host& host, SplashPort& /*splash*/,
                                    UnwrittenFile& unwritten) {
  unwritten.path = state.paths.SearchIndexFile;
  return WriteSearchIndex(state.parts, state.settings.RootName, state.paths.ContentListFile,
                          state.paths.SearchIndexFile, host, unwritten.reason);
}

[[nodiscard]] bool NavigationListStage(RunState& state, Host& host, SplashPort& /*splash*/,
                                       UnwrittenFile& unwritten) {
  unwritten.path = state.paths.NavListFile;
  return WriteNavigationList(state.parts, state.settings.RootName, state.HelpRoot,
                             state.paths.ContentListFile, state.paths.NavListFile, host,
                             unwritten.reason);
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
  bool (*run)(RunState&, Host&, SplashPort&, UnwrittenFile&);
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

// Walks the stage table for one build. A data file that could not be
// written ends the build there (EndFailedBuild).
void RunStages(BuildColumn build, RunState& state, Host& host, SplashPort& splash) {
  for (const BuildStage& stage : kBuildStages) {
    const StageStep& step = stage.steps[build];
    if (step.message != nullptr) {
      splash.SetSplashMessage(step.message);
      if (stage.shown == Shown::Repaint) splash.RepaintSplash();
      if (stage.shown == Shown::Events) host.DoEvents();
    }
    UnwrittenFile unwritten;
    if (!stage.run(state, host, splash, unwritten)) EndFailedBuild(state.paths, unwritten, host);
    if (step.eventsAfter) host.DoEvents();
  }
}

// Settings kept, both lists rebuilt from a new scan.
void BuildPartial(RunState& state, Host& host, SplashPort& splash) {
  RequireWritableDataFolder(state.paths.DataFolder, host);
  ReadSettings(SettingsOf(state), state.paths.SettingsFile, host);
  ResetRootNameUnlessKept(state.settings);
  RunStages(kPartialColumn, state, host, splash);
}

// The main page is gone although both lists are there: everything again,
// under the root name just read.
void RebuildForMissingMainPage(RunState& state, Host& host, SplashPort& splash) {
  const DataPaths& p = state.paths;
  RequireWritableDataFolder(p.DataFolder, host);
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
  RequireWritableDataFolder(state.paths.DataFolder, host);
  splash.ShowSplashWarning();
  UnwrittenFile unwritten{state.paths.SettingsFile, {}};
  if (!WriteDefaultSettings(SettingsOf(state), state.program.fileName, state.paths.SettingsFile,
                            unwritten.reason)) {
    EndFailedBuild(state.paths, unwritten, host);
  }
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

// The settings saved at the end of a rebuild. False, and told (the file and
// the system's reason), when they could not be.
[[nodiscard]] bool SaveSettingsAfterRebuild(RunState& state, Host& host) {
  std::string reason;
  const bool saved = SaveSettings(SettingsOf(state), state.paths.SettingsFile, reason);
  if (!saved) TellFileNotWritten(host, state.paths.SettingsFile, reason);
  state.settings.KeepRootName = false;
  return saved;
}

// The two rebuild commands of the running window: the window un-maximised
// and hidden while it is built again, given its default size after. Settings
// that cannot be saved before are not dropped either: the rebuild stops
// there (told), the window shown again as it was. False then.
[[nodiscard]] bool RebuildInPlace(RunState& state, Host& host, SplashPort& splash,
                                  const WindowPorts& ports, bool fromOptions) {
  MainWindowPort& window = ports.window;
  if (state.window.state == WindowState::Maximized || window.MainWindowMaximized()) {
    window.SetMainWindowNormal();
    state.window.state = WindowState::Normal;
  }
  window.SetMainWindowEnabled(true);
  window.FocusMainWindow();
  const std::int16_t helpFileCount = state.settings.HelpFileCount;
  state.settings.HelpFileCount = 0;
  splash.SetSplashTop(kRebuildingTop);
  state.scan.ContentListBuffer.clear();
  if (fromOptions) ports.options.HideOptionsDialog();
  window.HideMainWindow();
  state.flags.RebuildRequested = true;
  const std::string rootName = state.settings.RootName;
  if (fromOptions) state.settings.RootName = state.options.RootNameField;
  std::string reason;
  if (!SaveSettings(SettingsOf(state), state.paths.SettingsFile, reason)) {
    state.flags.RebuildRequested = false;
    state.settings.RootName = rootName;
    state.settings.HelpFileCount = helpFileCount;
    window.ShowMainWindow();
    TellFileNotWritten(host, state.paths.SettingsFile, reason);
    return false;
  }
  BuildEverythingAgain(state, host, splash, ports);
  // Told when it fails; the rebuild itself is done.
  static_cast<void>(SaveSettingsAfterRebuild(state, host));
  ApplyDefaultWindowSize(state.window, window);
  return true;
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
    viewer.ShowProduct(product);
  }
  viewer.ShowFileCount("Total Number of Help Files: " +
                       std::to_string(state.settings.HelpFileCount));
  viewer.ShowLocation("ZANT HELP - Build: " + std::to_string(state.program.major) + "." +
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
    window.StartMainWindowLoad();
    RunMainWindowLoadSteps(state, host, splash, ports);
    const Settings& s = state.settings;
    state.window.leftWidth = s.SavedLeftWidth != 0 ? s.SavedLeftWidth : kRebuiltLeftPane;
    state.window.splitLeft = s.SavedSplitterLeft != 0 ? s.SavedSplitterLeft : kRebuiltSplitter;
    window.ApplyGeometry();
  } else {
    window.StartMainWindowLoad();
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
  const bool rebuilt = RebuildInPlace(state, host, splash, ports, true);
  ports.options.CloseOptionsDialog();
  return rebuilt;
}

bool RebuildFromMenu(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  if (host.MessageBox(kRebuildQuestion, MsgButtons::OkCancel, MsgIcon::None,
                      kRebuildQuestionTitle) != MsgAnswer::Ok) {
    return false;
  }
  splash.ShowSplashWarning();
  return RebuildInPlace(state, host, splash, ports, false);
}

void RunRebuildOnly(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports) {
  state.flags.RebuildOnly = true;
  state.flags.DebugMode = true;
  state.settings.HelpFileCount = 0;
  state.scan.ContentListBuffer.clear();
  state.flags.RebuildRequested = true;
  state.settings.RootName = kDefaultRootName;
  // Nothing is dropped from a data folder that cannot take the new files.
  RequireWritableDataFolder(state.paths.DataFolder, host);
  BuildEverythingAgain(state, host, splash, ports);
  // Scripts get a complete data folder. The index is an addition to the
  // lists: a failure is told but does not change the run's status.
  const FullTextBuildReport index = BuildFullTextIndex(
      FullTextIndexPath(state.paths.DataFolder), NavigationListPages(state.paths.NavListFile));
  if (index.outcome != FullTextBuildOutcome::Built) {
    splash.SetSplashMessage("The full-text index could not be built: " + index.error);
  }
  host.EndProgram(SaveSettingsAfterRebuild(state, host) ? 0 : 1);
}

}  // namespace zant
