#pragma once
// Runs the full-text index build on a thread of its own, so the window that
// starts it never waits for it. The thread is made by the launcher the
// builder is given (platform/ThreadLauncher.h), which may hold it a while.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fulltext/FullTextBuild.h"
#include "platform/ThreadLauncher.h"

namespace zant {

enum class FullTextBuilderState {
  Idle,       // nothing built yet
  Building,   // a build is running
  Ready,      // the last build finished: the index can be searched
  Cancelled,  // the last build was cancelled; the index is as it was before it
  Failed      // the last build failed (see LastReport().error)
};

// Owns one build thread at a time. Start, Cancel and Wait are called from
// the owner's thread (the user-interface thread), the launcher's held starts
// run there too; State, progress and LastReport may be read from any thread.
// The callbacks run on the build thread and must not touch windows directly
// (hand the news over to the user-interface thread's event queue) nor call
// Start, Cancel or Wait.
class FullTextBuilder {
 public:
  using Finished = std::function<void(const FullTextBuildReport&)>;

  // launcher makes the build threads; it outlives the builder or drops
  // what it holds when it goes.
  explicit FullTextBuilder(ThreadLauncher& launcher, FullTextProgress onProgress = {},
                           Finished onFinished = {});
  // Cancels a running build and waits for its thread.
  ~FullTextBuilder();
  FullTextBuilder(const FullTextBuilder&) = delete;
  FullTextBuilder& operator=(const FullTextBuilder&) = delete;

  // Builds the index at dbPath for the pages (see BuildFullTextIndex). A
  // build still running is cancelled, and its thread ended, first. The
  // build counts as running (Building) from here, while the launcher holds
  // its thread's start too.
  void Start(std::string dbPath, std::vector<FullTextPage> pages);
  // As Start, for the pages of the navigation list at navListPath, which is
  // read on the build thread (see NavigationListPages).
  void StartForNavigationList(std::string dbPath, std::string navListPath);
  // Asks a running build to stop and waits for its thread; it stops after
  // the page it is reading. A build whose start the launcher still holds
  // never begins (Cancelled, and no callback). Nothing when no build runs.
  void Cancel();
  // Waits for the running build to end by itself (not for one whose start
  // the launcher still holds).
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
  // Has the launcher start the build's thread, which runs `run`.
  void Launch(std::function<void(std::stop_token)> run);
  void Run(const std::stop_token& stop, const std::string& dbPath,
           const std::vector<FullTextPage>& pages);

  ThreadLauncher& launcher_;
  // The thread's start while the launcher holds it (called off by Cancel, a
  // new Start or the builder's end).
  HeldStart start_;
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
