#pragma once
// The directory page: a generated navigation page written over a folder's
// "000" page, with a heading made of the folder's name and one link line for
// every page and sub-folder the folder holds.

#include <string>
#include <vector>

#include "state/DirPageTexts.h"

namespace zant {

// One entry of a directory page. Only number, title and link reach the page;
// the other three serve the build. An entry with an empty link ends a list.
struct DirEntry {
  std::string number;      // number prefix of the page's name; "000" marks the folder's own page
  std::string title;       // a page's display title, or a folder's raw path part
  std::string link;        // absolute path of the page (or sub-folder's 000 page) linked to
  std::string parentPart;  // path part of the folder that holds the entry
  std::string ownPart;     // path part of the third-level folder the entry stands for or lies in
  std::string folderPath;  // absolute path of the folder that holds the entry
};

// The four kinds of directory page; they differ in the label rule, the
// separator lines and the "Last Built on" line.
enum class DirPageKind { Main, TopFolder, SecondLevel, ThirdLevel };

// Display title of a page from the name part of its file (with or without
// its leading separator): number, product suffix and ".htm" removed.
std::string MakePageTitle(const std::string& name);

// Heading text (without " Directory") for the 000 page at pagePath below helpRoot.
std::string MakeHeading(const std::string& helpRoot, const std::string& pagePath);

// The link text of an entry on a page of the given kind.
std::string MakeEntryLabel(DirPageKind kind, const DirEntry& entry);

// The whole text of a directory page, CR LF after every line: the head texts
// around the heading of the page at pagePath below helpRoot, then the entries.
std::string DirectoryPageText(const DirPageTexts& head, const std::string& helpRoot,
                              const std::string& pagePath, DirPageKind kind,
                              const std::vector<DirEntry>& entries, const std::string& buildTime);

// True when a page may be written at path: neither an existing regular file
// there nor its folder is marked read-only (no write permission for the
// owner). A symbolic link is replaced itself, so its mode does not count.
bool DirectoryPageWritable(const std::string& path);

// Writes the page whole at path (temporary file + rename, so a symbolic link
// there is replaced, never written through). A read-only page or folder is
// left as it is. Gives whether the page was written.
[[nodiscard]] bool WriteDirectoryPage(const DirPageTexts& head, const std::string& helpRoot,
                                      const std::string& pagePath, DirPageKind kind,
                                      const std::vector<DirEntry>& entries,
                                      const std::string& buildTime);

}  // namespace zant
