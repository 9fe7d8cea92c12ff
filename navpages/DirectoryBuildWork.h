#pragma once
// The working state of one directory-page build, shared by the grouping of
// the content list and the folder pages. Internal to the build.

#include <cstddef>
#include <string>
#include <vector>

#include "collection/EventPacing.h"
#include "collection/PathParts.h"
#include "navpages/DirectoryBuild.h"
#include "navpages/DirectoryPage.h"
#include "platform/Host.h"

namespace zant::dirbuild {

// Slots of the working tables of one folder, and of the main page's entries.
inline constexpr std::size_t kFolderTableSlots = 801;
inline constexpr std::size_t kMainEntrySlots = 2501;

// One page of the content list, split below the help root. Its folders and
// name come from the whole path, so a page deeper than a part set holds is
// never taken for a page of the folder whose part is the last that fits.
struct PageLine {
  std::string path;
  PathParts parts;                 // the part-set split (the rest of a deep path in slot 15)
  std::vector<std::string> whole;  // every part below the help root
  int count = 0;                   // parts of the whole path; 1 for a root page

  const std::string& Part(int i) const { return whole[static_cast<std::size_t>(i)]; }
  const std::string& Name() const { return Part(count - 1); }
  // The parts before the page's own part, joined: its folder below the help root.
  std::string FolderBelowRoot() const;
};

// Splits a content-list line. False for a line that names no page below the
// help root (such lines are passed over, so nothing is written elsewhere).
bool SplitPageLine(const std::string& helpRoot, const std::string& line, PageLine& out);

// The number prefix of a name part, and what follows it.
std::string NumberOf(const std::string& name);
std::string RestAfterNumber(const std::string& name);

class BuildWork {
 public:
  BuildWork(const DirectoryBuildParts& buildParts, Host& buildHost, SplashPort& buildSplash,
            const DirectoryBuildHooks& buildHooks);

  DirectoryBuildParts parts;
  Host& host;
  SplashPort& splash;
  const DirectoryBuildHooks& hooks;
  EventPacer pacer;
  std::string buildTime;
  std::vector<DirEntry> mainEntries;

  // Writes one directory page; a page that cannot be written is noted for
  // the report after the build. A page whose folder lies outside the help
  // root's real tree is never written.
  void WritePage(const std::string& path, DirPageKind kind, const std::vector<DirEntry>& entries);

  // Adds to a working table of the given number of slots. When the table is
  // full the item is left out and the folder noted for the report.
  template <typename T>
  bool AddBounded(std::vector<T>& table, std::size_t slots, T item, const std::string& folder) {
    if (table.size() >= slots) {
      NoteCut(folder);
      return false;
    }
    table.push_back(std::move(item));
    return true;
  }
  void AddMainEntry(DirEntry entry);
  void NoteCut(const std::string& folder);

  // Ends the build and the program on a numbering fault (AbortBuild).
  [[noreturn]] void Abort(const std::string& message, bool critical);

  // One top folder group: its pages in content order, all below one top folder.
  void ProcessTopFolder(const std::vector<PageLine>& group);

  // The one message after the build that names the pages left unwritten and
  // the folders whose entries did not all fit.
  void ReportProblems();

 private:
  struct ThirdLevelRecord {
    std::string number;
    std::string rest;  // the name after the number: blank, title, suffix and ".htm"
    std::string path;
  };
  struct ThirdLevelFolder {
    std::string belowRoot;  // the folder's path below the help root
    std::string ownPart;    // the folder's own part
    std::vector<ThirdLevelRecord> records;
  };

  DirEntry SecondLevelFolder(const std::string& topPart, const std::vector<PageLine>& group,
                             std::size_t first, std::size_t end);
  void ThirdLevel(const ThirdLevelFolder& folder, const std::string& secondPart, int& pageCount,
                  std::vector<DirEntry>& secondEntries, std::vector<DirEntry>& pending);

  // The first folder on the way from the help root down to `folder` whose
  // real path lies outside the root's real tree (`folder` when none does).
  std::string FolderLeadingOut(const std::string& folder) const;

  std::string realRoot_;  // the help root's real path
  std::vector<std::string> unwritten_;
  std::vector<std::string> cut_;
};

}  // namespace zant::dirbuild
