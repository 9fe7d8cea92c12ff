// Loading the web engine module: the module itself gives its entry; a file
// that is missing, is no shared library, or is a library of something else
// gives none and says why (the dynamic loader's own words, where it is the
// one that refuses), without harm to the program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QObject>
#include <QThread>
#include <QtTest/QtTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/EngineLoader.h"
#include "support/TempDir.h"

namespace {

using zant::qt::EngineLoad;
using zant::qt::LoadEngineModule;
using zant::test::TempDir;

// The file a loaded symbol comes from.
std::string FileOf(const void* symbol) {
  Dl_info info{};
  return dladdr(symbol, &info) != 0 && info.dli_fname ? info.dli_fname : "";
}

// What the dynamic loader says when it refuses the file.
std::string LoaderRefusal(const std::string& path) {
  if (void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    dlclose(loaded);
    return "";
  }
  return dlerror();
}

TEST(EngineLoader, LoadsTheModuleAndRefusesAnythingElse) {
  const TempDir dir;
  // The suite is linked with the module, so its file is at hand.
  const std::string module = FileOf(dlsym(RTLD_DEFAULT, zant::qt::kEngineEntryName));
  ASSERT_NE(module, "");
  // A library of something else: Qt's own.
  const std::string qtCore = FileOf(dlsym(RTLD_DEFAULT, "qVersion"));
  ASSERT_NE(qtCore, "");
  struct Case {
    std::string path;
    bool loads;
    std::string reason;  // the start of the failure's text
  };
  const Case cases[] = {
      {module, true, ""},
      {dir / "none.so", false, dir / "none.so: cannot open shared object file"},
      {dir.Write("empty.so", ""), false, dir / "empty.so: "},
      {dir.Write("text.so", "not a module\n"), false, dir / "text.so: "},
      {qtCore, false, qtCore + ": not the program's web engine module"},
  };
  for (const Case& c : cases) {
    const EngineLoad load = LoadEngineModule(c.path);
    EXPECT_EQ(load.entry != nullptr, c.loads) << c.path;
    EXPECT_EQ(load.failure.rfind(c.reason, 0), 0u) << c.path << ": " << load.failure;
    EXPECT_EQ(load.failure.empty(), c.loads) << c.path;
    const std::string refusal = LoaderRefusal(c.path);
    if (!refusal.empty()) {
      EXPECT_EQ(load.failure, refusal) << c.path;
    }
  }
  // The module refuses a program of another interface version.
  const EngineLoad load = LoadEngineModule(module);
  ASSERT_NE(load.entry, nullptr);
  EXPECT_EQ(load.entry(zant::qt::kEngineInterfaceVersion + 1, true), nullptr);
}

// Work that waits for the engine's load runs on the main thread once the
// load has ended, in the order it was given, and never for a context that
// went meanwhile; with no load under way it runs at once.
TEST(EngineLoader, WorkWaitingForTheLoadRunsOnceItHasEnded) {
  std::vector<std::string> ran;
  const auto record = [&ran](const std::string& name) {
    return [&ran, name] {
      EXPECT_EQ(QThread::currentThread(), qApp->thread()) << name;
      ran.push_back(name);
    };
  };
  QObject kept;
  auto gone = std::make_unique<QObject>();
  zant::qt::StartEngineLoad();
  zant::qt::WhenEngineLoaded(&kept, record("first"));
  zant::qt::WhenEngineLoaded(gone.get(), record("gone"));
  zant::qt::WhenEngineLoaded(&kept, record("second"));
  gone.reset();
  EXPECT_TRUE(ran.empty());  // never inside the call, while a load is under way
  QTRY_COMPARE(ran.size(), std::size_t{2});
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_NE(zant::qt::Engine(), nullptr);

  zant::qt::WhenEngineLoaded(&kept, record("after"));
  EXPECT_EQ(ran.back(), "after");
}

}  // namespace
