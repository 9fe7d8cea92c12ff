/*
 * Runs text searches on one thread fed through a single slot, pending_, guarded by mutex_. Ask
 * overwrites the slot and wakes the thread, or has it launched the first time; Run empties the
 * slot, searches without the lock and reports the answer.
 */
#include "quickfind/QuickFindTextWorker.h"

namespace zant {

QuickFindTextWorker::~QuickFindTextWorker() {
  // Drops the ticket first, so a start the launcher still holds finds it expired and leaves this
  // object alone.
  heldStart_.reset();
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void QuickFindTextWorker::Ask(std::uint64_t ticket, std::string indexFile, std::string query,
                              int limit) {
  {
    std::lock_guard lock(mutex_);
    pending_ = Question{ticket, std::move(indexFile), std::move(query), limit};
  }
  if (thread_.joinable()) {
    wake_.notify_one();
  } else if (!heldStart_) {
    // The thread takes the question when it starts.
    heldStart_ = std::make_shared<int>(0);
    launcher_.Launch([this, ticket = std::weak_ptr<int>(heldStart_)] {
      if (ticket.expired()) return;
      thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    });
  }
}

void QuickFindTextWorker::Run(const std::stop_token& stop) {
  std::unique_ptr<FullTextReader> reader;
  std::string readerFile;
  while (true) {
    Question question;
    {
      std::unique_lock lock(mutex_);
      // After a stop the wait still returns true if a question is pending; that one is searched,
      // its answer dropped below, and the next pass returns.
      if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); })) return;
      question = std::move(*pending_);
      pending_.reset();
    }
    if (!reader || readerFile != question.indexFile) {
      reader = std::make_unique<FullTextReader>(question.indexFile, kQuickFindLockWaitMs);
      readerFile = question.indexFile;
    }
    QuickFindTextAnswer answer{question.ticket, reader->Search(question.query, question.limit)};
    {
      std::lock_guard lock(mutex_);
      if (stop.stop_requested() || pending_) continue;  // a newer question waits
    }
    // Called without the lock. A question asked after the check above does not hold this answer
    // back, hence the ticket.
    answered_(answer);
  }
}

}  // namespace zant
