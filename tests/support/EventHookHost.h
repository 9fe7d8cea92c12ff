#pragma once
// A scripted host that runs a hook whenever events are processed, the way a
// click on Cancel (or on a menu) is handled during a long command.

#include <functional>

#include "support/ScriptedHost.h"

namespace zant::test {

class EventHookHost : public ScriptedHost {
 public:
  std::function<void()> onEvents;
  void DoEvents() override {
    ScriptedHost::DoEvents();
    Pump();
    if (onEvents) onEvents();
  }

 protected:
  // What processing events does before the hook runs; nothing here.
  virtual void Pump() {}
};

}  // namespace zant::test
