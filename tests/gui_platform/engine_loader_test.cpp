// Loading the web engine module: the module itself gives its entry; a file
// that is missing, is no shared library, or is a library of something else
// gives none and says why, without harm to the program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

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
  }
  // The module refuses a program of another interface version.
  const EngineLoad load = LoadEngineModule(module);
  ASSERT_NE(load.entry, nullptr);
  EXPECT_EQ(load.entry(zant::qt::kEngineInterfaceVersion + 1, true), nullptr);
}

}  // namespace
