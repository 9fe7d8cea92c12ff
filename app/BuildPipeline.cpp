#include "app/BuildPipeline.h"

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "collection/BuildReport.h"
#include "collection/ContentList.h"
#include "collection/NavigationList.h"
#include "collection/Scan.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextSchema.h"
#include "fulltext/NavigationPages.h"
#include "navpages/DirPageTexts.h"
#include "navpages/DirectoryBuild.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/TempFiles.h"
#include "search/BookmarkStore.h"
#include "search/SearchIndex.h"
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

void Message(Host& host, const char* text) {
  host.SetSplashMessage(text);
}

void Scan(RunState& state, Host& host) {
  // Every build starts clean of interrupted writes: the scan removes the
  // leftovers in the help tree, this those of the data files.
  RemoveStaleTempFiles(state.paths.DataFolder);
  state.settings.HelpFileCount = 0;
  FindHelpFiles(state, host, state.HelpRoot, kHelpPattern);
}

void ResetRootNameUnlessKept(RunState& state) {
  if (!state.settings.KeepRootName) state.settings.RootName = kDefaultRootName;
}

// Settings kept, both lists rebuilt from a new scan.
void BuildPartial(RunState& state, Host& host) {
  const std::string& contentList = state.paths.ContentListFile;
  ReadSettings(state, host);
  Scan(state, host);
  ResetRootNameUnlessKept(state);
  Message(host, "Organizing Help Files...");
  host.RepaintSplash();
  WriteContentList(state, host);
  host.DoEvents();
  Message(host, "Building Web Navigation...");
  host.DoEvents();
  BuildDirectoryPages(state, host, contentList);
  WriteSearchIndex(state, host, contentList);
  Message(host, "Loading Navigation Panel...");
  host.DoEvents();
  WriteNavigationList(state, host, contentList);
}

// The main page is gone although both lists are there: everything again,
// under the root name just read.
void RebuildForMissingMainPage(RunState& state, Host& host) {
  const DataPaths& p = state.paths;
  Message(host, "Cannot find main page...Rebuilding...");
  host.ShowSplashWarning();
  host.Delay(2);
  SetFileNormal(p.NavListFile);
  SetFileNormal(p.ContentListFile);
  SetFileNormal(p.SettingsFile);
  DeleteFileAt(p.ContentListFile);
  DeleteFileAt(p.SettingsFile);
  DeleteFileAt(p.NavListFile);
  Scan(state, host);
  Message(host, "Reorganizing Help Files...");
  host.RepaintSplash();
  WriteContentList(state, host);
  host.DoEvents();
  Message(host, "Rebuilding Web Navigation...");
  host.DoEvents();
  BuildDirectoryPages(state, host, p.ContentListFile);
  host.DoEvents();
  Message(host, "Building Search Index...");
  WriteSearchIndex(state, host, p.ContentListFile);
  Message(host, "Loading Navigation Panel...");
  host.DoEvents();
  WriteNavigationList(state, host, p.ContentListFile);
}

// No settings file: default settings and everything built.
void BuildFirst(RunState& state, Host& host) {
  const std::string& contentList = state.paths.ContentListFile;
  host.ShowSplashWarning();
  WriteDefaultSettings(state);
  SetFileHidden(state.paths.SettingsFile);
  ResetRootNameUnlessKept(state);
  state.settings.ManualName = "Manual";
  Scan(state, host);
  Message(host, "Organizing Help Files...");
  host.RepaintSplash();
  WriteContentList(state, host);
  host.DoEvents();
  Message(host, "Building Web Navigation...");
  host.DoEvents();
  BuildDirectoryPages(state, host, contentList);
  host.DoEvents();
  Message(host, "Building Search Index...");
  WriteSearchIndex(state, host, contentList);
  Message(host, "Loading Navigation Panel...");
  host.DoEvents();
  WriteNavigationList(state, host, contentList);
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

void ShowFirstPage(RunState& state, WindowPort& port) {
  FirstPagePlan plan =
      ChooseFirstPage(state.flags.CommandLine, state.flags.DebugMode, state.settings.MainPage);
  if (plan.setWindowNormal) {
    port.SetMainWindowNormal();
    state.window.state = WindowState::Normal;
  }
  // A "-f" page is shown, becomes the Home page and is shown again.
  if (!plan.navigations.empty()) port.ViewerNavigate(plan.navigations.front());
  state.flags.HomePage = plan.homePage;
  for (std::size_t i = 1; i < plan.navigations.size(); ++i)
    port.ViewerNavigate(state.flags.HomePage);
}

// Deletes the content list, the navigation list and the settings file where
// they exist; the bookmark table is emptied (the file stays and is read again).
void DropListsAndSettings(RunState& state, WindowPort& port) {
  const DataPaths& p = state.paths;
  for (const std::string* f : {&p.NavListFile, &p.ContentListFile, &p.SettingsFile,
                               &p.BookmarksFile, &p.SearchIndexFile}) {
    SetFileNormal(*f);
  }
  ClearBookmarkTable(state);
  port.BookmarksChanged();
  for (const std::string* f : {&p.ContentListFile, &p.NavListFile, &p.SettingsFile}) {
    if (FileExists(*f)) DeleteFileAt(*f);
  }
}

// Steps shared by the two rebuild commands, from un-maximising the window to
// restoring its default size.
void RebuildInPlace(RunState& state, Host& host, WindowPort& port, bool fromOptions) {
  if (state.window.state == WindowState::Maximized || port.MainWindowMaximized()) {
    port.SetMainWindowNormal();
    state.window.state = WindowState::Normal;
  }
  port.SetMainWindowEnabled(true);
  port.FocusMainWindow();
  state.settings.HelpFileCount = 0;
  host.SetSplashTop(kRebuildingTop);
  state.scan.ContentListBuffer.clear();
  if (fromOptions) port.HideOptionsDialog();
  port.HideMainWindow();
  state.flags.RebuildRequested = true;
  if (fromOptions) state.settings.RootName = state.options.RootNameField;
  state.settings.KeepRootName = true;
  SaveSettings(state);
  DropListsAndSettings(state, port);
  host.DoEvents();
  RunSplashStartup(state, host, port);
  host.DoEvents();
  SaveSettings(state);
  state.settings.KeepRootName = false;
  ApplyDefaultWindowSize(state, port);
}

}  // namespace

void ApplyDefaultWindowSize(RunState& state, WindowPort& port) {
  state.window = WithDefaultSize(state.window, kRebuiltSize);
  port.ApplyGeometry();
}

BuildCase RunBuild(RunState& state, Host& host, WindowPort& port) {
  const DataPaths& p = state.paths;
  BuildCase done;
  if (FileExists(p.SettingsFile)) {
    const bool contentFound = FoundWithin(p.ContentListFile, kListTries);
    const bool navFound = FoundWithin(p.NavListFile, kListTries);
    if (contentFound && navFound) {
      ReadSettings(state, host);
      if (FoundWithin(state.settings.MainPage, kMainPageTries)) {
        done = BuildCase::Reused;
      } else {
        RebuildForMissingMainPage(state, host);
        done = BuildCase::MainPageMissing;
      }
    } else {
      host.ShowSplashWarning();
      BuildPartial(state, host);
      done = BuildCase::Partial;
    }
  } else {
    BuildFirst(state, host);
    done = BuildCase::First;
  }
  state.options.RootNameField = state.settings.RootName;
  port.RootNameFieldChanged();
  return done;
}

void ClearBuildLists(RunState& state) {
  state.scan.FindFilesResults2.clear();
  state.scan.FindFilesTmpDirs.clear();
  state.scan.ContentListBuffer.clear();
}

void RunMainWindowLoadSteps(RunState& state, Host& host, WindowPort& port) {
  DataPaths& p = state.paths;
  PrepareDirPageTexts(state.dirTexts);
  state.flags.RebuildRequested = false;
  port.ViewerNavigate2("about:Loading ZANTHelp Directory...");
  port.ShowViewer();
  state.HelpRoot = state.program.folder + kPathSepStr + kHelpRootName;
  SetFileNormal(p.NavListFile);
  state.window.top = 0;
  state.window.left = 0;

  RunBuild(state, host, port);
  port.ApplyGeometry();  // what the settings set
  if (state.settings.DefaultsWritten) {
    port.CentreMainWindow();
    state.window.splitLeft = kRebuiltSplitter;
    port.ApplyGeometry();
  }
  p.WorkingManualFile = p.DataFolder + kPathSepStr + "HTMLTempManual" + ".html";

  for (const std::string* f :
       {&p.NavListFile, &p.ContentListFile, &p.SettingsFile, &p.SearchIndexFile}) {
    SetFileHidden(*f);
  }
  if (TreeSink* tree = port.MainTree()) {
    tree->Clear();
    LoadContentsTree(state, host, p.NavListFile, *tree);
  }
  host.SetSplashMessage("Loading Print Menu...");
  host.RepaintSplash();
  host.DoEvents();
  port.ExpandRootNode();
  LoadBookmarks(state, host);
  port.BookmarksChanged();

  if (std::string product = ProductText(state.settings.ChosenProduct); !product.empty()) {
    port.SetStatusPanel(2, product);
  }
  port.SetStatusPanel(
      1, "Total Number of Help Files: " + std::to_string(state.settings.HelpFileCount));
  port.SetStatusPanel(3, "ZANT HELP - Build: " + std::to_string(state.program.major) + "." +
                             std::to_string(state.program.minor) + "." +
                             std::to_string(state.program.revision) + "    ");
  host.SetSplashMessage("Starting ZANT Help...");
  ShowFirstPage(state, port);

  state.scan.FindFilesResults2.clear();
  port.HideRemoveButton();
  if (port.SearchResultsEmpty()) port.SetLocateEnabled(false);
  for (int node : FolderNodesFromSecond(state.tree))
    port.SetNodeExpandedImage(node, kImageFolderOpen);
}

void RunSplashStartup(RunState& state, Host& host, WindowPort& port) {
  host.DoEvents();
  port.SplashNavigateAnimation(state.program.folder + kPathSepStr + "Pictures" + kPathSepStr +
                               "animdots.gif");
  host.SetSplashMessage("Gathering File Information...");
  host.DoEvents();
  port.ShowSplash();
  host.RepaintSplash();
  host.DoEvents();
  host.RepaintSplash();

  if (!state.flags.RebuildRequested) {
    port.LoadMainWindow();
    RunMainWindowLoadSteps(state, host, port);
    const Settings& s = state.settings;
    state.window.leftWidth = s.SavedLeftWidth != 0 ? s.SavedLeftWidth : kRebuiltLeftPane;
    state.window.splitLeft = s.SavedSplitterLeft != 0 ? s.SavedSplitterLeft : kRebuiltSplitter;
    port.ApplyGeometry();
  } else {
    port.LoadMainWindow();
    RunMainWindowLoadSteps(state, host, port);
    state.flags.RebuildRequested = false;
  }

  // The window brings the full-text index up to date on a thread of its
  // own; the rebuild-only run builds it before it ends.
  if (!state.flags.RebuildOnly) {
    port.UpdatePageTextIndex(state.paths.NavListFile, FullTextIndexPath(state.paths.DataFolder));
  }
  port.HideSplash();
  if (!state.flags.RebuildOnly) port.ShowMainWindow();
  ClearBuildLists(state);
  if (state.scan.BuildErrorFlag) {
    port.SetMainWindowEnabled(false);
    port.ShowBuildErrors(BuildErrorReport(state.scan));
  }
}

bool RebuildNavigation(RunState& state, Host& host, WindowPort& port) {
  host.ShowSplashWarning();
  if (state.options.RootNameField.empty()) {
    host.MessageBox(kEmptyRootNameMessage);
    return false;
  }
  RebuildInPlace(state, host, port, true);
  port.CloseOptionsDialog();
  return true;
}

bool RebuildFromMenu(RunState& state, Host& host, WindowPort& port) {
  if (host.MessageBox(kRebuildQuestion, MsgButtons::OkCancel, MsgIcon::None,
                      kRebuildQuestionTitle) != MsgAnswer::Ok) {
    return false;
  }
  host.ShowSplashWarning();
  RebuildInPlace(state, host, port, false);
  return true;
}

void RunRebuildOnly(RunState& state, Host& host, WindowPort& port) {
  state.flags.RebuildOnly = true;
  state.flags.DebugMode = true;
  state.settings.HelpFileCount = 0;
  state.scan.ContentListBuffer.clear();
  state.flags.RebuildRequested = true;
  state.settings.RootName = kDefaultRootName;
  state.settings.KeepRootName = true;
  DropListsAndSettings(state, port);
  host.DoEvents();
  RunSplashStartup(state, host, port);
  host.DoEvents();
  // Scripts get a complete data folder. The index is an addition to the
  // lists: a failure is told but does not change the run's status.
  const FullTextBuildReport index = BuildFullTextIndex(
      FullTextIndexPath(state.paths.DataFolder), NavigationListPages(state.paths.NavListFile));
  if (index.outcome != FullTextBuildOutcome::Built) {
    host.SetSplashMessage("The full-text index could not be built: " + index.error);
  }
  const bool saved = SaveSettings(state);
  state.settings.KeepRootName = false;
  host.EndProgram(saved ? 0 : 1);
}

}  // namespace zant
