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
// (LoadEngineNow). A program linked with the module (the tests, beside which
// it lies) finds it loaded already.
//
// While the load runs on its thread, no other thread can be made (see
// platform/ThreadLauncher.h): the launcher below holds the program's thread
// starts until it has ended.

#include <QObject>
#include <functional>
#include <string>

#include "platform/ThreadLauncher.h"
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
// object exists. Gives whether it began a load.
//
// The dynamic loader takes one library at a time, and no thread can be made
// while it relocates the engine's: what the window would wait for meanwhile
// is had first. The image format plugins, which its icons need, are loaded;
// and the global thread pool, over which Qt spreads the painting of large
// pictures, is given a few threads that it keeps, making no others, until
// the load has ended. Every other thread start goes through the launcher.
bool StartEngineLoad();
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

// The launcher of the program's threads: a start given while a load begun by
// StartEngineLoad is under way waits for it to end (WhenEngineLoaded), any
// other runs at once. On the thread of the application object only; the
// starts it still holds when it goes are dropped.
class EngineLoadLauncher final : public QObject, public ThreadLauncher {
 public:
  void Launch(std::function<void()> start) override;
};

// For tests: hook runs on the loading thread at the start of every load
// StartEngineLoad begins, so a test can hold a load open (an empty hook for
// none).
void SetEngineLoadHook(std::function<void()> hook);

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
