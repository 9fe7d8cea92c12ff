#pragma once
// The turn of one build of a full-text index: an exclusive lock on the
// folder that holds the index file, so that two builds of one index (two
// runs of the program that both took themselves for the first, say) never
// check, delete or write the file at the same time. Every build holds it
// from its first look at the file to its commit; a search that finds the
// file damaged deletes it only while it can hold the lock. The system
// releases the lock when the holding process ends, however it ends.

#include <chrono>
#include <stop_token>
#include <string>

namespace zant {

// How long a build waits for another build of the same index to end.
inline constexpr std::chrono::seconds kIndexBuildLockWait{120};

enum class BuildTurn {
  Taken,      // this build's turn: the lock is held
  Cancelled,  // the stop token asked to stop while waiting
  TimedOut,   // another build held the lock for the whole wait
  Unusable    // the folder cannot be locked (missing, say): no turn to wait for
};

class IndexBuildLock {
 public:
  IndexBuildLock() = default;
  ~IndexBuildLock() { Release(); }
  IndexBuildLock(const IndexBuildLock&) = delete;
  IndexBuildLock& operator=(const IndexBuildLock&) = delete;

  // Takes the lock of the index file's folder, waiting up to `wait` for
  // another holder to let go; a stop request ends the wait at once.
  BuildTurn Take(const std::string& dbPath, const std::stop_token& cancel,
                 std::chrono::milliseconds wait = kIndexBuildLockWait);
  // Takes the lock only when no one holds it now.
  bool TryTake(const std::string& dbPath);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace zant
