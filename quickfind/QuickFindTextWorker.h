#pragma once
// Quick find's search of the pages' text, on a thread of its own, so the
// window never waits for the full-text index (a build may hold it, a search
// of a short prefix takes a while). The newest question wins: a question
// not yet begun is replaced by the next one, and the answer to a question
// that a newer one has replaced meanwhile is never given.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "fulltext/FullTextQuery.h"

namespace zant {

struct QuickFindTextAnswer {
  std::uint64_t ticket = 0;  // the question's
  FullTextResult result;
};

class QuickFindTextWorker {
 public:
  // Called on the worker's thread with each answer; it must not call Ask
  // or touch windows (hand the answer to their thread's event queue).
  using Answered = std::function<void(QuickFindTextAnswer)>;

  explicit QuickFindTextWorker(Answered answered) : answered_(std::move(answered)) {}
  // Ends the thread after the search under way, whose answer is dropped.
  ~QuickFindTextWorker();
  QuickFindTextWorker(const QuickFindTextWorker&) = delete;
  QuickFindTextWorker& operator=(const QuickFindTextWorker&) = delete;

  // Searches the index file for the query (FullTextReader::Search: at most
  // `limit` hits, best first), unless a newer question comes first. The
  // thread is started by the first question. A reader is kept open between
  // questions and opened anew for another file.
  void Ask(std::uint64_t ticket, std::string indexFile, std::string query, int limit);

 private:
  struct Question {
    std::uint64_t ticket = 0;
    std::string indexFile;
    std::string query;
    int limit = 0;
  };

  void Run(std::stop_token stop);

  Answered answered_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<Question> pending_;
  // Last, so that it is joined before the members its thread uses go.
  std::jthread thread_;
};

}  // namespace zant
