// The whole build on a small help tree made from the input: the scan, the
// content list, the directory pages, the search index, the navigation list
// and the tree load, as a first start runs them, then a second start that
// finds everything built. Input: entries cut at NUL bytes, each a path below
// the help root on its first line ("100 Setup/010 Axes.htm"; a path ending
// in "/" makes a folder) and the page's text after it. The program file's
// name, and with it the product, follows the input's length. A fault that
// stops the build ends the run through the host, as it ends the program.
// The tree is made anew for every input, in the scratch folder only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/BuildPipeline.h"
#include "app/NullWindowPorts.h"
#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "collection/TextHelpers.h"
#include "support/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostEntries = 48;
constexpr std::size_t kMostDepth = 20;

// A built collection's tree has no nameless node: the scan leaves out every
// page whose name, or a folder name above it, would come back without a title.
class NamedNodesTree : public zant::fuzz::CheckingTree {
 public:
  int Add(int parent, const std::string& key, const std::string& text, int image) override {
    FUZZ_CHECK(!text.empty());
    return CheckingTree::Add(parent, key, text, image);
  }
};

// The main window's ports, doing nothing but for the viewer's contents tree,
// which checks what the tree loader adds.
struct LoadPort {
  NamedNodesTree namedTree;
  zant::fuzz::CheckingTree& tree = namedTree;
  zant::NullMainWindowPort window;
  zant::NullViewerPort viewer{&namedTree};
  zant::NullSearchPort search;
  zant::NullBookmarkPort bookmarks;
  zant::NullOptionsDialogPort options;
  operator zant::WindowPorts() { return {window, viewer, search, bookmarks, options}; }
};

// The path's parts with empty, "." and ".." parts left out, at most
// kMostDepth of them.
std::vector<std::string> CleanParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size() && parts.size() < kMostDepth) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    if (!part.empty() && part != "." && part != "..") parts.push_back(std::move(part));
    start = slash + 1;
  }
  return parts;
}

void MakeTree(const std::string& root, const std::string& input) {
  for (const std::string& entry : zant::fuzz::Parts(input, kMostEntries)) {
    const std::size_t end = entry.find('\n');
    const std::string path = entry.substr(0, end);
    const std::string text = end == std::string::npos ? std::string() : entry.substr(end + 1);
    const std::vector<std::string> parts = CleanParts(path);
    if (parts.empty()) continue;
    fs::path full = root;
    for (const std::string& part : parts) full /= part;
    std::error_code ec;
    if (path.back() == '/') {
      fs::create_directories(full, ec);
      continue;
    }
    fs::create_directories(full.parent_path(), ec);
    if (!fs::is_directory(full, ec)) zant::fuzz::WriteFile(full.string(), text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  fuzz::FreshFolder("prog");
  fuzz::FreshFolder("data");
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  LoadPort port;
  fuzz::PointAtScratch(state);
  state.program.fileName = size % 2 ? "zanthelpfv" : "zanthelp";
  MakeTree(state.HelpRoot, fuzz::Text(data, size));

  try {
    RunMainWindowLoadSteps(state, host, host, port);
  } catch (const ProgramEnded&) {
    return 0;  // a build fault: the program would have ended here
  }
  FUZZ_CHECK(port.tree.count == state.tree.nodeCount);
  FUZZ_CHECK(StartsWith(state.settings.MainPage, state.HelpRoot + "/"));

  // The program saves its settings as it ends; the next start reuses what
  // was built and shows the same tree.
  FUZZ_CHECK(SaveSettings({state.settings, state.window, state.options}, state.paths.SettingsFile));
  const std::string programName = state.program.fileName;
  RunState& next = fuzz::FreshState();
  test::ScriptedHost nextHost;
  LoadPort nextPort;
  fuzz::PointAtScratch(next);
  next.program.fileName = programName;
  try {
    RunMainWindowLoadSteps(next, nextHost, nextHost, nextPort);
  } catch (const ProgramEnded&) {
    return 0;
  }
  FUZZ_CHECK(nextPort.tree.count == port.tree.count);
  return 0;
}
