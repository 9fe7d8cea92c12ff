#include "collection/Scan.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

#include "collection/BuildReport.h"
#include "collection/EventPacing.h"
#include "collection/NamingRules.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/TempFiles.h"
#include "state/DataFiles.h"

namespace zant {

namespace {

enum class FolderMark { None, VDX, FV };

// The product mark of a folder path: the first folder of the path (those
// above the help root included) whose name ends in "_FV" or "_VDX", case
// ignored. Every folder of the path counts, however deep it lies.
FolderMark FolderProductMark(const std::string& folderPath) {
  const std::string upper = ToUpperAscii(folderPath);
  auto markEndingAt = [&](std::size_t end) {
    std::string_view part(upper.data(), end);
    if (part.ends_with("_FV")) return FolderMark::FV;
    if (part.ends_with("_VDX")) return FolderMark::VDX;
    return FolderMark::None;
  };
  // A part ends before every separator but the first, and at the end of the
  // path; the separator that starts a part is never part of a suffix.
  bool seenSep = false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i] != kPathSep) continue;
    if (seenSep) {
      FolderMark m = markEndingAt(i);
      if (m != FolderMark::None) return m;
    }
    seenSep = true;
  }
  return markEndingAt(upper.size());
}

bool ProductTakesPage(FolderMark folderMark, const std::string& pageName, Product chosen) {
  if (chosen == Product::None) return false;
  if (folderMark == FolderMark::FV) return chosen == Product::FV;
  if (folderMark == FolderMark::VDX) return chosen == Product::VDX;
  const std::string upper = ToUpperAscii(pageName);
  if (EndsWith(upper, "_FV.HTM")) return chosen == Product::FV;
  if (EndsWith(upper, "_VDX.HTM")) return chosen == Product::VDX;
  return true;
}

std::string EffectivePattern(const std::string& pattern) {
  if (pattern.empty()) return "*.*";
  if (pattern.find_first_of("*?") == std::string::npos) return "*" + pattern + "*";
  return pattern;
}

// No page of the chosen product: tell the user, close down and end the program.
void ShutDownWithoutFiles(const ScanParts& parts, Host& host, SplashPort& splash) {
  const char* product = parts.product == Product::VDX ? "Vendrix" : "Ferravon";
  host.MessageBox(std::string("There were no ") + product +
                  " help files found. Please place files in help folder and restart help system");
  splash.SetSplashMessage("Closing ZANT Help...");
  splash.SetSplashCaption("ZANT Help Shut Down...");
  host.Delay(2);
  SetFileNormalNoOp(parts.paths.SettingsFile);
  DeleteFileAt(parts.paths.SettingsFile);
  host.EndProgram(1);
}

// More pages than the collection may hold: the lists and settings go, so the
// next start builds from scratch; this build goes on with what was found.
void ReportFileLimit(const DataPaths& paths, Host& host) {
  host.MessageBox("Number of entries exceeds ZANT Help file limit of " +
                  std::to_string(kHelpFileLimit));
  host.Delay(2);
  DeleteBuildLists(paths);
}

std::string WithTrailingSep(const std::string& folder) {
  std::string dir = folder;
  if (dir.empty() || dir.back() != kPathSep) dir.push_back(kPathSep);
  return dir;
}

std::string ParentFolder(const std::string& folder) {
  const auto sep = folder.rfind(kPathSep);
  return sep == std::string::npos ? std::string() : folder.substr(0, sep);
}

// Scans one folder from its listing (both passes use it: the pages matching
// the pattern, then the subfolders, each in name order, case ignored).
// `folderNamesKeepRules` says whether the folder's path below the help root
// keeps the naming rules; where it does not, none of its pages is taken.
void ScanListedFolder(const ScanParts& parts, Host& host, SplashPort& splash,
                      const std::string& dir, const std::string& pattern,
                      const std::vector<FolderEntry>& entries, bool folderNamesKeepRules) {
  ScanState& scan = parts.scan;
  const std::string pagePattern = EffectivePattern(pattern);
  const FolderMark mark = FolderProductMark(dir);
  const Product chosen = parts.product;
  EventPacer pacer(host);

  scan.FindFilesTmpResults.clear();
  for (const FolderEntry& entry : entries) {
    if (!WildcardMatch(pagePattern, entry.name)) continue;
    pacer.Step();
    if (entry.isFolder) continue;
    // Only a regular file (or a link to one) can be a page: a FIFO, socket
    // or device named like one is passed over, so no later stage ever opens
    // it. A hidden file (its name begins with a dot) is never a page either;
    // the temporary files of the program's own writes are hidden files.
    if (!entry.isFile || entry.name.front() == '.') continue;
    std::string rest = entry.name;
    const std::string pageName = TakeTitle(rest);
    if (EndsWith(pageName, ".html")) {
      scan.BuildErrorText += dir + pageName + "\r\n";
      scan.BuildErrorFlag = true;
      continue;
    }
    // A name the lists would read back cut or without a title would reshape
    // the contents tree: the page is left out, and the report names it.
    if (!folderNamesKeepRules || !PageNameKeepsRules(entry.name)) {
      AddBuildReportLine(scan, kBadNamesHeading, dir + entry.name);
      continue;
    }
    if (!ProductTakesPage(mark, pageName, chosen)) continue;
    scan.FindFilesTmpResults.push_back(dir + pageName);
    std::int16_t& count = parts.helpFileCount;
    if (count < std::numeric_limits<std::int16_t>::max()) ++count;
  }

  // The found-pages list stays sorted: the folder's pages (already in name
  // order, but cut names may reorder them) are merged in.
  std::vector<std::string>& found = scan.FindFilesResults2;
  std::stable_sort(scan.FindFilesTmpResults.begin(), scan.FindFilesTmpResults.end(),
                   LessIgnoringCase);
  const auto oldSize = static_cast<std::ptrdiff_t>(found.size());
  for (std::string& page : scan.FindFilesTmpResults) {
    found.push_back(std::move(page));
    pacer.Step();
  }
  scan.FindFilesTmpResults.clear();
  std::inplace_merge(found.begin(), found.begin() + oldSize, found.end(), LessIgnoringCase);

  for (const FolderEntry& entry : entries) {
    if (!entry.isFolder) continue;
    // The lists are line-based and unquoted: a folder whose name holds a line
    // break would split its pages' paths over two lines, so it is not walked.
    if (entry.name.find_first_of("\r\n") != std::string::npos) continue;
    scan.FindFilesTmpDirs.push_back(dir + entry.name);
    pacer.Step();
  }

  if (parts.helpFileCount == 0 && chosen != Product::None)
    ShutDownWithoutFiles(parts, host, splash);
}

// Lists and scans one folder of the walk. In a folder that lies inside the
// help root's real tree the leftovers of interrupted writes (the program's
// own temporary files, and only those old enough that no running write can
// own them) are removed first; nothing is removed anywhere else.
void WalkFolder(const ScanParts& parts, Host& host, SplashPort& splash, const std::string& folder,
                const std::string& pattern, bool insideRoot, bool folderNamesKeepRules) {
  const std::string dir = WithTrailingSep(folder);
  std::vector<FolderEntry> entries = ListFolder(dir, "*");
  if (insideRoot) {
    std::erase_if(entries, [&](const FolderEntry& e) {
      return !e.isFolder && RemoveStaleTempFile(dir, e.name);
    });
  }
  ScanListedFolder(parts, host, splash, dir, pattern, entries, folderNamesKeepRules);
}

}  // namespace

void ScanFolder(const ScanParts& parts, Host& host, SplashPort& splash, const std::string& folder,
                const std::string& pattern) {
  // Without the help root only the pages' own names are judged.
  const std::string dir = WithTrailingSep(folder);
  ScanListedFolder(parts, host, splash, dir, pattern, ListFolder(dir, "*"), true);
}

void FindHelpFiles(const ScanParts& parts, Host& host, SplashPort& splash,
                   const std::string& helpRoot, const std::string& pattern) {
  const std::string realRoot = RealPath(helpRoot);
  // Folders already scanned, by real path: a link back to an ancestor (or a
  // second link to one folder) is never entered again.
  std::set<std::string> entered;
  entered.insert(realRoot.empty() ? helpRoot : realRoot);
  WalkFolder(parts, host, splash, helpRoot, pattern, !realRoot.empty(), true);

  std::deque<std::string>& queue = parts.scan.FindFilesTmpDirs;
  while (!queue.empty()) {
    host.DoEvents();
    const std::string folder = std::move(queue.front());
    queue.pop_front();
    const std::string real = RealPath(folder);
    if (!entered.insert(real.empty() ? folder : real).second) continue;
    // A folder link to a folder outside the help root is walked like any
    // other folder (authors link shared folders in), so its pages are listed.
    // The directory-page build never writes into it (nothing is ever written
    // outside the root's real tree), and the report names the link, once,
    // by the folder that leads out of the tree.
    const bool inside = IsWithinFolder(realRoot, real);
    if (!inside && !real.empty() && IsWithinFolder(realRoot, RealPath(ParentFolder(folder))))
      AddBuildReportLine(parts.scan, kLinkedFoldersHeading, folder);
    WalkFolder(parts, host, splash, folder, pattern, inside,
               FolderNamesBelowRootKeepRules(helpRoot, folder));
    if (parts.scan.FindFilesResults2.size() > static_cast<std::size_t>(kHelpFileLimit)) {
      ReportFileLimit(parts.paths, host);
      return;
    }
  }
}

}  // namespace zant
