#pragma once
// A thread launcher that holds every start until the test lets it go, as
// the window's launcher does while the web engine loads: the thread is made
// only then, on the test's thread.

#include <functional>
#include <utility>
#include <vector>

#include "platform/ThreadLauncher.h"

namespace zant::test {

class HoldingLauncher : public ThreadLauncher {
 public:
  void Launch(std::function<void()> start) override { held.push_back(std::move(start)); }
  // Runs the starts held, in the order given.
  void LetGo() {
    for (auto& start : std::exchange(held, {})) start();
  }
  std::vector<std::function<void()>> held;
};

}  // namespace zant::test
