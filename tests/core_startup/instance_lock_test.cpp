#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/InstanceLock.h"
#include "support/TempDir.h"

namespace zant {
namespace {

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  test::TempDir tmp;
  const std::string path = tmp / "~ZANTHelp.lock";
  InstanceLock first;
  InstanceLock second;
  EXPECT_EQ(first.TryAcquire(path), LockResult::Acquired);
  EXPECT_TRUE(first.Held());
  EXPECT_EQ(second.TryAcquire(path), LockResult::HeldByAnother);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_EQ(second.TryAcquire(path), LockResult::Acquired);
}

TEST(InstanceLock, UnopenableLockFileFailsAndSaysWhy) {
  test::TempDir tmp;
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : std::vector<Case>{
           {tmp / "missing-folder/lock", "No such file or directory"},
           {tmp.MakeDir("a-folder"), "Is a directory"},
       }) {
    InstanceLock lock;
    EXPECT_EQ(lock.TryAcquire(c.path), LockResult::Failed) << c.path;
    EXPECT_FALSE(lock.Held()) << c.path;
    EXPECT_EQ(lock.FailureReason(), c.reason) << c.path;
    // A later attempt that works forgets the failure.
    EXPECT_EQ(lock.TryAcquire(tmp / "lock"), LockResult::Acquired);
    EXPECT_EQ(lock.FailureReason(), "");
  }
}

// A child process takes the lock and waits; the parent is refused while the
// child lives and gets the lock once the child has ended.
TEST(InstanceLock, LockOfAnEndedProcessIsReleased) {
  test::TempDir tmp;
  const std::string path = tmp / "~ZANTHelp.lock";
  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    close(release[1]);
    InstanceLock lock;
    char result = lock.TryAcquire(path) == LockResult::Acquired ? 'A' : 'F';
    if (write(ready[1], &result, 1) != 1) _exit(2);
    char c;
    (void)!read(release[0], &c, 1);  // returns when the parent closes its end
    _exit(0);                        // no unlock: the system releases the lock
  }
  close(ready[1]);
  close(release[0]);
  char result = 0;
  ASSERT_EQ(read(ready[0], &result, 1), 1);
  EXPECT_EQ(result, 'A');
  InstanceLock mine;
  EXPECT_EQ(mine.TryAcquire(path), LockResult::HeldByAnother);
  close(release[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(mine.TryAcquire(path), LockResult::Acquired);
  close(ready[0]);
}

}  // namespace
}  // namespace zant
