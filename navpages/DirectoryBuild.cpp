#include "navpages/DirectoryBuild.h"

#include <algorithm>
#include <cstdlib>

#include "collection/BuildReport.h"
#include "collection/ListReading.h"
#include "collection/TextHelpers.h"
#include "navpages/DirectoryBuildWork.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/ProgramInfo.h"
#include "state/DataFiles.h"

namespace zant {

namespace dirbuild {

std::string PageLine::FolderBelowRoot() const {
  std::string folder;
  for (int i = 0; i + 1 < count; ++i) folder += Part(i);
  return folder;
}

bool SplitPageLine(const std::string& helpRoot, const std::string& line, PageLine& out) {
  const std::string prefix = helpRoot + kPathSepStr;
  if (line.size() <= prefix.size() || !StartsWith(line, prefix)) return false;
  out.path = line;
  ClearPartSet(out.parts);
  SplitHelpPath(out.parts, helpRoot, line);
  out.whole = SplitHelpPathWhole(helpRoot, line);
  out.count = static_cast<int>(out.whole.size());
  // Every part counts here, also those a full split keeps in its last slot:
  // a ".." anywhere would lead out of the help folder.
  const std::string sep = kPathSepStr;
  for (const std::string& part : out.whole) {
    if (part == sep || part == sep + "." || part == sep + "..") return false;
  }
  return out.count > 0;
}

std::string NumberOf(const std::string& name) {
  std::string rest = name;
  return TakeNumberPrefix(rest);
}

std::string RestAfterNumber(const std::string& name) {
  std::string rest = name;
  TakeNumberPrefix(rest);
  return rest;
}

BuildWork::BuildWork(const DirectoryBuildParts& buildParts, Host& buildHost,
                     SplashPort& buildSplash, const DirectoryBuildHooks& buildHooks)
    : parts(buildParts),
      host(buildHost),
      splash(buildSplash),
      hooks(buildHooks),
      pacer(buildHost),
      realRoot_(RealPath(buildParts.helpRoot)) {}

void BuildWork::Abort(const std::string& message, bool critical) {
  AbortBuild(host, splash, parts.paths, parts.texts, message, critical);
}

namespace {

std::string FolderOf(const std::string& path) {
  const auto sep = path.rfind(kPathSep);
  return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

}  // namespace

std::string BuildWork::FolderLeadingOut(const std::string& folder) const {
  // From the help root down: the first folder whose real place is elsewhere.
  const std::string& root = parts.helpRoot;
  for (std::size_t at = folder.find(kPathSep, root.size() + 1); at != std::string::npos;
       at = folder.find(kPathSep, at + 1)) {
    std::string step = folder.substr(0, at);
    if (!IsWithinFolder(realRoot_, RealPath(step))) return step;
  }
  return folder;
}

void BuildWork::WritePage(const std::string& path, DirPageKind kind,
                          const std::vector<DirEntry>& entries) {
  // Nothing is ever written outside the help root's real folder tree. A
  // folder linked in from elsewhere is read like any other, so its pages are
  // listed, but its directory page (or the "000" page created for it) would
  // land in the linked folder's real place, which the collection does not
  // own: it is not written, and the build error report names the folder that
  // leads out of the tree. A link in place of the page itself is harmless:
  // the write replaces the link, never what it points to.
  const std::string realFolder = RealPath(FolderOf(path));
  if (!realFolder.empty() && !IsWithinFolder(realRoot_, realFolder)) {
    AddBuildReportLine(parts.scan, kLinkedFoldersHeading, FolderLeadingOut(FolderOf(path)));
    if (hooks.pageWritten) hooks.pageWritten(path, false);
    pacer.Step();
    return;
  }
  const bool written =
      WriteDirectoryPage(parts.texts, parts.helpRoot, path, kind, entries, buildTime);
  if (hooks.pageWritten) hooks.pageWritten(path, written);
  if (!written && std::find(unwritten_.begin(), unwritten_.end(), path) == unwritten_.end())
    unwritten_.push_back(path);
  pacer.Step();
}

void BuildWork::AddMainEntry(DirEntry entry) {
  AddBounded(mainEntries, kMainEntrySlots, std::move(entry), parts.helpRoot);
}

void BuildWork::NoteCut(const std::string& folder) {
  if (std::find(cut_.begin(), cut_.end(), folder) == cut_.end()) cut_.push_back(folder);
}

void BuildWork::ReportProblems() {
  if (unwritten_.empty() && cut_.empty()) return;
  std::string text;
  if (!unwritten_.empty()) {
    text += "These directory pages could not be written and were left as they were:\r\n";
    for (const auto& p : unwritten_) text += p + "\r\n";
  }
  if (!cut_.empty()) {
    if (!text.empty()) text += "\r\n";
    text +=
        "These folders hold more entries than a directory page can list; the entries past the "
        "limit are not listed:\r\n";
    for (const auto& f : cut_) text += f + "\r\n";
  }
  host.MessageBox(text, MsgButtons::Ok, MsgIcon::None);
}

namespace {

// The pages of one group: those below the top folder in hand, and the root
// pages that joined it. Root pages are kept apart from the group's table:
// they become main page entries, whose table has room for every page.
struct Group {
  std::vector<PageLine> folderPages;
  std::vector<PageLine> rootPages;
  bool Empty() const { return folderPages.empty() && rootPages.empty(); }
  void Clear() {
    folderPages.clear();
    rootPages.clear();
  }
};

class Grouping {
 public:
  Grouping(BuildWork& work) : work_(work) { group_.folderPages.reserve(kFolderTableSlots); }

  void Take(const PageLine& page) {
    const std::string& first = page.Part(0);
    // A page in a top folder opens a new group when its top folder differs
    // from the first part of the line before it; a root page never does.
    if (page.count > 1 && havePrevious_ && first != previousFirst_) {
      Process();
      group_.Clear();
    }
    previousFirst_ = first;
    havePrevious_ = true;
    if (page.count == 1) {
      group_.rootPages.push_back(page);
    } else {
      work_.AddBounded(group_.folderPages, kFolderTableSlots, page,
                       work_.parts.helpRoot + page.Part(0));
    }
    work_.pacer.Step();
  }

  // Processes the last group (also when no page was read at all: a list
  // without pages has no main page).
  void Finish() { Process(); }

  const std::string& MainPage() const { return mainPage_; }

 private:
  void Process() {
    if (!mainFound_) {
      for (const PageLine& root : group_.rootPages) {
        const std::string number = NumberOf(root.Name());
        if (number == "000") {
          mainPage_ = root.path;  // a later main page replaces an earlier one
          mainFound_ = true;
        } else {
          work_.AddMainEntry({number, MakePageTitle(root.Name()), root.path, "", "", ""});
        }
      }
      if (!mainFound_) work_.Abort("There is no Main 000. Please create one and rebuild", false);
      // A top folder that sorts before the first root page lands in this
      // group too; it is built like any other top folder, after the root
      // pages, so its pages stay listed.
      if (!group_.folderPages.empty()) work_.ProcessTopFolder(group_.folderPages);
      return;
    }
    if (!group_.folderPages.empty()) work_.ProcessTopFolder(group_.folderPages);
    // Root pages that come after a top folder in content order are listed on
    // the main page behind that folder, like the root pages before it. One
    // numbered 000 is listed without its number, since only the first main
    // page is the collection's directory.
    for (const PageLine& root : group_.rootPages) {
      std::string number = NumberOf(root.Name());
      if (number == "000") number.clear();
      work_.AddMainEntry({number, MakePageTitle(root.Name()), root.path, "", "", ""});
    }
  }

  BuildWork& work_;
  Group group_;
  bool havePrevious_ = false;
  std::string previousFirst_;
  bool mainFound_ = false;
  std::string mainPage_;
};

}  // namespace

}  // namespace dirbuild

std::string JoinFolderParts(const PathParts& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) break;
    if (!EndsWith(part, ".htm")) joined += part;
  }
  return joined;
}

void AbortBuild(Host& host, SplashPort& splash, const DataPaths& paths, DirPageTexts& texts,
                const std::string& message, bool critical) {
  host.MessageBox(message, MsgButtons::Ok, critical ? MsgIcon::Critical : MsgIcon::None);
  splash.SetSplashMessage("Closing ZANT Help...");
  splash.SetSplashCaption("ZANT Help Shut Down...");
  // The build holds no file open: the content list was read whole and every
  // page is written whole.
  host.Delay(2);
  // The search index keeps its attributes after a duplicate number, which is
  // the same here: attributes are no-ops on this platform.
  DeleteBuildLists(paths);
  texts.ContentLines.clear();
  host.EndProgram(1);
  std::abort();  // a host's EndProgram never returns
}

std::string BuildDirectoryPages(const DirectoryBuildParts& parts, Host& host, SplashPort& splash,
                                const std::string& contentListPath,
                                const DirectoryBuildHooks& hooks) {
  using namespace dirbuild;
  BuildWork work(parts, host, splash, hooks);
  work.buildTime = hooks.buildTime ? hooks.buildTime() : GeneralDateTimeNow();
  work.mainEntries.reserve(256);

  // A list that cannot be read gives no lines, and so no main page. Lines
  // past the table's last slot are not read: the scan has already reported
  // the file limit.
  std::vector<std::string>& lines = parts.texts.ContentLines;
  ReadListWithEmptyLines(host, contentListPath, kContentLineSlots, lines);

  Grouping grouping(work);
  PageLine page;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!SplitPageLine(parts.helpRoot, lines[i], page)) continue;
    grouping.Take(page);
  }
  grouping.Finish();

  std::string mainPage = grouping.MainPage();
  work.WritePage(mainPage, DirPageKind::Main, work.mainEntries);
  lines.clear();

  work.ReportProblems();
  return mainPage;
}

}  // namespace zant
