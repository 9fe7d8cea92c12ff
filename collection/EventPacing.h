#pragma once
// Keeps long build loops responsive without paying for an event pass on
// every single step: Step() hands control to the window system once every
// few steps, Now() at once.

#include "platform/Host.h"

namespace zant {

class EventPacer {
 public:
  explicit EventPacer(Host& host, int every = 32) : host_(host), every_(every) {}

  void Step() {
    if (++count_ >= every_) Now();
  }
  void Now() {
    count_ = 0;
    host_.DoEvents();
  }

 private:
  Host& host_;
  int every_;
  int count_ = 0;
};

}  // namespace zant
