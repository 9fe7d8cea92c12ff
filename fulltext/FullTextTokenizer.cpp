#include "fulltext/FullTextTokenizer.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace zant {
namespace {

// One instance of a tokenizer of the engine's own.
struct Inner {
  fts5_tokenizer methods{};
  Fts5Tokenizer* handle = nullptr;

  Inner() = default;
  Inner(const Inner&) = delete;
  Inner& operator=(const Inner&) = delete;
  ~Inner() {
    if (handle) methods.xDelete(handle);
  }

  int Tokenize(void* context, int flags, const char* text, int size,
               int (*token)(void*, int, const char*, int, int, int)) const {
    return methods.xTokenize(handle, context, flags, text, size, token);
  }
};

struct StemTokenizer {
  Inner words;  // unicode61
  Inner stems;  // porter over unicode61
};

using TokenCallback = int (*)(void*, int, const char*, int, int, int);

int CreateInner(fts5_api* api, const char* name, const std::vector<const char*>& args, Inner& out) {
  void* context = nullptr;
  int rc = api->xFindTokenizer(api, name, &context, &out.methods);
  if (rc != SQLITE_OK) return rc;
  // The engine's tokenizers only read their arguments.
  auto** argv = const_cast<const char**>(args.data());
  rc = out.methods.xCreate(context, argv, static_cast<int>(args.size()), &out.handle);
  if (rc != SQLITE_OK) out.handle = nullptr;
  return rc;
}

int Create(void* context, const char** argv, int argc, Fts5Tokenizer** out) {
  auto* api = static_cast<fts5_api*>(context);
  try {
    auto tokenizer = std::make_unique<StemTokenizer>();
    const std::vector<const char*> wordArgs(argv, argv + argc);
    std::vector<const char*> stemArgs = {"unicode61"};
    stemArgs.insert(stemArgs.end(), argv, argv + argc);
    int rc = CreateInner(api, "unicode61", wordArgs, tokenizer->words);
    if (rc == SQLITE_OK) rc = CreateInner(api, "porter", stemArgs, tokenizer->stems);
    if (rc != SQLITE_OK) return rc;
    *out = reinterpret_cast<Fts5Tokenizer*>(tokenizer.release());
    return SQLITE_OK;
  } catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
  }
}

void Delete(Fts5Tokenizer* tokenizer) {
  delete reinterpret_cast<StemTokenizer*>(tokenizer);
}

// A token and the bytes of the text it was made of.
struct Token {
  std::uint32_t at = 0;  // in Tokens::bytes
  std::uint32_t size = 0;
  int start = 0;
  int end = 0;
};

struct Tokens {
  std::string bytes;
  std::vector<Token> list;

  std::string_view Text(const Token& t) const { return {bytes.data() + t.at, t.size}; }
};

int Collect(void* context, int flags, const char* token, int size, int start, int end) {
  if (flags & FTS5_TOKEN_COLOCATED) return SQLITE_OK;  // neither tokenizer gives any
  auto& tokens = *static_cast<Tokens*>(context);
  try {
    tokens.list.push_back({static_cast<std::uint32_t>(tokens.bytes.size()),
                           static_cast<std::uint32_t>(size), start, end});
    tokens.bytes.append(token, static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
  }
  return SQLITE_OK;
}

// Hands each stem on, followed at the same place by its word where the two
// differ.
struct StemsWithWords {
  const Tokens& words;
  std::size_t next = 0;  // the first word not yet passed
  void* context;
  TokenCallback token;
};

int EmitStemAndWord(void* context, int flags, const char* stem, int size, int start, int end) {
  auto& e = *static_cast<StemsWithWords*>(context);
  int rc = e.token(e.context, flags, stem, size, start, end);
  if (rc != SQLITE_OK || (flags & FTS5_TOKEN_COLOCATED)) return rc;
  // The word made of the same bytes; porter makes one stem of each word.
  const std::vector<Token>& list = e.words.list;
  while (e.next < list.size() && list[e.next].start < start) ++e.next;
  if (e.next == list.size() || list[e.next].start != start || list[e.next].end != end) {
    return SQLITE_OK;
  }
  const std::string_view word = e.words.Text(list[e.next++]);
  if (word == std::string_view(stem, static_cast<std::size_t>(size))) return SQLITE_OK;
  return e.token(e.context, FTS5_TOKEN_COLOCATED, word.data(), static_cast<int>(word.size()), start,
                 end);
}

int Tokenize(Fts5Tokenizer* handle, void* context, int flags, const char* text, int size,
             TokenCallback token) {
  const auto& t = *reinterpret_cast<const StemTokenizer*>(handle);
  const bool query = (flags & FTS5_TOKENIZE_QUERY) != 0;
  const bool prefix = (flags & FTS5_TOKENIZE_PREFIX) != 0;
  // A query's words are their stems. A function that reads a page's text
  // (the snippet) goes by the words' places, which the stems have as well;
  // it may stop early, which the words, gathered first, would not.
  if ((query && !prefix) || (flags & FTS5_TOKENIZE_AUX)) {
    return t.stems.Tokenize(context, flags, text, size, token);
  }

  try {
    Tokens words;
    int rc = t.words.Tokenize(&words, flags, text, size, Collect);
    if (rc != SQLITE_OK) return rc;
    if (!query) {
      StemsWithWords emit{words, 0, context, token};
      return t.stems.Tokenize(&emit, flags, text, size, EmitStemAndWord);
    }
    // A prefix: the stems of the words before the last one, and the last
    // word as it stands.
    Tokens stems;
    rc = t.stems.Tokenize(&stems, flags, text, size, Collect);
    if (rc != SQLITE_OK) return rc;
    for (std::size_t i = 0; i < stems.list.size(); ++i) {
      const bool last = i + 1 == stems.list.size();
      const Token& stem = stems.list[i];
      const Token* word = last && !words.list.empty() ? &words.list.back() : nullptr;
      const bool same = word && word->start == stem.start && word->end == stem.end;
      const std::string_view out = same ? words.Text(*word) : stems.Text(stem);
      rc = token(context, 0, out.data(), static_cast<int>(out.size()), stem.start, stem.end);
      if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
  } catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
  }
}

}  // namespace

bool RegisterStemTokenizer(SqliteDb& db) {
  fts5_api* api = Fts5Api(db);
  if (!api) return false;
  fts5_tokenizer methods{Create, Delete, Tokenize};
  return api->xCreateTokenizer(api, kStemTokenizer, api, &methods, nullptr) == SQLITE_OK;
}

}  // namespace zant
