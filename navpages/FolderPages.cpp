// The pages of the folders below the help root: top folders, their
// second-level folders and the third-level folders inside those.

#include <unordered_map>

#include "collection/TextHelpers.h"
#include "navpages/DirectoryBuildWork.h"
#include "platform/PathSep.h"

namespace zant::dirbuild {

namespace {

bool IsDirect(const PageLine& page, int depth) {
  return page.count == depth;
}

void RemoveOneLeadingBlank(std::string& text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
}

// A folder's name from its part: the number and one blank removed.
std::string FolderName(const std::string& part) {
  std::string name = part;
  TakeNumberPrefix(name);
  RemoveOneLeadingBlank(name);
  return name;
}

// The link of the first 000 page among the entries; empty when there is none.
std::string FirstZeroPageLink(const std::vector<DirEntry>& entries) {
  for (const DirEntry& e : entries) {
    if (e.number == "000") return e.link;
  }
  return {};
}

}  // namespace

void BuildWork::ProcessTopFolder(const std::vector<PageLine>& group) {
  const std::string& top = group.front().Part(0);
  const std::string& root = parts.helpRoot;

  // A folder of one page is listed on the main page by that page; no page is
  // written for it. A page lying deeper than directly in the folder is
  // listed the same way, by its title, so that the entry has a link and the
  // folders after it stay listed.
  if (group.size() == 1) {
    const PageLine& page = group.front();
    if (IsDirect(page, 2) && NumberOf(page.Name()) == "000")
      AddMainEntry({"", top, page.path, "", "", ""});
    else
      AddMainEntry({"", MakePageTitle(page.Name()), page.path, "", "", ""});
    return;
  }

  const PageLine* firstDirect = nullptr;
  const PageLine* zeroPage = nullptr;
  for (const PageLine& page : group) {
    if (!IsDirect(page, 2)) continue;
    if (!firstDirect) firstDirect = &page;
    if (!zeroPage && NumberOf(page.Name()) == "000") zeroPage = &page;
  }
  // A folder with pages directly inside but none numbered 000 stops the
  // build like a folder without any page directly inside: the directory
  // page is never written over one of its authored pages. A 000 page that
  // sorts after other pages of the folder is still found.
  if (!firstDirect || !zeroPage) Abort("There was no '000' found at " + top, false);

  std::vector<DirEntry> entries;
  entries.reserve(64);
  std::size_t i = 0;
  while (i < group.size()) {
    const PageLine& page = group[i];
    if (IsDirect(page, 2)) {
      const std::string number = NumberOf(page.Name());
      if (number != "000") {
        std::string link = root + JoinFolderParts(page.parts) + page.Name();
        AddBounded(entries, kFolderTableSlots,
                   DirEntry{number, MakePageTitle(page.Name()), link, top, "", root + top},
                   root + top);
      }
      ++i;
      continue;
    }
    // A run of pages in the same second-level folder; a page directly in
    // the top folder or in another second-level folder ends it. The run is
    // a slice of the group's table, so it never holds more pages than that.
    std::size_t end = i + 1;
    while (end < group.size() && !IsDirect(group[end], 2) && group[end].Part(1) == page.Part(1))
      ++end;
    AddBounded(entries, kFolderTableSlots, SecondLevelFolder(top, group, i, end), root + top);
    i = end;
  }

  WritePage(zeroPage->path, DirPageKind::TopFolder, entries);
  AddMainEntry({"", top, zeroPage->path, "", "", ""});
}

DirEntry BuildWork::SecondLevelFolder(const std::string& top, const std::vector<PageLine>& group,
                                      std::size_t first, std::size_t end) {
  const std::string& root = parts.helpRoot;
  const std::string& second = group[first].Part(1);
  const std::string folderPath = root + top + second;

  std::vector<DirEntry> entries;
  entries.reserve(64);
  // Pages below third-level folders are gathered by the folder that holds
  // them, whatever its depth, in the order the folders first appear; so a
  // folder whose pages are split by a sub-folder stays one folder.
  std::vector<ThirdLevelFolder> folders;
  std::unordered_map<std::string, std::size_t> folderIndex;
  for (std::size_t i = first; i < end; ++i) {
    const PageLine& page = group[i];
    if (IsDirect(page, 3)) {
      AddBounded(entries, kFolderTableSlots,
                 DirEntry{NumberOf(page.Name()), MakePageTitle(page.Name()), page.path, second, "",
                          folderPath},
                 folderPath);
    } else {
      const std::string below = page.FolderBelowRoot();
      ThirdLevelFolder* folder = nullptr;
      if (auto found = folderIndex.find(below); found != folderIndex.end()) {
        folder = &folders[found->second];
      } else {
        if (!AddBounded(folders, kFolderTableSlots,
                        ThirdLevelFolder{below, page.Part(page.count - 2), {}}, folderPath))
          continue;
        folderIndex.emplace(below, folders.size() - 1);
        folder = &folders.back();
      }
      AddBounded(folder->records, kFolderTableSlots,
                 ThirdLevelRecord{NumberOf(page.Name()), RestAfterNumber(page.Name()), page.path},
                 root + below);
    }
    pacer.Step();
  }

  if (folders.empty()) {
    // One page and no other: the top folder lists that page; no page is
    // written. (Counting only the entries before the first 000 entry would
    // also take this way for a page that sorts before the folder's 000 page,
    // and leave the 000 page and every page after it unlisted.)
    if (entries.size() == 1 && entries.front().number != "000")
      return {"", entries.front().title, entries.front().link, "", "", ""};

    std::string zeroPath = FirstZeroPageLink(entries);
    // No 000 page: one is created for the folder. A 000 entry is never
    // listed on its own page, so the new page needs no place in the table.
    if (zeroPath.empty())
      zeroPath = folderPath + kPathSepStr + "000 " + FolderName(second) + ".htm";
    WritePage(zeroPath, DirPageKind::SecondLevel, entries);
    return {"", second, zeroPath, "", "", ""};
  }

  int pageCount = 0;
  std::vector<DirEntry> pending;
  for (const ThirdLevelFolder& folder : folders)
    ThirdLevel(folder, second, pageCount, entries, pending);

  const std::string zeroPath = FirstZeroPageLink(entries);
  if (zeroPath.empty())
    Abort("There is no 000 directory name at " + root + folders.back().belowRoot +
              ". Please insert one and rebuild",
          false);

  for (DirEntry& e : pending) AddBounded(entries, kFolderTableSlots, std::move(e), folderPath);
  WritePage(zeroPath, DirPageKind::SecondLevel, entries);
  return {"", FolderName(second), zeroPath, "", "", ""};
}

// Folders below third-level folders are handled as third-level folders of
// their own: each one's 000 page gets a third-level page, and the folder is
// listed on the second-level page beside the third-level folders, so every
// page below stays reachable.
void BuildWork::ThirdLevel(const ThirdLevelFolder& folder, const std::string& secondPart,
                           int& pageCount, std::vector<DirEntry>& secondEntries,
                           std::vector<DirEntry>& pending) {
  const std::string& root = parts.helpRoot;
  const std::vector<ThirdLevelRecord>& records = folder.records;
  const std::string secondFolder =
      root + folder.belowRoot.substr(0, folder.belowRoot.size() - folder.ownPart.size());

  for (std::size_t k = 1; k < records.size(); ++k) {
    if (records[k].number.empty()) break;
    if (records[k].number == records[k - 1].number)
      Abort("There are 2 files with the same number -" + records[k].number + "- in " +
                folder.belowRoot + ", please check help files and rebuild",
            true);
  }

  pageCount += static_cast<int>(records.size());
  if (pageCount == 1) {
    AddBounded(pending, kFolderTableSlots,
               DirEntry{"", folder.ownPart, records.front().path, secondPart, folder.ownPart, ""},
               secondFolder);
    pageCount = 0;
    return;
  }

  const ThirdLevelRecord* zero = nullptr;
  for (const ThirdLevelRecord& r : records) {
    if (r.number == "000") {
      zero = &r;
      break;
    }
  }
  if (!zero) {
    if (records.size() == 1) {
      std::string title = records.front().rest;
      if (!title.empty() && title[0] == ' ') title.erase(0, 1);
      AddBounded(secondEntries, kFolderTableSlots,
                 DirEntry{records.front().number, title, records.front().path, secondPart,
                          folder.ownPart, root + folder.belowRoot},
                 secondFolder);
      return;
    }
    Abort("There was no 000 directory name found at " + folder.belowRoot +
              ". Please insert one and rebuild.",
          false);
  }

  std::vector<DirEntry> entries;
  entries.reserve(records.size());
  for (const ThirdLevelRecord& r : records)
    entries.push_back({r.number, r.rest, r.path, folder.ownPart, "", root + folder.belowRoot});
  WritePage(zero->path, DirPageKind::ThirdLevel, entries);
  AddBounded(pending, kFolderTableSlots,
             DirEntry{"", folder.ownPart, zero->path, secondPart, folder.ownPart, ""},
             secondFolder);
}

}  // namespace zant::dirbuild
