/*
 * Keeps builds apart with a non-blocking flock on a descriptor of the index file's folder, so the
 * lock does not depend on the index file existing. Take and TryTake both drop a lock already held,
 * then open the folder and try; Take repeats the try until it succeeds, fails, times out or is
 * cancelled. On success the descriptor moves into fd_, which Release unlocks and closes.
 */
#include "fulltext/IndexBuildLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace zant {
namespace {

// How often a waiting build looks whether the other one has ended.
constexpr std::chrono::milliseconds kPollEvery{50};

int OpenFolderOf(const std::string& dbPath) {
  std::string folder = std::filesystem::path(dbPath).parent_path().string();
  // A bare file name has an empty parent path, which open would refuse, so the current folder
  // stands in.
  if (folder.empty()) folder = ".";
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// 0 when locked, else the errno of the attempt.
int TryLock(int fd) {
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

}  // namespace

BuildTurn IndexBuildLock::Take(const std::string& dbPath, const std::stop_token& cancel,
                               std::chrono::milliseconds wait) {
  Release();
  const int fd = OpenFolderOf(dbPath);
  if (fd < 0) return BuildTurn::Unusable;
  const auto until = std::chrono::steady_clock::now() + wait;
  // Waits on the stop token, so a cancel ends the wait at once.
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock hold(mutex);
  for (;;) {
    const int err = TryLock(fd);
    if (err == 0) {
      fd_ = fd;
      return BuildTurn::Taken;
    }
    if (err != EWOULDBLOCK) {
      ::close(fd);
      return BuildTurn::Unusable;
    }
    const auto now = std::chrono::steady_clock::now();
    // Checked after the try, so even a zero wait makes one attempt.
    if (now >= until) {
      ::close(fd);
      return BuildTurn::TimedOut;
    }
    const std::chrono::steady_clock::duration step =
        std::min<std::chrono::steady_clock::duration>(kPollEvery, until - now);
    // The predicate is constantly false, so only the step's end or a stop request ends this wait.
    wake.wait_for(hold, cancel, step, [] { return false; });
    if (cancel.stop_requested()) {
      ::close(fd);
      return BuildTurn::Cancelled;
    }
  }
}

bool IndexBuildLock::TryTake(const std::string& dbPath) {
  Release();
  const int fd = OpenFolderOf(dbPath);
  if (fd < 0) return false;
  if (TryLock(fd) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void IndexBuildLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace zant
