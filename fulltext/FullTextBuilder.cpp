/*
 * Runs one index build at a time on a worker thread and publishes its outcome. Both start methods
 * first end the earlier build, then give the launcher a closure that creates the thread. Run
 * builds there, then stores the report, sets the state and calls the finish callback, in that
 * order. State and progress cross threads as atomics, the report under a mutex.
 */
#include "fulltext/FullTextBuilder.h"

#include "fulltext/NavigationPages.h"

namespace zant {

FullTextBuilder::FullTextBuilder(ThreadLauncher& launcher, FullTextProgress onProgress,
                                 Finished onFinished)
    : launcher_(launcher), onProgress_(std::move(onProgress)), onFinished_(std::move(onFinished)) {}

FullTextBuilder::~FullTextBuilder() {
  Cancel();
}

void FullTextBuilder::Start(std::string dbPath, std::vector<FullTextPage> pages) {
  StartBuilding();
  Launch([this, dbPath = std::move(dbPath), pages = std::move(pages)](const std::stop_token& stop) {
    Run(stop, dbPath, pages);
  });
}

void FullTextBuilder::StartForNavigationList(std::string dbPath, std::string navListPath) {
  StartBuilding();
  Launch([this, dbPath = std::move(dbPath), navListPath = std::move(navListPath)](
             const std::stop_token& stop) { Run(stop, dbPath, NavigationListPages(navListPath)); });
}

void FullTextBuilder::Launch(std::function<void(std::stop_token)> run) {
  // The std::jthread passes its own stop token to run, which is how request_stop in Cancel reaches
  // the build.
  start_.Launch(launcher_, [this, run = std::move(run)] { thread_ = std::jthread(run); });
}

void FullTextBuilder::StartBuilding() {
  // Cancel may set cancelRequested_ and the Cancelled state, so the resets must come after it.
  Cancel();
  cancelRequested_ = false;
  done_ = 0;
  state_ = FullTextBuilderState::Building;
}

void FullTextBuilder::Cancel() {
  if (start_.Held()) {
    start_.Drop();
    state_ = FullTextBuilderState::Cancelled;
    return;
  }
  // A thread that has ended stays joinable until joined, so this also collects a finished build,
  // whose state, say Ready, is kept.
  if (!thread_.joinable()) return;
  cancelRequested_ = true;
  thread_.request_stop();
  thread_.join();
}

void FullTextBuilder::Wait() {
  if (thread_.joinable()) thread_.join();
}

FullTextBuildReport FullTextBuilder::LastReport() const {
  std::lock_guard lock(reportMutex_);
  return lastReport_;
}

void FullTextBuilder::Run(const std::stop_token& stop, const std::string& dbPath,
                          const std::vector<FullTextPage>& pages) {
  const FullTextBuildReport report =
      BuildFullTextIndex(dbPath, pages, stop, [this](int done, int total) {
        done_ = done;
        if (onProgress_) onProgress_(done, total);
      });
  {
    // Stored before state_ changes, so whoever sees Ready finds this build's report in LastReport.
    std::lock_guard lock(reportMutex_);
    lastReport_ = report;
  }
  switch (report.outcome) {
    case FullTextBuildOutcome::Built:
      state_ = FullTextBuilderState::Ready;
      break;
    case FullTextBuildOutcome::Cancelled:
      state_ = FullTextBuilderState::Cancelled;
      break;
    case FullTextBuildOutcome::Failed:
      state_ = FullTextBuilderState::Failed;
      break;
  }
  if (onFinished_) onFinished_(report);
}

}  // namespace zant
