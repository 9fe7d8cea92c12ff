#pragma once
// The single-instance test: an exclusive lock on a file in the data folder.
// The system releases it when the holding process ends, however it ends.

#include <string>

namespace zant {

enum class LockResult {
  Acquired,       // this process is the first instance
  HeldByAnother,  // another instance holds the lock
  Failed,         // the lock file could not be opened
};

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;

  // Opens (creating it if needed) the lock file and tries to lock it without
  // waiting. The lock is not handed to programs this process starts.
  LockResult TryAcquire(const std::string& lockPath);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace zant
