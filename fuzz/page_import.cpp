// The manual builder's page import on a fuzzed page. Input: the page's
// bytes. The manual gains the page, or nothing at all when the import
// fails; the builder window is enabled again either way. The quote-aware
// splitter and the folder address get the same bytes on their own.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "collection/TextHelpers.h"
#include "manual/NullManualPort.h"
#include "manual/PageImport.h"
#include "support/ScriptedHost.h"

namespace {

class BuilderPort : public zant::NullManualPort {
 public:
  bool enabled = true;
  void SetBuilderEnabled(bool e) override { enabled = e; }
};

void CheckSplit(const std::string& text) {
  std::array<std::string, 8> slots;
  const std::size_t size = text.size() % (slots.size() + 1);
  const char delimiter = text.empty() ? ' ' : text[0];
  const int used = zant::SplitQuoted(text, std::span(slots.data(), size), delimiter);
  FUZZ_CHECK(used == zant::kSplitEmpty || used == zant::kSplitOverflow ||
             (used >= 1 && used <= static_cast<int>(size)));
}

void CheckFolderAddress(const std::string& text) {
  const std::string url = zant::FolderFileUrl(text);
  FUZZ_CHECK(zant::StartsWith(url, "file://") && zant::EndsWith(url, "/"));
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    FUZZ_CHECK(c != '"' && c != '#' && c != '?' && u >= 0x20 && u != 0x7F);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  BuilderPort port;
  fuzz::PointAtScratch(state);
  const std::string bytes = fuzz::Text(data, size);
  const std::string page = state.HelpRoot + "/010 Page.htm";
  fuzz::WriteFile(page, bytes);

  const std::string before = "<p>before</p>\r\n";
  state.manual.ManualText = before;
  const ImportStatus status = ImportPage(state.manual, state.parts, host, port, page);
  FUZZ_CHECK(port.enabled);
  FUZZ_CHECK(StartsWith(state.manual.ManualText, before));
  if (status != ImportStatus::Ok) FUZZ_CHECK(state.manual.ManualText == before);
  // Nothing blank is emitted, and every emitted text ends its line.
  const std::string added = state.manual.ManualText.substr(before.size());
  FUZZ_CHECK(added.empty() || EndsWith(added, "\r\n"));
  FUZZ_CHECK(added.find("\r\n\r\n") == std::string::npos && !StartsWith(added, "\r\n"));

  CheckSplit(bytes);
  CheckFolderAddress(bytes);
  std::string folder;
  PageFolder(state.parts, bytes, folder);
  return 0;
}
