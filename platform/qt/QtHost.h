#pragma once
// The window system's side of the host: message boxes, the input box, the
// event pump and the calls posted to it, the clock, Delay and the end of the
// program.
//
// Without a screen (no display was given, so the program runs on the
// offscreen platform) nothing may wait for a person: every message box's text
// goes to standard error and the box takes its default answer (OK, or Yes),
// and the input box answers OK with an empty text.
//
// A box with a Cancel button (OK/Cancel) takes Escape and its close box as
// Cancel, an OK box as OK. A Yes/No question has neither: only Yes or No
// answers it, so a second Escape meant for another window cannot decide it.

#include <string>

#include "platform/Host.h"

namespace zant::qt {

// Writes "title: text" and a line end to standard error at once.
void ReportOnStderr(const std::string& title, const std::string& text);

class QtHost : public Host {
 public:
  // Without a screen when the application runs on the offscreen or minimal
  // platform.
  QtHost();
  explicit QtHost(bool withoutScreen) : withoutScreen_(withoutScreen) {}

  bool WithoutScreen() const { return withoutScreen_; }

  MsgAnswer MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title) override;
  void DoEvents() override;
  void Post(std::function<void()> call) override;
  std::uint64_t TickCount() override;
  void Delay(int count) override;

  // Flushes the output streams and ends the process at once; windows are not
  // asked to close.
  [[noreturn]] void EndProgram(int exitCode) override;

  // The answer a box takes when nobody can answer it.
  static MsgAnswer DefaultAnswer(MsgButtons buttons);

 private:
  bool withoutScreen_;
};

}  // namespace zant::qt
