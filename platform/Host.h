#pragma once
// The services the core asks of the window system: message boxes, the input
// box, the event pump and calls posted to it, the clock, Delay and the end
// of the program. The
// windows themselves are reached through their ports. The Qt front end
// implements it; tests implement it with a scripted recorder.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zant {

enum class MsgButtons { Ok, YesNo, OkCancel };
enum class MsgIcon { None, Information, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The program's title, the caption of every message box.
inline constexpr const char* kProgramTitle = "ZANT Help";

// Thrown by hosts that must not end the process (tests); the real host exits.
struct ProgramEnded {
  int exitCode = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box; returns the button chosen.
  virtual MsgAnswer MessageBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                               MsgIcon icon = MsgIcon::None,
                               const std::string& title = kProgramTitle) = 0;
  // An input box; std::nullopt when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& prompt,
                                              const std::string& title) = 0;
  // Processes pending window events once (calls posted before among them).
  virtual void DoEvents() = 0;
  // Runs call from the event loop, after the events pending now; returns
  // first. For work that must not run inside the handler that asks for it.
  virtual void Post(std::function<void()> call) = 0;
  // Milliseconds since some fixed point.
  virtual std::uint64_t TickCount() = 0;
  // Waits count x 2000 ms while events go on being processed.
  virtual void Delay(int count) = 0;

  // Ends the program at once with the given exit status. Never returns.
  [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};

}  // namespace zant
