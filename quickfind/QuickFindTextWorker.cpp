#include "quickfind/QuickFindTextWorker.h"

#include <memory>

namespace zant {

QuickFindTextWorker::~QuickFindTextWorker() {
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
  if (!thread_.joinable()) {
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  } else {
    wake_.notify_one();
  }
}

void QuickFindTextWorker::Run(std::stop_token stop) {
  std::unique_ptr<FullTextReader> reader;
  std::string readerFile;
  while (true) {
    Question question;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); })) return;
      question = std::move(*pending_);
      pending_.reset();
    }
    if (!reader || readerFile != question.indexFile) {
      reader = std::make_unique<FullTextReader>(question.indexFile);
      readerFile = question.indexFile;
    }
    QuickFindTextAnswer answer{question.ticket, reader->Search(question.query, question.limit)};
    {
      std::lock_guard lock(mutex_);
      if (stop.stop_requested() || pending_) continue;  // a newer question waits
    }
    answered_(std::move(answer));
  }
}

}  // namespace zant
