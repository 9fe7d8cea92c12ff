#pragma once
// What the fuzz targets share: a scratch folder of the process's own, files
// written into it, the input cut into parts, a contents tree that checks how
// it is built, and a check that stops the run with a message.
//
// The scratch folder lies below $TMPDIR (fuzz/run.sh gives each run one of
// its own) and is removed when the process ends normally; every target
// writes the same few names into it again for each input, so the disk never
// grows while a target runs.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunState.h"
#include "platform/TreeSink.h"
#include "state/DataFiles.h"
#include "support/TempDir.h"

// Stops the run when a rule the code promises does not hold; libFuzzer keeps
// the input that did it.
#define FUZZ_CHECK(cond)                                                            \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

namespace zant::fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The process's scratch folder, made on first use.
inline const std::string& Scratch() {
  static const test::TempDir dir;
  return dir.path();
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An empty folder below the scratch folder, emptied again on every call.
inline std::string FreshFolder(const std::string& name) {
  const std::string path = Scratch() + "/" + name;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path, ec);
  return path;
}

// The process's run state, as new for each input. Copying a new state over
// the one in use reuses its tables' storage: making a fresh state every time
// costs more than most targets (its node and bookmark tables alone are a few
// hundred KB, mapped and zeroed anew under the sanitizers). The copy is no
// code under test, so the fuzzer does not follow its coverage either.
__attribute__((no_sanitize("coverage"))) inline RunState& FreshState() {
  static const RunState pristine;
  static RunState state;
  state = pristine;
  return state;
}

// A run state whose data files lie in the scratch folder's "data" folder and
// whose help root is its "prog/ZANT Docs" (neither is emptied here).
inline void PointAtScratch(RunState& state) {
  state.program.folder = Scratch() + "/prog";
  state.HelpRoot = state.program.folder + "/" + kHelpRootName;
  std::error_code ec;
  std::filesystem::create_directories(state.HelpRoot, ec);
  std::filesystem::create_directories(Scratch() + "/data", ec);
  FormDataFilePaths(state.paths, Scratch() + "/data");
}

// The text cut at every NUL byte (a NUL never stands in the files the targets
// fuzz, so seeds stay readable); at most `most` parts, the last one keeping
// the rest.
inline std::vector<std::string> Parts(const std::string& text, std::size_t most) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() + 1 < most) {
    const std::size_t nul = text.find('\0', start);
    if (nul == std::string::npos) break;
    parts.push_back(text.substr(start, nul - start));
    start = nul + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A path taken from fuzzed text that stays below `root`: every ".." is
// broken up, and the path is put below the root.
inline std::string BelowRoot(const std::string& root, std::string path) {
  for (std::size_t at = path.find(".."); at != std::string::npos; at = path.find("..", at))
    path[at] = '_';
  if (path.empty() || path[0] != '/') path.insert(0, "/");
  return root + path;
}

// A tree control that checks that every node hangs below the root or below
// a node that exists, and that only the first one is a root.
class CheckingTree : public TreeSink {
 public:
  int count = 0;
  void Clear() override { count = 0; }
  int Add(int parent, const std::string&, const std::string&, int) override {
    FUZZ_CHECK(parent >= 0 && parent <= count);
    FUZZ_CHECK((parent == 0) == (count == 0));
    return ++count;
  }
  int Count() const override { return count; }
};

}  // namespace zant::fuzz
