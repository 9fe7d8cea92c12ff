#include "search/SearchIndex.h"

#include <string_view>
#include <vector>

#include "collection/EventPacing.h"
#include "collection/TextHelpers.h"
#include "platform/AsciiText.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"

namespace zant {

namespace {

constexpr std::size_t kKeywordLineCount = 16;
// No keyword line an author writes comes near this; a longer one (a page of
// one huge line, repeated for every missing line) would swell the index.
constexpr std::size_t kKeywordFieldLimit = 4096;

// A keyword line opens with "<!". A document type declaration is no keyword
// line, whatever case it is written in ("<!doctype html>" is as common as the
// upper-case form, and its text is no keyword).
bool IsKeywordLine(std::string_view line) {
  if (!line.starts_with("<!")) return false;
  static constexpr std::string_view kDoctype = "<!DOCTYPE";
  if (line.size() < kDoctype.size()) return true;
  for (std::size_t i = 0; i < kDoctype.size(); ++i) {
    if (AsciiUpper(line[i]) != kDoctype[i]) return true;
  }
  return false;
}

// Reads the head of a page: its first line and, when that line is a keyword
// line, up to 16 lines. A line ends at CR LF, CR or LF. Reading stops as soon
// as the first line shows that the page has no keywords. A page that cannot
// be opened or read gives no lines, and so does anything but a regular file
// (a FIFO named like a page would block the read for good).
void ReadPageHead(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  RegularFileReader file(path);
  if (!file.IsOpen()) return;
  std::string line;
  bool pending = false;
  bool afterCr = false;
  bool done = false;
  char buf[4096];
  while (!done) {
    const std::size_t n = file.Read(buf, sizeof buf);
    if (n == 0) break;
    std::size_t i = 0;
    while (i < n && !done) {
      if (afterCr) {
        afterCr = false;
        if (buf[i] == '\n') {
          ++i;
          continue;
        }
      }
      std::size_t j = i;
      while (j < n && buf[j] != '\r' && buf[j] != '\n') ++j;
      if (j > i) {
        line.append(buf + i, j - i);
        pending = true;
      }
      if (j == n) break;
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
      afterCr = buf[j] == '\r';
      i = j + 1;
      done = (lines.size() == 1 && !IsKeywordLine(lines[0])) || lines.size() == kKeywordLineCount;
    }
    // Nine characters decide whether the first line can be a keyword line.
    if (!done && lines.empty() && line.size() >= 9 && !IsKeywordLine(line)) break;
  }
  if (pending) lines.push_back(line);
}

// The page title: the first part of the path ending in ".htm", without any
// ".htm", its number prefix and one leading space. Every part of the path
// counts, however deep it lies. Empty when no part ends in ".htm".
std::string PageTitle(const std::string& path) {
  std::size_t partStart = 0;
  bool seenSep = false;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    const bool atEnd = i == path.size();
    if (!atEnd && path[i] != kPathSep) continue;
    if (atEnd || seenSep) {
      std::string part = path.substr(partStart, i - partStart);
      if (EndsWith(part, ".htm")) {
        std::string title = RemoveAll(part, ".htm");
        TakeNumberPrefix(title);
        if (!title.empty() && title[0] == ' ') title.erase(0, 1);
        return title;
      }
      partStart = i;
    }
    seenSep = true;
  }
  return {};
}

// The keyword text of a line, cut after its 4096th byte. The marks are
// removed from the whole line before the cut, so no part of one is left;
// the field separator and the line end are single bytes, so a cut can
// neither split one nor make one. The cut may fall inside a character of
// more than one byte.
std::string KeywordText(const std::string& line) {
  std::string text = RemoveAll(RemoveAll(line, "<!"), "/!>");
  if (text.size() > kKeywordFieldLimit) text.resize(kKeywordFieldLimit);
  return text;
}

void AppendKeywordField(std::string& out, const std::string& line) {
  if (!IsKeywordLine(line)) return;
  out += ',';
  out += KeywordText(line);
}

}  // namespace

bool WriteSearchIndex(const std::string& rootName, const std::string& contentListPath,
                      const std::string& indexPath, Host& host, std::string& reason) {
  std::vector<std::string> lines;
  ReadTextLines(contentListPath, lines);

  EventPacer pacer(host);
  std::string out;
  out.reserve(lines.size() * 128);
  std::vector<std::string> head;

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& pagePath = lines[i];
    // The root line (the first line, equal to the root name) and empty lines
    // name no page.
    if (i == 0 || pagePath.empty() || pagePath == rootName) continue;

    out += PageTitle(pagePath);
    out += ',';
    out += pagePath;
    // A page that cannot be read counts as one whose first line is empty.
    ReadPageHead(pagePath, head);
    if (!head.empty() && IsKeywordLine(head[0])) {
      // Sixteen lines; past the end of a shorter page its last line stands
      // in for each missing one (its field is made once).
      out += ',';
      for (const std::string& line : head) AppendKeywordField(out, line);
      if (head.size() < kKeywordLineCount && IsKeywordLine(head.back())) {
        const std::string field = KeywordText(head.back());
        for (std::size_t k = head.size(); k < kKeywordLineCount; ++k) {
          out += ',';
          out += field;
        }
      }
    }
    out += "\r\n";
    pacer.Step();
  }

  SetFileNormalNoOp(indexPath);
  return WriteFileWhole(indexPath, out, reason);
}

}  // namespace zant
