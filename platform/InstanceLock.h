#pragma once
// The single-instance test: an exclusive lock on a file in the data folder.
// The system releases it when the holding process ends, however it ends.

#include <string>

namespace zant {

enum class LockResult {
  Acquired,       // this process is the first instance
  HeldByAnother,  // another instance holds the lock
  Failed,         // the lock file could not be opened or locked (see FailureReason)
};

// What a start says on standard error when it cannot take the lock:
// "Could not lock the file "<path>": <reason>. Another start of ZANT Help
// will not see that this one is running."
std::string InstanceLockFailedMessage(const std::string& lockPath, const std::string& reason);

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
  // Why the last TryAcquire failed, in the system's words ("Is a
  // directory"); empty unless it gave Failed.
  const std::string& FailureReason() const { return failure_; }
  void Release();

 private:
  int fd_ = -1;
  std::string failure_;
};

}  // namespace zant
