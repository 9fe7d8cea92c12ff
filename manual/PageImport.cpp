#include "manual/PageImport.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "collection/PathParts.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"

namespace zant {

namespace {

constexpr const char* kLineEnd = "\r\n";

bool IsSourceWord(const std::string& word) {
  return word.size() >= 4 && ToLowerAscii(word.substr(0, 4)) == "src=";
}

// A source word names a relative address unless it holds a ":" (a scheme or
// a drive letter) or its address begins with the path separator (an absolute
// path here, which already resolves from any folder).
bool IsRelativeSource(const std::string& word) {
  if (word.find(':') != std::string::npos) return false;
  std::string address = RemoveAllIgnoringCase(word, "src=");
  return address.empty() || (address[0] != '/' && address[0] != kPathSep);
}

// Rewrites a relative image source word so that it names the page's folder.
// The word's quotes are already gone; an address followed by ">" keeps the
// rest of the word after its closing quote.
std::string RewriteSourceWord(const std::string& word, const std::string& folderUrl) {
  std::string address = RemoveAllIgnoringCase(word, "src=");
  std::size_t gt = address.find('>');
  if (gt != std::string::npos) {
    return "src=\"" + folderUrl + address.substr(0, gt) + "\"" + address.substr(gt);
  }
  return "src=\"" + folderUrl + address + "\"";
}

}  // namespace

int SplitQuoted(const std::string& text, std::span<std::string> slots, char delimiter) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return kSplitEmpty;
  std::size_t last = text.find_last_not_of(' ');
  if (slots.empty()) return kSplitOverflow;

  std::size_t k = 0;
  slots[k].clear();
  bool quoted = false;
  bool begun = true;
  for (std::size_t i = first; i <= last; ++i) {
    char c = text[i];
    if (c == '"' && c != delimiter) {
      quoted = !quoted;
      continue;
    }
    if (c == delimiter && !quoted) {
      if (begun) {
        if (k + 1 >= slots.size()) return kSplitOverflow;
        ++k;
        slots[k].clear();
        begun = false;
      }
      continue;
    }
    slots[k].push_back(c);
    if (c != delimiter) begun = true;
  }
  return static_cast<int>(k) + 1;
}

bool PageFolder(PartSets& parts, const std::string& pagePath, std::string& folder) {
  folder.clear();
  ClearParts(parts, kPathPartSlots - 1, true);
  // A path of n separators has max(n, 1) parts.
  if (SplitPath(parts, pagePath) > kPathPartSlots) return false;
  for (const std::string& part : parts.CurrentParts) {
    if (part.empty()) break;
    if (EndsWith(ToLowerAscii(part), ".htm")) break;
    folder += part;
  }
  return true;
}

std::string FolderFileUrl(const std::string& folder) {
  std::string path = folder;
  if (kPathSep != '/') {
    for (char& c : path) {
      if (c == kPathSep) c = '/';
    }
  }
  std::string url = "file://";
  if (path.empty() || path[0] != '/') url += '/';
  // Characters that would end or change the address inside a URL are escaped;
  // blanks stay as they are.
  for (char c : path) {
    auto u = static_cast<unsigned char>(c);
    if (c == '%' || c == '#' || c == '?' || c == '"' || u < 0x20 || u == 0x7F) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned>(u));
      url += hex;
    } else {
      url += c;
    }
  }
  return url + "/";
}

namespace {

// The rules of one import; the page text reaches ManualText only when the
// whole page went through.
ImportStatus ImportPageText(ManualState& manual, PartSets& sets, Host& host,
                            const std::string& pagePath) {
  std::vector<std::string> lines;
  if (!ReadTextLines(pagePath, lines)) return ImportStatus::PageUnreadable;
  std::string folder;
  if (!PageFolder(sets, pagePath, folder)) return ImportStatus::PathTooDeep;
  const std::string folderUrl = FolderFileUrl(folder);

  auto& words = manual.WordTable;
  auto& pieceTable = manual.PieceTable;
  std::vector<std::string> pieces;  // pending pieces of the line being split
  std::size_t nextPiece = 0;
  bool lineOpen = false;  // pieces of a split line were emitted without line end
  std::string pageText;
  std::size_t nextLine = 0;

  while (nextLine < lines.size() || nextPiece < pieces.size()) {
    std::string text;
    bool isPiece = nextPiece < pieces.size();
    bool morePieces = false;
    if (isPiece) {
      text = pieces[nextPiece++];
      morePieces = nextPiece < pieces.size();
    } else {
      text = std::move(lines[nextLine++]);
    }

    text = RemoveAllIgnoringCase(RemoveAllIgnoringCase(std::move(text), "<html>"), "</html>");
    if (text.empty()) {
      // The last piece of a split line may vanish here; the line still ends.
      if (isPiece && !morePieces && lineOpen) {
        pageText += kLineEnd;
        lineOpen = false;
        host.DoEvents();
      }
      continue;
    }

    if (FindIgnoringCase(text, "@import url('.") != std::string::npos) {
      text.insert(text.find('.'), folder + kPathSepStr);
    } else if (FindIgnoringCase(text, "<img") != std::string::npos) {
      for (auto& w : words) w.clear();
      int count = SplitQuoted(text, words, ' ');
      if (count == kSplitOverflow) return ImportStatus::TooManyWords;
      int sources = 0;
      int lastSource = -1;
      for (int i = 0; i < count; ++i) {
        if (IsSourceWord(words[static_cast<std::size_t>(i)])) {
          ++sources;
          lastSource = i;
        }
      }

      if (sources >= 2 && !isPiece) {
        for (auto& p : pieceTable) p.clear();
        int used = SplitQuoted(text, pieceTable, '>');
        if (used == kSplitOverflow) return ImportStatus::TooManyPieces;
        pieces.clear();
        nextPiece = 0;
        // Every piece but the last was cut at a ">" and gets it back. A line
        // that begins with ">" thus starts with a piece of its own, ">".
        for (int i = 0; i < used; ++i) {
          std::string piece = pieceTable[static_cast<std::size_t>(i)];
          if (i + 1 < used) piece += '>';
          if (piece.empty()) break;
          pieces.push_back(std::move(piece));
        }
        lineOpen = false;
        continue;
      }

      if (sources >= 1) {
        std::string& word = words[static_cast<std::size_t>(lastSource)];
        if (IsRelativeSource(word)) {
          word = RewriteSourceWord(word, folderUrl);
          std::string joined;
          for (int i = 0; i < count; ++i) {
            if (i > 0) joined += ' ';
            joined += words[static_cast<std::size_t>(i)];
          }
          text = std::move(joined);
        }
      }
    }

    if (isPiece && morePieces) {
      pageText += text;
      lineOpen = true;
    } else {
      pageText += text;
      pageText += kLineEnd;
      lineOpen = false;
    }
    host.DoEvents();
  }

  manual.ManualText += pageText;
  return ImportStatus::Ok;
}

}  // namespace

ImportStatus ImportPage(ManualState& manual, PartSets& sets, Host& host, ManualPort& port,
                        const std::string& pagePath) {
  port.SetBuilderEnabled(false);
  ImportStatus status = ImportPageText(manual, sets, host, pagePath);
  port.SetBuilderEnabled(true);
  return status;
}

}  // namespace zant
