#pragma once
// Where the program's threads are started. A thread made while the web
// engine's libraries are being loaded waits until they are: a new thread's
// storage is set up under the dynamic loader's lock, which the load holds
// while it relocates them. The thread that makes it waits with it, and with
// the user-interface thread the window. So no part of the program makes a
// thread of its own accord: it hands the start to the launcher it was given,
// which runs it at once or holds it until no load is under way. The Qt front
// end's launcher holds starts while the engine module loads
// (platform/qt/EngineLoader.h); programs and tests that load nothing beside
// them start at once. A start the launcher holds can be called off by its
// owner (HeldStart).

#include <functional>
#include <memory>

namespace zant {

class ThreadLauncher {
 public:
  virtual ~ThreadLauncher() = default;

  // Runs start, which makes a thread, on the calling thread: at once, or,
  // while a load is under way, from that thread's event loop once it has
  // ended. A start still held when the launcher goes is dropped.
  virtual void Launch(std::function<void()> start) = 0;
};

// Runs every start at once.
class LaunchAtOnce final : public ThreadLauncher {
 public:
  void Launch(std::function<void()> start) override { start(); }
};

// One start of its owner handed to a launcher, which the owner can call off
// while the launcher holds it: Drop, a later Launch or the end of this
// object leaves it undone when the launcher lets it go. Used on the thread
// the launcher runs its starts on.
class HeldStart {
 public:
  HeldStart() = default;
  HeldStart(const HeldStart&) = delete;
  HeldStart& operator=(const HeldStart&) = delete;

  // Hands start to the launcher, calling off the one held before.
  void Launch(ThreadLauncher& launcher, std::function<void()> start) {
    ticket_ = std::make_shared<int>(0);
    launcher.Launch([this, ticket = std::weak_ptr<int>(ticket_), start = std::move(start)] {
      if (ticket.expired()) return;
      ticket_.reset();
      start();
    });
  }
  // The launcher still holds the start.
  bool Held() const { return ticket_ != nullptr; }
  void Drop() { ticket_.reset(); }

 private:
  std::shared_ptr<int> ticket_;  // alive while the start is held
};

}  // namespace zant
