#pragma once
// Searching the full-text index.

#include <sys/types.h>

#include <string>
#include <vector>

#include "fulltext/Sqlite.h"
#include "state/SearchState.h"

namespace zant {

// How many hits a search gives unless asked otherwise, and at most: as many
// as the Search tab's hit table holds, more pages than a collection has.
inline constexpr int kFullTextDefaultLimit = 200;
inline constexpr int kFullTextMaxLimit = kSearchHitSlots;

struct FullTextHit {
  std::string path;
  std::string title;    // UTF-8
  std::string snippet;  // a few words of the page's text around the match, UTF-8
  double rank = 0;      // lower is better (fulltext/FullTextRank.h); hits come best first
};

enum class FullTextStatus {
  Ok,       // searched (the hits may be none)
  NoIndex,  // no index file, or one this program does not trust: build it
  Busy,     // the file stayed locked for the whole wait (a build committing, another
            // program): not searched, try again later
  Damaged   // the file turned out damaged; it has been deleted: build it
};

struct FullTextResult {
  FullTextStatus status = FullTextStatus::Ok;
  std::vector<FullTextHit> hits;
  bool searchedAsWords = false;  // the text was no valid query and was searched as plain words
};

// The text as a query of plain words: each word quoted as a phrase of its
// own, so no character in it has a meaning of its own; a word ending in "*"
// keeps it as a prefix search ("vacu*" stays a prefix).
std::string PlainWordsQuery(const std::string& text);

// How long a search waits for a lock on the index file to be let go.
inline constexpr int kFullTextLockWaitMs = 1000;

// Searches the index file on a read-only connection that it keeps open
// between searches and opens again when the file has been replaced. Use it
// from one thread; it never writes the index, except that a file found
// damaged is deleted, so that the next build makes it anew (unless a build
// is at work on it just then: that build deals with it). A locked file is
// waited for up to lockWaitMs, then the search gives Busy.
class FullTextReader {
 public:
  explicit FullTextReader(std::string dbPath, int lockWaitMs = kFullTextLockWaitMs)
      : dbPath_(std::move(dbPath)), lockWaitMs_(lockWaitMs) {}

  // Searches the text as an FTS5 query (words, "phrases", prefix*, AND, OR,
  // NOT, NEAR, column filters); a text that is no valid query is searched as
  // plain words. Words match by their stems ("vacuum" finds "vacuuming"),
  // a prefix by the words as they stand ("vacuumi*" too). Hits come best
  // first (pages whose title holds the words, then those whose headings
  // do, then the others; fulltext/FullTextRank.h), at most `limit`
  // (clamped to 1..kFullTextMaxLimit).
  // Empty text finds nothing.
  FullTextResult Search(const std::string& text, int limit = kFullTextDefaultLimit);

  // Closes the connection; the next search opens it again.
  void Close();

 private:
  bool EnsureOpen(FullTextStatus& status);
  // Closes the connection and deletes the damaged file it had open.
  void DropDamaged(dev_t dev, ino_t ino);

  std::string dbPath_;
  int lockWaitMs_;
  SqliteDb db_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
};

}  // namespace zant
