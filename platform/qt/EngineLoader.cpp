#include "platform/qt/EngineLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLibrary>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QVariantAnimation>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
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
  // Run on the loading thread first (SetEngineLoadHook).
  std::function<void()> loadHook;
  // The global thread pool's own settings while a load holds them.
  int poolMaxThreads = 0;
  int poolExpiry = 0;
};

LoaderState& State() {
  static LoaderState* state = new LoaderState;
  return *state;
}

// The module beside the program (a program linked with it gets the one it
// has loaded).
EngineLoad LoadBesideProgram() {
  return LoadEngineModule(EngineModulePath());
}

// QLibrary tells a failed load as "Cannot load library <file>: (<reason>)";
// the reason is told as the dynamic loader gives it.
std::string LoaderReason(const QLibrary& library) {
  const QString error = library.errorString();
  const QString before =
      QStringLiteral("Cannot load library ") + library.fileName() + QStringLiteral(": (");
  if (!error.startsWith(before) || !error.endsWith(u')')) return error.toLocal8Bit().toStdString();
  return error.mid(before.size(), error.size() - before.size() - 1).toLocal8Bit().toStdString();
}

// Qt's painting spreads a large picture (an icon of 128 pixels, say) over
// the threads of the global thread pool, which makes them as it needs them.
// While the load runs it may make none (ThreadLauncher.h): so it is given
// this many threads before the load begins, keeps them, and makes no more
// until the load has ended.
constexpr int kPoolThreadsDuringLoad = 4;
// How long the window waits for those threads to begin. A pool that cannot
// make a thread loses its task without a word; the load then goes on with
// the threads the pool has.
constexpr auto kPoolThreadsWait = std::chrono::seconds(2);

void HoldPoolThreads(LoaderState& state) {
  QThreadPool* pool = QThreadPool::globalInstance();
  state.poolMaxThreads = pool->maxThreadCount();
  state.poolExpiry = pool->expiryTimeout();
  const int keep = std::clamp(state.poolMaxThreads, 1, kPoolThreadsDuringLoad);
  pool->setExpiryTimeout(-1);
  // Each task waits until all have begun, so each has a thread of its own,
  // or until the window has stopped waiting for them.
  struct Start {
    std::mutex mutex;
    std::condition_variable changed;
    int begun = 0;
    bool over = false;
  };
  const auto start = std::make_shared<Start>();
  for (int i = 0; i < keep; ++i) {
    pool->start([start, keep] {
      std::unique_lock lock(start->mutex);
      ++start->begun;
      start->changed.notify_all();
      start->changed.wait(lock, [&] { return start->begun >= keep || start->over; });
    });
  }
  {
    std::unique_lock lock(start->mutex);
    start->changed.wait_for(lock, kPoolThreadsWait, [&] { return start->begun >= keep; });
    start->over = true;
  }
  start->changed.notify_all();
  pool->setMaxThreadCount(keep);
}

// The first animation of a thread sets up its animation timers, whose
// thread-local records are registered with the dynamic loader, under its
// lock. The window's layout animates when it is shown, so they are set up
// before the load.
void SetUpAnimationTimers() {
  QVariantAnimation animation;
  animation.setDuration(1);
  animation.start();
  animation.stop();
}

void ReleasePoolThreads(const LoaderState& state) {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(state.poolMaxThreads);
  pool->setExpiryTimeout(state.poolExpiry);
}

void JoinLoad(LoaderState& state) {
  if (!state.thread.joinable()) return;
  state.thread.join();
  ReleasePoolThreads(state);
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
  // For a file that is not there QLibrary tries other names beside it
  // (lib..., ....so) and tells of the last; it is told as the loader tells
  // it.
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) {
    if (!missing) missing = std::make_error_code(std::errc::no_such_file_or_directory);
    return {nullptr, path + ": cannot open shared object file: " + missing.message()};
  }
  QLibrary module(QFile::decodeName(QByteArray::fromStdString(path)));
  // Every symbol is bound now, while loading, not later on the main thread.
  module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!module.load()) return {nullptr, LoaderReason(module)};
  const auto entry = reinterpret_cast<EngineEntry>(module.resolve(kEngineEntryName));
  if (!entry) {
    module.unload();
    return {nullptr,
            path + ": not the program's web engine module (it has no " + kEngineEntryName + ")"};
  }
  return {entry, {}};
}

bool StartEngineLoad() {
  LoaderState& state = State();
  if (state.loaded || state.thread.joinable()) return false;
  // What the window needs of the dynamic loader and of new threads while
  // the load runs is had first: the image format plugins, which its icons
  // need, and the threads its painting uses.
  static_cast<void>(QImageReader::supportedImageFormats());
  SetUpAnimationTimers();
  HoldPoolThreads(state);
  try {
    state.thread = std::thread([&state, hook = state.loadHook] {
      if (hook) hook();
      state.loaded = LoadBesideProgram();
      // The application object outlives this thread (EngineLoadWait).
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [&state] { RunWaiting(state); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the first view loads it.
    ReleasePoolThreads(state);
    return false;
  }
  return true;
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

void EngineLoadLauncher::Launch(std::function<void()> start) {
  WhenEngineLoaded(this, std::move(start));
}

void SetEngineLoadHook(std::function<void()> hook) {
  State().loadHook = std::move(hook);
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
