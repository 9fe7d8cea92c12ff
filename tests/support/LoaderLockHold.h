#pragma once
// Holding the dynamic loader's lock the way a long library load holds it,
// for tests of what the program does meanwhile. Hold() (run on a thread of
// its own, the engine loader's say) loads the library of LoaderLockHold.cpp,
// which keeps the lock until LetGo(). Meanwhile no thread can be made in the
// process, and whoever tries waits. A guard made with the object lets the
// load go on by itself after a generous limit, so a test that waits for the
// lock fails (GuardLetGo) instead of hanging.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "support/LoaderLockHoldFds.h"

namespace zant::test {

class LoaderLockHold {
 public:
  // library: the path of the holding library (the build names it).
  explicit LoaderLockHold(std::string library) : library_(std::move(library)) {
    int signal[2];
    int release[2];
    usable_ = !Open(kLoaderHoldSignalFd) && !Open(kLoaderHoldReleaseFd) && ::pipe(signal) == 0;
    if (!usable_) return;
    if (::pipe(release) != 0) {
      ::close(signal[0]);
      ::close(signal[1]);
      usable_ = false;
      return;
    }
    signalRead_ = signal[0];
    releaseWrite_ = release[1];
    ::dup2(signal[1], kLoaderHoldSignalFd);
    ::dup2(release[0], kLoaderHoldReleaseFd);
    ::close(signal[1]);
    ::close(release[0]);
    // Made now: once the lock is held no thread can be made.
    guard_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (!letGo_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
        guardLetGo_ = true;
        Release();
      }
    });
  }

  ~LoaderLockHold() {
    LetGo();
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    letGo_.notify_all();
    if (guard_.joinable()) guard_.join();
    for (int fd : {signalRead_, releaseWrite_, kLoaderHoldSignalFd, kLoaderHoldReleaseFd}) {
      if (usable_ && fd >= 0) ::close(fd);
    }
  }

  LoaderLockHold(const LoaderLockHold&) = delete;
  LoaderLockHold& operator=(const LoaderLockHold&) = delete;

  // False when the descriptors it needs are taken or no pipe could be made.
  bool Usable() const { return usable_; }

  // Loads the library, holding the lock until LetGo(); then says it is done.
  void Hold() {
    void* library = ::dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    static_cast<void>(library);  // stays loaded: its one function is resolved
    const char done = 'd';
    static_cast<void>(::write(kLoaderHoldSignalFd, &done, 1));
  }

  // Waits until Hold() holds the lock (true), or has loaded the library
  // without holding it, where this machine's system calls are not known
  // to the library (false).
  bool WaitUntilHeld() const {
    char byte = 0;
    return ::read(signalRead_, &byte, 1) == 1 && byte == 'h';
  }

  // Lets the load go on.
  void LetGo() {
    std::lock_guard lock(mutex_);
    Release();
  }

  // Whether the guard had to let the load go: something waited for the lock.
  bool GuardLetGo() const {
    std::lock_guard lock(mutex_);
    return guardLetGo_;
  }

 private:
  static bool Open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

  // Under mutex_.
  void Release() {
    if (releaseWrite_ < 0) return;
    ::close(releaseWrite_);
    releaseWrite_ = -1;
  }

  std::string library_;
  bool usable_ = false;
  int signalRead_ = -1;
  int releaseWrite_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable letGo_;
  bool done_ = false;
  bool guardLetGo_ = false;
  std::thread guard_;
};

}  // namespace zant::test
