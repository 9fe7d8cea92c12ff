/*
 * Keeps a file lock for as long as an InstanceLock owns the open descriptor; fd_ is -1 whenever
 * nothing is held. TryAcquire stores the descriptor only once the lock is granted and closes it
 * otherwise, and a move empties its source, so one object at a time releases it.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Host.h"

namespace zant {

InstanceLock::~InstanceLock() {
  Release();
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::string InstanceLockFailedMessage(const std::string& lockPath, const std::string& reason) {
  return "Could not lock the file \"" + lockPath + "\": " + reason + ". Another start of " +
         kProgramTitle + " will not see that this one is running.";
}

LockResult InstanceLock::TryAcquire(const std::string& lockPath) {
  // A lock already held is given up first, even if the new attempt then fails.
  Release();
  failure_.clear();
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    failure_ = std::strerror(errno);
    return LockResult::Failed;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return LockResult::HeldByAnother;
    failure_ = std::strerror(err);
    return LockResult::Failed;
  }
  fd_ = fd;
  return LockResult::Acquired;
}

void InstanceLock::Release() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace zant
