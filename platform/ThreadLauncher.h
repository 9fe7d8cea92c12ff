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
// them start at once.

#include <functional>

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

}  // namespace zant
