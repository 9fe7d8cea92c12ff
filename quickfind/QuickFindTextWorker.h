#pragma once
// Quick find's search of the pages' text, on a thread of its own, so the
// window never waits for the full-text index (a build may hold it, a search
// of a short prefix takes a while). The newest question wins: a question
// not yet begun is replaced by the next one, and the answer to a question
// that a newer one replaced while it was searched is not given (the caller
// still keeps the ticket of its newest question and drops any other).

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "fulltext/FullTextQuery.h"
#include "platform/ThreadLauncher.h"

namespace zant {

// How long a question waits for a lock on the index to be let go (a build's
// commit takes a moment) before its answer says the index is locked.
inline constexpr int kQuickFindLockWaitMs = 200;

struct QuickFindTextAnswer {
  std::uint64_t ticket = 0;  // the question's
  FullTextResult result;
};

class QuickFindTextWorker {
 public:
  // Called on the worker's thread with each answer; it must not call Ask
  // or touch windows (hand the answer to their thread's event queue).
  using Answered = std::function<void(const QuickFindTextAnswer&)>;

  // launcher makes the thread; it outlives the worker or drops what it
  // holds when it goes.
  QuickFindTextWorker(ThreadLauncher& launcher, Answered answered)
      : launcher_(launcher), answered_(std::move(answered)) {}
  // Ends the thread after the search under way, whose answer is dropped.
  ~QuickFindTextWorker();
  QuickFindTextWorker(const QuickFindTextWorker&) = delete;
  QuickFindTextWorker& operator=(const QuickFindTextWorker&) = delete;

  // Searches the index file for the query (FullTextReader::Search: at most
  // `limit` hits, best first), unless a newer question comes first. The
  // first question has the launcher start the thread; the question waits
  // for it. A reader is kept open between questions and opened anew for
  // another file.
  void Ask(std::uint64_t ticket, std::string indexFile, std::string query, int limit);

 private:
  struct Question {
    std::uint64_t ticket = 0;
    std::string indexFile;
    std::string query;
    int limit = 0;
  };

  void Run(const std::stop_token& stop);

  ThreadLauncher& launcher_;
  // Held while the launcher holds the thread's start; a start whose ticket
  // has gone (the worker gone) does nothing.
  std::shared_ptr<int> heldStart_;
  Answered answered_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<Question> pending_;
  // Last, so that it is joined before the members its thread uses go.
  std::jthread thread_;
};

}  // namespace zant
