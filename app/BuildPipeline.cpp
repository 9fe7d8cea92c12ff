#include "app/BuildPipeline.h"

#include <cstdlib>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "collection/BuildReport.h"
#include "collection/ContentList.h"
#include "collection/NavigationList.h"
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
    SetFileNormalNoOp(paths.ContentListFile);
    DeleteFileAt(paths.ContentListFile);
  }
  host.EndProgram(1);
  std::abort();  // a host's EndProgram never returns
}

// The help root scanned afresh. Every build starts clean of interrupted
// writes: the scan removes the leftovers in the help tree, this those of the
// data files.
void ScanAfresh(ScanState& scan, Settings& settings, const DataPaths& paths,
                const std::string& helpRoot, Host& host, SplashPort& splash) {
  RemoveStaleTempFiles(paths.DataFolder);
  settings.HelpFileCount = 0;
  FindHelpFiles({scan, settings.ChosenProduct, settings.HelpFileCount, paths}, host, splash,
                helpRoot, kHelpPattern);
}

// The content list, the settings file and the navigation list deleted, for
// a build of everything under the settings just read.
void DeleteListsAndSettingsFile(const DataPaths& p) {
  SetFileNormalNoOp(p.NavListFile);
  SetFileNormalNoOp(p.ContentListFile);
  SetFileNormalNoOp(p.SettingsFile);
  DeleteFileAt(p.ContentListFile);
  DeleteFileAt(p.SettingsFile);
  DeleteFileAt(p.NavListFile);
}

// One step of a plan, given the records it reads or writes. False when a
// data file it writes could not be written: unwritten then names it and the
// system's reason. The directory pages lie in the help tree, not the data
// folder: pages that could not be written are reported by that stage
// itself, and the build goes on.
[[nodiscard]] bool RunStep(BuildStep step, RunState& state, Host& host, SplashPort& splash,
                           UnwrittenFile& unwritten) {
  const DataPaths& p = state.paths;
  Settings& settings = state.settings;
  switch (step) {
    case BuildStep::RequireWritableDataFolder:
      RequireWritableDataFolder(p.DataFolder, host);
      return true;
    case BuildStep::ShowWarning:
      splash.ShowSplashWarning();
      return true;
    case BuildStep::ReadSettings:
      ReadSettings(SettingsOf(state), p.SettingsFile, host);
      return true;
    case BuildStep::WriteDefaultSettings:
      unwritten.path = p.SettingsFile;
      if (!WriteDefaultSettings(SettingsOf(state), state.program.fileName, p.SettingsFile,
                                unwritten.reason)) {
        return false;
      }
      SetFileHiddenNoOp(p.SettingsFile);
      return true;
    case BuildStep::DefaultRootNameUnlessKept:
      if (!settings.KeepRootName) settings.RootName = kDefaultRootName;
      return true;
    case BuildStep::NameManual:
      settings.ManualName = "Manual";
      return true;
    case BuildStep::Pause:
      host.Delay(2);
      return true;
    case BuildStep::DeleteListsAndSettings:
      DeleteListsAndSettingsFile(p);
      return true;
    case BuildStep::Scan:
      ScanAfresh(state.scan, settings, p, state.HelpRoot, host, splash);
      return true;
    case BuildStep::WriteContentList:
      unwritten.path = p.ContentListFile;
      return WriteContentList(state.scan, settings.RootName, p.ContentListFile, host,
                              unwritten.reason);
    case BuildStep::BuildDirectoryPages:
      settings.MainPage = BuildDirectoryPages({state.dirTexts, state.scan, p, state.HelpRoot}, host,
                                              splash, p.ContentListFile);
      return true;
    case BuildStep::WriteSearchIndex:
      unwritten.path = p.SearchIndexFile;
      return WriteSearchIndex(settings.RootName, p.ContentListFile, p.SearchIndexFile, host,
                              unwritten.reason);
    case BuildStep::WriteNavigationList:
      unwritten.path = p.NavListFile;
      return WriteNavigationList(settings.RootName, state.HelpRoot, p.ContentListFile,
                                 p.NavListFile, host, unwritten.reason);
  }
  return true;
}

// Which of the files that decide the build are there. Each test is
// repeated at once while it fails, a few times. The main page is the one
// the settings name, so with both lists there the settings are read to
// learn it.
FilesPresent LookForBuildFiles(RunState& state, Host& host) {
  const DataPaths& p = state.paths;
  FilesPresent present;
  present.settingsFile = FileExists(p.SettingsFile);
  if (!present.settingsFile) return present;
  present.contentList = FoundWithin(p.ContentListFile, kListTries);
  present.navigationList = FoundWithin(p.NavListFile, kListTries);
  if (present.contentList && present.navigationList) {
    ReadSettings(SettingsOf(state), p.SettingsFile, host);
    present.mainPage = FoundWithin(state.settings.MainPage, kMainPageTries);
  }
  return present;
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
    SetFileNormalNoOp(*f);
  }
  ClearBookmarkTable(table);
  bookmarks.BookmarksChanged(BookmarkTitles(table));
  for (const std::string* f : {&p.ContentListFile, &p.NavListFile, &p.SettingsFile}) {
    if (FileExists(*f)) DeleteFileAt(*f);
  }
}

// What every rebuild shares: the lists, the settings and the bookmark list
// dropped, everything loaded and built again under the root name set
// (KeepRootName holds it through the build and until the settings are saved
// after it). RebuildRequested tells the splash start-up that it runs for a
// rebuild; it clears the flag when it is done.
void BuildEverythingAgain(RunState& state, Host& host, SplashPort& splash,
                          const WindowPorts& ports) {
  state.flags.RebuildRequested = true;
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
  const std::string rootName = state.settings.RootName;
  if (fromOptions) state.settings.RootName = state.options.RootNameField;
  std::string reason;
  if (!SaveSettings(SettingsOf(state), state.paths.SettingsFile, reason)) {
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
  // ApplyGeometry takes no size, so the record has to be changed before the call. Position and
  // window state are kept.
  window = WithDefaultSize(window, kRebuiltSize);
  port.ApplyGeometry();
}

void RunBuildPlan(const BuildPlan& plan, RunState& state, Host& host, SplashPort& splash) {
  for (const PlannedStep& planned : plan.steps) {
    if (!planned.message.empty()) {
      splash.SetSplashMessage(std::string(planned.message));
      if (planned.shown == Shown::Repaint) splash.RepaintSplash();
      if (planned.shown == Shown::Events) host.DoEvents();
    }
    UnwrittenFile unwritten;
    if (!RunStep(planned.step, state, host, splash, unwritten)) {
      EndFailedBuild(state.paths, unwritten, host);
    }
    if (planned.eventsAfter) host.DoEvents();
  }
}

BuildCase RunBuild(RunState& state, Host& host, SplashPort& splash, OptionsDialogPort& options) {
  const BuildPlan plan = PlanBuild(LookForBuildFiles(state, host));
  RunBuildPlan(plan, state, host, splash);
  state.options.RootNameField = state.settings.RootName;
  options.RootNameChanged(state.options.RootNameField);
  return plan.buildCase;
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
  viewer.ViewerNavigate2("about:Loading ZANTHelp Directory...");
  viewer.ShowViewer();
  state.HelpRoot = state.program.folder + kPathSepStr + kHelpRootName;
  SetFileNormalNoOp(p.NavListFile);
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
    SetFileHiddenNoOp(*f);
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

  // A rebuild's window gets its default size when the rebuild is done; a
  // start's gets the panes the settings keep.
  const bool rebuilding = state.flags.RebuildRequested;
  window.StartMainWindowLoad();
  RunMainWindowLoadSteps(state, host, splash, ports);
  if (!rebuilding) {
    const Settings& s = state.settings;
    state.window.leftWidth = s.SavedLeftWidth != 0 ? s.SavedLeftWidth : kRebuiltLeftPane;
    state.window.splitLeft = s.SavedSplitterLeft != 0 ? s.SavedSplitterLeft : kRebuiltSplitter;
    window.ApplyGeometry();
  }
  state.flags.RebuildRequested = false;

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

void RequestRebuildNavigation(RunState& state, Host& host, SplashPort& splash,
                              const WindowPorts& ports) {
  if (state.flags.RebuildPosted) return;
  state.flags.RebuildPosted = true;
  host.Post([&state, &host, &splash, ports] {
    state.flags.RebuildPosted = false;
    // Its outcome is told to the person by the rebuild itself.
    static_cast<void>(RebuildNavigation(state, host, splash, ports));
  });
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
  state.settings.RootName = kDefaultRootName;
  // Nothing is dropped from a data folder that cannot take the new files.
  RequireWritableDataFolder(state.paths.DataFolder, host);
  BuildEverythingAgain(state, host, splash, ports);
  // Scripts get a complete data folder. The index is an addition to the
  // lists: a failure is told but does not change the run's status.
  const FullTextBuildReport index = BuildFullTextIndex(
      FullTextIndexPath(state.paths.DataFolder), NavigationListPages(state.paths.NavListFile));
  if (index.outcome != FullTextBuildOutcome::Built) {
    splash.SetSplashMessage(FullTextBuildFailedMessage(index));
  }
  host.EndProgram(SaveSettingsAfterRebuild(state, host) ? 0 : 1);
}

}  // namespace zant
