#pragma once
// Loading the web engine module (EngineView.h) from the program's own folder.
//
// Loading it maps and relocates the engine's libraries and runs their
// initialisers: a tenth of a second or more of work that needs nothing of
// the windows. A start that uses software rendering begins it on a thread of
// its own once the application object exists (StartEngineLoad), so it runs
// on another processor while the window is built and painted; the first
// view waits for it to end (Engine). Where the windows use OpenGL the engine
// must set up its shared OpenGL context before the application object
// exists, so the module is loaded first thing on the main thread
// (LoadEngineNow). A program linked with the module (the tests) finds it
// loaded already.

#include <functional>
#include <string>

class QObject;

#include "platform/qt/EngineView.h"

namespace zant::qt {

// The module file's path: beside the program, in the folder of
// /proc/self/exe.
std::string EngineModulePath();

// Loads a module file and finds its entry; `failure` says why not.
struct EngineLoad {
  EngineEntry entry = nullptr;
  std::string failure;
};
EngineLoad LoadEngineModule(const std::string& path);

// Begins loading the module beside the program on a thread of its own;
// nothing when it was loaded or begun already. Call once the application
// object exists.
void StartEngineLoad();
// Loads the module beside the program now, on this thread; nothing when it
// was loaded or begun already (a load under way is waited for).
void LoadEngineNow();

// The module, loaded (waiting for a load under way, or loading it now when
// nothing began it) and entered, told how Qt Quick draws (DrawsInSoftware).
// On the thread of the application object only. Null when it could not be
// loaded: the first such call hands the reason to the failure handler.
EngineModule* Engine();

// What is done with the reason the module could not be loaded (a message
// that ends the program, say); by default it is written to standard error.
void SetEngineFailureHandler(std::function<void(const std::string& message)> handler);

// The message shown when the module could not be loaded for `reason`.
std::string EngineFailureMessage(const std::string& reason);

// Runs `then` once no load begun by StartEngineLoad is under way: at once
// when none is, else on this thread's event loop when it has ended (never
// when `context` has gone by then). On the thread of the application object
// only. A thread made while the engine's libraries load waits for the
// dynamic loader (the new thread's storage is set up under its lock), so
// work that starts threads and can wait a moment goes through here.
void WhenEngineLoaded(QObject* context, std::function<void()> then);

// Waits until a load begun by StartEngineLoad has ended, so the program does
// not end while the engine's initialisers run.
class EngineLoadWait {
 public:
  EngineLoadWait() = default;
  ~EngineLoadWait();
  EngineLoadWait(const EngineLoadWait&) = delete;
  EngineLoadWait& operator=(const EngineLoadWait&) = delete;
};

}  // namespace zant::qt
