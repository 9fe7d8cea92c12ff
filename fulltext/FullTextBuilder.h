#pragma once
// Runs the full-text index build on a thread of its own, so the window that
// starts it never waits for it.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fulltext/FullTextBuild.h"

namespace zant {

enum class FullTextBuilderState {
  Idle,       // nothing built yet
  Building,   // a build is running
  Ready,      // the last build finished: the index can be searched
  Cancelled,  // the last build was cancelled; the index is as it was before it
  Failed      // the last build failed (see LastReport().error)
};

// Owns one build thread at a time. Start, Cancel and Wait are called from
// the owner's thread (the user-interface thread); State, progress and
// LastReport may be read from any thread. The callbacks run on the build
// thread and must not touch windows directly (hand the news over to the
// user-interface thread's event queue) nor call Start, Cancel or Wait.
class FullTextBuilder {
 public:
  using Finished = std::function<void(const FullTextBuildReport&)>;

  explicit FullTextBuilder(FullTextProgress onProgress = {}, Finished onFinished = {});
  // Cancels a running build and waits for its thread.
  ~FullTextBuilder();
  FullTextBuilder(const FullTextBuilder&) = delete;
  FullTextBuilder& operator=(const FullTextBuilder&) = delete;

  // Builds the index at dbPath for the pages (see BuildFullTextIndex). A
  // build still running is cancelled, and its thread ended, first.
  void Start(std::string dbPath, std::vector<FullTextPage> pages);
  // As Start, for the pages of the navigation list at navListPath, which is
  // read on the build thread (see NavigationListPages).
  void StartForNavigationList(std::string dbPath, std::string navListPath);
  // Asks a running build to stop and waits for its thread; it stops after
  // the page it is reading. Nothing when no build runs.
  void Cancel();
  // Waits for the running build to end by itself.
  void Wait();

  FullTextBuilderState State() const { return state_.load(); }
  bool Ready() const { return State() == FullTextBuilderState::Ready; }
  // Whether the running build has been asked to stop.
  bool CancelRequested() const { return cancelRequested_.load(); }
  int PagesDone() const { return done_.load(); }
  // The report of the last build that ended.
  FullTextBuildReport LastReport() const;

 private:
  // Ends a running build and marks the new one as running.
  void StartBuilding();
  void Run(const std::stop_token& stop, const std::string& dbPath,
           const std::vector<FullTextPage>& pages);

  FullTextProgress onProgress_;
  Finished onFinished_;
  std::atomic<FullTextBuilderState> state_{FullTextBuilderState::Idle};
  std::atomic<bool> cancelRequested_{false};
  std::atomic<int> done_{0};
  mutable std::mutex reportMutex_;
  FullTextBuildReport lastReport_;
  // Last, so that it is joined before the members its thread uses go.
  std::jthread thread_;
};

}  // namespace zant
