#include "platform/qt/EngineLoader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/qt/EngineSetup.h"

namespace zant::qt {

namespace {

// The one load of the process. Only the main thread reads or changes it; the
// loading thread writes `loaded` alone, and the main thread reads it only
// after joining that thread. It is never destroyed: a program that ends at
// once (std::_Exit) leaves no thread object to its static destructors.
struct LoaderState {
  std::thread thread;
  std::optional<EngineLoad> loaded;
  EngineModule* module = nullptr;
  bool entered = false;
  std::function<void(const std::string&)> onFailure;
  // What waits for the load under way to end (WhenEngineLoaded).
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

LoaderState& State() {
  static LoaderState* state = new LoaderState;
  return *state;
}

// The module of this process: linked in already, or the file beside the
// program.
EngineLoad LoadBesideProgram() {
  if (void* linked = dlsym(RTLD_DEFAULT, kEngineEntryName)) {
    return {reinterpret_cast<EngineEntry>(linked), {}};
  }
  return LoadEngineModule(EngineModulePath());
}

void JoinLoad(LoaderState& state) {
  if (state.thread.joinable()) state.thread.join();
}

// On the main thread, once the loading thread has ended its load.
void RunWaiting(LoaderState& state) {
  JoinLoad(state);
  auto waiting = std::exchange(state.waiting, {});
  for (auto& [context, then] : waiting) {
    if (context) then();
  }
}

}  // namespace

std::string EngineModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
  return (folder / kEngineModuleFile).string();
}

EngineLoad LoadEngineModule(const std::string& path) {
  // Every symbol is bound now, while loading, not later on the main thread.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* reason = dlerror();
    return {nullptr, reason ? reason : path + ": cannot be loaded"};
  }
  void* entry = dlsym(module, kEngineEntryName);
  if (!entry) {
    dlclose(module);
    return {nullptr,
            path + ": not the program's web engine module (it has no " + kEngineEntryName + ")"};
  }
  return {reinterpret_cast<EngineEntry>(entry), {}};
}

void StartEngineLoad() {
  LoaderState& state = State();
  if (state.loaded || state.thread.joinable()) return;
  try {
    state.thread = std::thread([&state] {
      state.loaded = LoadBesideProgram();
      // The application object outlives this thread (EngineLoadWait).
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [&state] { RunWaiting(state); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the first view loads it.
  }
}

void LoadEngineNow() {
  LoaderState& state = State();
  JoinLoad(state);
  if (!state.loaded) state.loaded = LoadBesideProgram();
}

EngineModule* Engine() {
  LoaderState& state = State();
  LoadEngineNow();
  if (!state.entered) {
    state.entered = true;
    std::string reason = state.loaded->failure;
    if (state.loaded->entry) {
      state.module = state.loaded->entry(kEngineInterfaceVersion, DrawsInSoftware());
      if (!state.module) {
        reason = std::string(kEngineModuleFile) + " belongs to another version of the program";
      }
    }
    if (!state.module) {
      const std::string message = EngineFailureMessage(reason);
      if (state.onFailure) {
        state.onFailure(message);
      } else {
        std::fprintf(stderr, "%s\n", message.c_str());
      }
    }
  }
  return state.module;
}

void WhenEngineLoaded(QObject* context, std::function<void()> then) {
  LoaderState& state = State();
  if (!state.thread.joinable()) {
    then();
    return;
  }
  state.waiting.emplace_back(context, std::move(then));
}

void SetEngineFailureHandler(std::function<void(const std::string& message)> handler) {
  State().onFailure = std::move(handler);
}

std::string EngineFailureMessage(const std::string& reason) {
  return "The web engine could not be loaded, so no page can be shown.\n\n" + reason;
}

EngineLoadWait::~EngineLoadWait() {
  JoinLoad(State());
}

}  // namespace zant::qt
