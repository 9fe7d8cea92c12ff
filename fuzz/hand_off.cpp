// The hand-off file a second start leaves for the running one. Input: the
// file's bytes. The page handed over is the file's first line, whole.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/HandOff.h"
#include "app/RunState.h"
#include "platform/FileSystem.h"
#include "viewer/NullViewerPorts.h"

namespace {

// The viewer keeping the page it showed, with the main window.
class RecordingPort : public zant::NullViewerPort, public zant::NullMainWindowPort {
 public:
  std::string shown;
  void ViewerNavigate(const std::string& address) override { shown = address; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  fuzz::PointAtScratch(state);
  const std::string bytes = fuzz::Text(data, size);
  fuzz::WriteFile(state.paths.HandOffFile, bytes);

  const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
  const auto page = ReadHandOff(state.paths.HandOffFile);
  FUZZ_CHECK(page.has_value() == !firstLine.empty());
  if (page) FUZZ_CHECK(*page == firstLine);

  RecordingPort port;
  HandOffTaken taken;
  const bool received = ReceiveHandOff(state.paths.HandOffFile, taken, port, port);
  FUZZ_CHECK(received == page.has_value());
  FUZZ_CHECK(port.shown == firstLine);
  // A page shown is a hand-off done: its file is gone.
  FUZZ_CHECK(FileExists(state.paths.HandOffFile) == !received);
  return 0;
}
