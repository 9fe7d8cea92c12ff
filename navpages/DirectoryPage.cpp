/*
 * Turns a folder's list of entries into the HTML of its directory page and writes it to disk.
 * WriteDirectoryPage first asks whether the target may be replaced, then has DirectoryPageText
 * assemble the whole page in memory, with the heading taken from the page's own path and one label
 * per entry. The page kind decides how labels are cleaned, whether rules separate the entries and
 * whether the build time appears. Nothing is kept between calls.
 */
#include "navpages/DirectoryPage.h"

#include <filesystem>

#include "collection/PathParts.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/ProgramInfo.h"

namespace zant {

namespace {

constexpr const char* kLineEnd = "\r\n";

void RemoveOneLeading(std::string& text, char c) {
  if (!text.empty() && text[0] == c) text.erase(0, 1);
}

// Drops the product suffixes the way the main and top folder pages show a
// folder: "_VDX" everywhere when the text ends with it, then "_FV" likewise.
void RemoveProductSuffixes(std::string& text) {
  // The order matters: "Pump_FV_VDX" loses both suffixes and becomes "Pump", but "Pump_VDX_FV"
  // loses only "_FV", because the "_VDX" test has already been made.
  if (EndsWith(text, "_VDX")) text = RemoveAll(text, "_VDX");
  if (EndsWith(text, "_FV")) text = RemoveAll(text, "_FV");
}

// The name part of a link: from its last separator on.
std::string LastPart(const std::string& link) {
  auto pos = link.rfind(kPathSep);
  // The separator stays at the front of the part, a form MakePageTitle accepts.
  return pos == std::string::npos ? link : link.substr(pos);
}

std::string FirstChar(const std::string& text) {
  return text.substr(0, 1);
}

}  // namespace

std::string MakePageTitle(const std::string& name) {
  std::string rest = name;
  TakeNumberPrefix(rest);
  // Both suffix tests look at the text before either removal.
  const bool fvSuffix = rest.size() >= 7 && rest[rest.size() - 7] == '_';
  // "_FV.htm" is 7 characters long and "_VDX.htm" 8, so the underscore is looked for that far from
  // the end. Another name with an underscore there, such as "A_BC.htm", passes the first test but
  // only loses ".htm".
  const bool vdxSuffix = rest.size() >= 8 && rest[rest.size() - 8] == '_';
  if (fvSuffix) rest = RemoveAll(rest, "_FV.htm");
  if (vdxSuffix) rest = RemoveAll(rest, "_VDX.htm");
  rest = RemoveAll(rest, ".htm");
  RemoveOneLeading(rest, ' ');
  return rest;
}

std::string MakeHeading(const std::string& helpRoot, const std::string& pagePath) {
  // The whole path's parts: a full part set would hold the page together
  // with the deepest folders in its last slot.
  std::string heading;
  for (const std::string& part : SplitHelpPathWhole(helpRoot, pagePath)) {
    if (EndsWith(part, ".htm")) {
      heading = part;
      break;
    }
  }
  heading = RemoveAll(heading, ".htm");
  heading = RemoveAll(heading, std::string(kPathSepStr) + "000");
  // With "/" as separator, "/000 Pumps.htm" has become " Pumps" by now and the blank goes; in a
  // name without 000 it is the leading separator that goes.
  if (!heading.empty()) heading.erase(0, 1);
  return heading;
}

std::string MakeEntryLabel(DirPageKind kind, const DirEntry& entry) {
  // Third-level labels come from the link's file name; the entry's title is not used.
  if (kind == DirPageKind::ThirdLevel) return MakePageTitle(LastPart(entry.link));

  std::string text = entry.title;
  // A leading separator marks a raw folder part, which still carries its number. Page titles have
  // already lost theirs, so digits that begin such a title must not be taken for a prefix.
  const bool folderPart = !text.empty() && text[0] == kPathSep;
  switch (kind) {
    case DirPageKind::Main:
      if (folderPart) {
        TakeNumberPrefix(text);
        RemoveOneLeading(text, ' ');
      }
      RemoveProductSuffixes(text);
      break;
    case DirPageKind::TopFolder:
      if (folderPart) TakeNumberPrefix(text);
      RemoveOneLeading(text, ' ');
      // One blank, then one dash: " -Valves" becomes "Valves".
      RemoveOneLeading(text, '-');
      RemoveProductSuffixes(text);
      break;
    case DirPageKind::SecondLevel:
      if (folderPart) TakeNumberPrefix(text);
      RemoveOneLeading(text, ' ');
      RemoveOneLeading(text, '-');
      // Product suffixes stay visible at this level, unlike on the main and top folder pages.
      if (EndsWith(text, ".htm")) text = RemoveAll(text, ".htm");
      break;
    case DirPageKind::ThirdLevel:
      break;
  }
  return text;
}

std::string DirectoryPageText(const DirPageTexts& head, const std::string& helpRoot,
                              const std::string& pagePath, DirPageKind kind,
                              const std::vector<DirEntry>& entries, const std::string& buildTime) {
  std::string text;
  text += "<HTML>";
  text += kLineEnd;
  text += head.BodyLine;
  text += kLineEnd;
  text += head.HeadingOpen + MakeHeading(helpRoot, pagePath) + " Directory" + head.HeadingClose;
  text += kLineEnd;

  // Third-level pages put a rule between runs of numbers that begin with
  // different characters, but never right after the folder's own 000 entry.
  std::string kept = entries.empty() ? std::string() : FirstChar(entries[0].number);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DirEntry& e = entries[i];
    // Entries after the first one without a link are dropped, even if they have links themselves.
    if (e.link.empty()) break;
    if (e.number == "000") continue;
    if (kind == DirPageKind::ThirdLevel && i > 0) {
      const std::string first = FirstChar(e.number);
      // For the numbers 000, 101, 102, 201, the change from "0" to "1" gives no rule because 000
      // comes just before, 102 matches the kept "1", and 201 gets a rule above it.
      if (first != kept && entries[i - 1].number != "000") {
        text += "<hr>";
        text += kLineEnd;
      }
      kept = first;
    }
    text += "<p><a href=\"" + e.link + "\">" + MakeEntryLabel(kind, e) + "</a></p>";
    text += kLineEnd;
  }

  text += "<p><font size=1>This HTML Page was Built with ZANT Help - Version " +
          std::to_string(VersionMajor()) + "." + std::to_string(VersionMinor()) + "." +
          std::to_string(VersionRevision()) + "</font></p>";
  text += kLineEnd;
  // The build time is ignored for the other kinds.
  if (kind == DirPageKind::Main) {
    text += "<p><font size=1>Last Built on: " + buildTime + "</font></p>";
    text += kLineEnd;
  }
  text += "</body>";
  text += kLineEnd;
  text += "</HTML>";
  text += kLineEnd;
  return text;
}

bool DirectoryPageWritable(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Looks at the owner's write bit alone, not at whether the current user could write.
  const auto readOnly = [](const fs::file_status& st) {
    return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
  };
  const fs::file_status page = fs::symlink_status(path, ec);
  if (!ec && fs::is_regular_file(page) && readOnly(page)) return false;
  const fs::path folder = fs::path(path).parent_path();
  // A bare file name has no parent path, so the current folder is checked instead. Links are
  // followed here, unlike for the page itself.
  const fs::file_status dir = fs::status(folder.empty() ? fs::path(".") : folder, ec);
  // A folder whose status cannot be read does not count as read-only; the write itself then
  // decides.
  const bool folderReadOnly = !ec && fs::is_directory(dir) && readOnly(dir);
  return !folderReadOnly;
}

bool WriteDirectoryPage(const DirPageTexts& head, const std::string& helpRoot,
                        const std::string& pagePath, DirPageKind kind,
                        const std::vector<DirEntry>& entries, const std::string& buildTime) {
  // This must come before the write, since a rename can replace a read-only file when its folder
  // is writable.
  if (!DirectoryPageWritable(pagePath)) return false;
  return WriteFileWhole(pagePath,
                        DirectoryPageText(head, helpRoot, pagePath, kind, entries, buildTime));
}

}  // namespace zant
