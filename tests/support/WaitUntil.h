#pragma once
// Waiting in GUI tests without sleeping: the event loop runs until a
// condition holds.

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace zant::test {

inline constexpr int kLoadTimeoutMs = 30000;

// Runs the event loop until the condition holds (looked at whenever a short
// timer fires) or the time is up; gives the condition. The web engine needs
// a running event loop to load pages at its own pace.
template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = kLoadTimeoutMs) {
  if (condition()) return true;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (condition()) loop.quit();
  });
  look.start(5);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return condition();
}

}  // namespace zant::test
