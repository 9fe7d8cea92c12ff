#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "fulltext/FullTextBuilder.h"
#include "fulltext_fixture.h"
#include "support/HoldingLauncher.h"

namespace zant {
namespace {

using test::FullTextFixture;
using test::HoldingLauncher;
using Titles = std::vector<std::string>;

// What the builder's callbacks saw, from whichever thread they ran on.
struct Seen {
  std::mutex mutex;
  std::vector<FullTextBuildOutcome> outcomes;
  std::vector<std::thread::id> threads;
  // Written by the progress callback without the mutex, so a test may read it only after Wait.
  int lastDone = -1;

  void Finished(const FullTextBuildReport& r) {
    std::lock_guard lock(mutex);
    outcomes.push_back(r.outcome);
    threads.push_back(std::this_thread::get_id());
  }
};

TEST(FullTextBuilder, BuildsOnAThreadOfItsOwnAndSaysWhenReady) {
  FullTextFixture f;
  f.Collection();
  Seen seen;
  LaunchAtOnce launcher;
  FullTextBuilder builder(
      launcher, [&](int done, int) { seen.lastDone = done; },
      [&](const FullTextBuildReport& r) { seen.Finished(r); });
  EXPECT_EQ(builder.State(), FullTextBuilderState::Idle);
  builder.Start(f.db, f.pages);
  builder.Wait();

  EXPECT_TRUE(builder.Ready());
  EXPECT_EQ(builder.LastReport().pagesRead, static_cast<int>(f.pages.size()));
  EXPECT_EQ(builder.PagesDone(), static_cast<int>(f.pages.size()));
  EXPECT_EQ(seen.lastDone, static_cast<int>(f.pages.size()));
  ASSERT_EQ(seen.outcomes, std::vector<FullTextBuildOutcome>{FullTextBuildOutcome::Built});
  EXPECT_NE(seen.threads[0], std::this_thread::get_id());
  EXPECT_EQ(f.Titles("pumps"), Titles{"Pumps"});

  // Nothing changed: the next build reads nothing.
  builder.Start(f.db, f.pages);
  builder.Wait();
  EXPECT_EQ(builder.LastReport().pagesRead, 0);
}

TEST(FullTextBuilder, ReadsTheNavigationListOnItsThread) {
  FullTextFixture f;
  f.Collection();
  std::string list = "Root.htm,/h/000 Root.htm\r\n";
  for (const FullTextPage& page : f.pages) list += "\t" + page.title + ".htm," + page.path + "\r\n";
  LaunchAtOnce launcher;
  FullTextBuilder builder(launcher);
  builder.StartForNavigationList(f.db, f.tmp.Write("nav.znt", list));
  builder.Wait();
  EXPECT_TRUE(builder.Ready());
  EXPECT_EQ(builder.LastReport().pagesRead, static_cast<int>(f.pages.size()));
  EXPECT_EQ(f.Titles("vacuum"), (Titles{"Gauges", "Pumps", "Vacuum Basics"}));

  // A list that cannot be read lists no pages: the index is emptied, not
  // left failed.
  builder.StartForNavigationList(f.db, f.tmp / "missing.znt");
  builder.Wait();
  EXPECT_TRUE(builder.Ready());
  EXPECT_EQ(builder.LastReport().pagesRemoved, static_cast<int>(f.pages.size()));
  EXPECT_EQ(f.Titles("vacuum"), Titles{});
}

// The first build holds in its first progress report until it is asked to
// stop, so the test knows it is running when the next step comes.
class HeldBuild {
 public:
  explicit HeldBuild(Seen& seen)
      : builder(std::make_unique<FullTextBuilder>(
            launcher_,
            [this](int, int) {
              if (calls_++ > 0) return;
              started_.set_value();
              // The builder itself, also while its owner is destroying it.
              while (!self_.load()->CancelRequested()) std::this_thread::yield();
            },
            [&seen](const FullTextBuildReport& r) { seen.Finished(r); })) {
    self_ = builder.get();
  }

  void StartAndWaitUntilRunning(const std::string& db, const std::vector<FullTextPage>& pages) {
    builder->Start(db, pages);
    // A promise gives out its future only once, so this can be called once for each HeldBuild.
    started_.get_future().wait();
  }

  // Held by pointer so that a test can destroy the builder while a build runs. reset() sets this
  // pointer to null before the destructor runs, which is why the callback goes through self_.
  std::unique_ptr<FullTextBuilder> builder;

 private:
  LaunchAtOnce launcher_;
  std::atomic<FullTextBuilder*> self_{nullptr};
  std::atomic<int> calls_{0};
  std::promise<void> started_;
};

TEST(FullTextBuilder, ARebuildCancelsTheBuildStillRunning) {
  FullTextFixture f;
  f.Collection();
  Seen seen;
  HeldBuild held(seen);
  held.StartAndWaitUntilRunning(f.db, f.pages);
  EXPECT_EQ(held.builder->State(), FullTextBuilderState::Building);

  std::vector<FullTextPage> fewer(f.pages.begin(), f.pages.begin() + 2);
  // Start has to cancel the held build itself: its callback waits for that request, and without it
  // the test would never end.
  held.builder->Start(f.db, fewer);
  held.builder->Wait();
  EXPECT_EQ(seen.outcomes, (std::vector<FullTextBuildOutcome>{FullTextBuildOutcome::Cancelled,
                                                              FullTextBuildOutcome::Built}));
  EXPECT_TRUE(held.builder->Ready());
  // The shorter list gives other results than the full one, which shows that the index comes from
  // the second build.
  EXPECT_EQ(f.Titles("axis"), (Titles{"Axes", "Homing"}));
  EXPECT_EQ(f.Titles("vacuum"), Titles{});
}

TEST(FullTextBuilder, CancelAndDestructionEndTheThread) {
  FullTextFixture f;
  f.Collection();
  for (const bool destroy : {false, true}) {
    Seen seen;
    HeldBuild held(seen);
    held.StartAndWaitUntilRunning(f.db, f.pages);
    if (destroy) {
      // The destructor has to request the stop and wait for the thread, since the outcome is read
      // right after it.
      held.builder.reset();
    } else {
      held.builder->Cancel();
      // Cancel returns only when the build has ended, so the state is final here without a call to
      // Wait.
      EXPECT_EQ(held.builder->State(), FullTextBuilderState::Cancelled);
    }
    EXPECT_EQ(seen.outcomes, std::vector<FullTextBuildOutcome>{FullTextBuildOutcome::Cancelled})
        << destroy;
    // Both rounds share one folder. Neither cancelled first build leaves an index behind, so the
    // second round starts as the first did.
    EXPECT_EQ(f.Titles("pumps"), Titles{"!status"}) << destroy;
  }
}

// The build's thread is made only when the launcher lets its start go; the
// build counts as running meanwhile. What happens to the builder meanwhile
// decides what the start does then.
TEST(FullTextBuilder, TheLauncherMakesTheThreadWhenItLetsTheStartGo) {
  using Outcomes = std::vector<FullTextBuildOutcome>;
  struct Case {
    const char* meanwhile;
    std::function<void(std::unique_ptr<FullTextBuilder>&, FullTextFixture&)> act;
    Outcomes outcomes;
  };
  const Case cases[] = {
      {"nothing", [](auto&, auto&) {}, Outcomes{FullTextBuildOutcome::Built}},
      // Only the second start builds.
      {"started again", [](auto& b, auto& f) { b->Start(f.db, f.pages); },
       Outcomes{FullTextBuildOutcome::Built}},
      {"cancelled",
       [](auto& b, auto&) {
         b->Cancel();
         EXPECT_EQ(b->State(), FullTextBuilderState::Cancelled);
       },
       Outcomes{}},
      {"destroyed", [](auto& b, auto&) { b.reset(); }, Outcomes{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    FullTextFixture f;
    f.Collection();
    Seen seen;
    HoldingLauncher launcher;
    auto builder = std::make_unique<FullTextBuilder>(
        launcher, FullTextProgress{}, [&seen](const FullTextBuildReport& r) { seen.Finished(r); });
    builder->Start(f.db, f.pages);
    EXPECT_EQ(launcher.held.size(), 1u);
    EXPECT_EQ(builder->State(), FullTextBuilderState::Building);
    c.act(builder, f);
    launcher.LetGo();
    if (builder) builder->Wait();
    EXPECT_EQ(seen.outcomes, c.outcomes);
    EXPECT_EQ(f.Titles("pumps"), c.outcomes.empty() ? Titles{"!status"} : Titles{"Pumps"});
  }
}

// A first build that stops in its first progress report until the test lets
// it go on, while a second build of the same index is started.
struct TwoBuilds {
  FullTextFixture f;
  std::promise<void> firstRunning, letFirstGoOn;
  std::shared_future<void> goOn = letFirstGoOn.get_future().share();
  std::atomic<int> firstCalls{0};
  std::atomic<bool> released{false};
  LaunchAtOnce launcher;
  FullTextBuilder first{launcher, [this](int, int) {
                          if (firstCalls++ > 0) return;
                          firstRunning.set_value();
                          goOn.wait();
                        }};
  FullTextBuilder second{launcher};

  ~TwoBuilds() { LetFirstGoOn(); }

  void LetFirstGoOn() {
    if (!released.exchange(true)) letFirstGoOn.set_value();
  }

  TwoBuilds() {
    f.Collection();
    // Enough pages that the first build is still at work when the second
    // has looked at the file.
    for (int i = 0; i < 200; ++i) f.Page("Filler " + std::to_string(i), "<p>Filler text.</p>");
  }
  // The first build holds the index file (and is in its transaction) when
  // the second starts.
  void StartBoth() {
    first.Start(f.db, f.pages);
    firstRunning.get_future().wait();
    second.Start(f.db, f.pages);
  }
};

// Two runs of the program that both took themselves for the first build the
// same index: the second waits for the first and then finds its index
// whole, whatever their order.
TEST(FullTextBuilder, TwoBuildsOfOneIndexTakeTurns) {
  TwoBuilds b;
  b.StartBoth();
  b.LetFirstGoOn();
  b.first.Wait();
  b.second.Wait();
  EXPECT_EQ(b.first.LastReport().outcome, FullTextBuildOutcome::Built);
  EXPECT_TRUE(b.first.LastReport().startedAfresh);
  const FullTextBuildReport second = b.second.LastReport();
  EXPECT_EQ(second.outcome, FullTextBuildOutcome::Built);
  EXPECT_FALSE(second.startedAfresh);
  EXPECT_EQ(second.pagesKept, static_cast<int>(b.f.pages.size()));
  EXPECT_EQ(b.f.Titles("vacuum"), (Titles{"Gauges", "Pumps", "Vacuum Basics"}));
}

// A build waiting for its turn stops at once when cancelled and leaves the
// other build's file alone.
TEST(FullTextBuilder, ABuildWaitingForItsTurnIsCancelledAtOnce) {
  TwoBuilds b;
  b.StartBoth();
  b.second.Cancel();
  EXPECT_EQ(b.second.LastReport().outcome, FullTextBuildOutcome::Cancelled);
  b.LetFirstGoOn();
  b.first.Wait();
  EXPECT_EQ(b.first.LastReport().outcome, FullTextBuildOutcome::Built);
  EXPECT_EQ(b.f.Titles("vacuum"), (Titles{"Gauges", "Pumps", "Vacuum Basics"}));
}

}  // namespace
}  // namespace zant
