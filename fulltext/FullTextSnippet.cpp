#include "fulltext/FullTextSnippet.h"

#include <algorithm>
#include <string>

#include "fulltext/FullTextSchema.h"

namespace zant {
namespace {

// The bytes of the snippet's words, found while the text is tokenized.
struct SnippetWindow {
  int firstWord = 0;  // word index of the snippet's first word
  int endWord = 0;    // word index after its last word
  int word = 0;       // the index of the next word met
  int startByte = -1;
  int endByte = -1;
  bool more = false;  // words follow the snippet
};

int OnToken(void* context, int flags, const char* /*token*/, int /*size*/, int start, int end) {
  auto& w = *static_cast<SnippetWindow*>(context);
  if (flags & FTS5_TOKEN_COLOCATED) return SQLITE_OK;  // a synonym at the same place
  if (w.word >= w.endWord) {
    w.more = true;
    return SQLITE_DONE;  // the rest of the text is not needed
  }
  if (w.word == w.firstWord) w.startByte = start;
  w.endByte = end;
  ++w.word;
  return SQLITE_OK;
}

// The word offset of the first match in the column; -1 when it has none.
int FirstMatch(const Fts5ExtensionApi* api, Fts5Context* fts, int column, int& rc) {
  int first = -1;
  const int phrases = api->xPhraseCount(fts);
  for (int p = 0; p < phrases; ++p) {
    Fts5PhraseIter it;
    int col = -1, offset = -1;
    rc = api->xPhraseFirst(fts, p, &it, &col, &offset);
    if (rc != SQLITE_OK) return -1;
    // Matches come in order of column, then offset.
    for (; col >= 0 && col <= column; api->xPhraseNext(fts, &it, &col, &offset)) {
      if (col < column) continue;
      if (first < 0 || offset < first) first = offset;
      break;
    }
  }
  return first;
}

void SnippetFunction(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* ctx,
                     int /*argc*/, sqlite3_value** /*argv*/) {
  int rc = SQLITE_OK;
  const int first = FirstMatch(api, fts, kBodyColumn, rc);
  const char* text = nullptr;
  int size = 0;
  if (rc == SQLITE_OK) rc = api->xColumnText(fts, kBodyColumn, &text, &size);
  SnippetWindow w;
  w.firstWord = std::max(0, first - kSnippetWordsBefore);
  w.endWord = w.firstWord + kSnippetWords;
  if (rc == SQLITE_OK && text && size > 0) {
    rc = api->xTokenize(fts, text, size, &w, OnToken);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) {
    sqlite3_result_error_code(ctx, rc);
    return;
  }
  // From the text's start or the first word, to the last word or the text's
  // end, so punctuation at either end of the text stays.
  std::string snippet;
  if (w.startByte >= 0 && w.endByte > w.startByte) {
    const int start = w.firstWord > 0 ? w.startByte : 0;
    const int end = w.more ? w.endByte : size;
    if (w.firstWord > 0) snippet += "\xE2\x80\xA6 ";
    snippet.append(text + start, static_cast<std::size_t>(end - start));
    if (w.more) snippet += " \xE2\x80\xA6";
  }
  sqlite3_result_text64(ctx, snippet.data(), snippet.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

bool RegisterSnippetFunction(SqliteDb& db) {
  fts5_api* api = Fts5Api(db);
  if (!api || api->iVersion < 2) return false;
  return api->xCreateFunction(api, kSnippetFunction, nullptr, SnippetFunction, nullptr) ==
         SQLITE_OK;
}

}  // namespace zant
