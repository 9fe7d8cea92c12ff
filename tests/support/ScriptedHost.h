#pragma once
// A host for tests, and the splash window beside it: answers message boxes
// from a script, records what the core showed on both, returns from Delay at
// once and throws ProgramEnded instead of ending the process.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/SplashPort.h"

namespace zant::test {

struct ShownMessage {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

class ScriptedHost : public Host, public SplashPort {
 public:
  // Answers for the next message boxes, in order. With none left, a box gets
  // its default answer: OK for OK boxes, Yes for Yes/No, OK for OK/Cancel.
  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> inputs;

  std::vector<ShownMessage> messages;
  std::vector<std::string> splashMessages;  // every lblMessage text, in order
  std::vector<std::string> splashCaptions;
  std::vector<std::string> splashTops;
  int warningShown = 0;
  int repaints = 0;
  std::vector<std::string> splashLog;  // ShowSplash, HideSplash, "Animation " + path
  int delays = 0;
  int events = 0;
  std::deque<std::function<void()>> posted;  // calls waiting for the event loop
  std::uint64_t tick = 1000;

  MsgAnswer MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) override {
    messages.push_back({text, buttons, icon, title});
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    switch (buttons) {
      case MsgButtons::YesNo:
        return MsgAnswer::Yes;
      default:
        return MsgAnswer::Ok;
    }
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&) override {
    if (inputs.empty()) return std::nullopt;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
  }
  // Processing events runs the calls posted before, as an event loop does.
  void DoEvents() override {
    ++events;
    RunPosted();
  }
  void Post(std::function<void()> call) override { posted.push_back(std::move(call)); }
  // The event loop's next turn: the calls posted so far, in order (and those
  // they post in turn).
  void RunPosted() {
    while (!posted.empty()) {
      std::function<void()> call = std::move(posted.front());
      posted.pop_front();
      call();
    }
  }
  std::uint64_t TickCount() override { return tick; }
  void Delay(int) override { ++delays; }
  void ShowSplash() override { splashLog.push_back("ShowSplash"); }
  void HideSplash() override { splashLog.push_back("HideSplash"); }
  void SplashNavigateAnimation(const std::string& path) override {
    splashLog.push_back("Animation " + path);
  }
  void SetSplashMessage(const std::string& text) override { splashMessages.push_back(text); }
  void SetSplashCaption(const std::string& text) override { splashCaptions.push_back(text); }
  void SetSplashTop(const std::string& text) override { splashTops.push_back(text); }
  void ShowSplashWarning() override { ++warningShown; }
  void RepaintSplash() override { ++repaints; }
  [[noreturn]] void EndProgram(int exitCode) override { throw ProgramEnded{exitCode}; }

  bool SplashCalled(const std::string& what) const {
    for (const auto& l : splashLog) {
      if (l == what) return true;
    }
    return false;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.text);
    return t;
  }
};

}  // namespace zant::test
