// The settings file reader. Input: the file's bytes.
//
// Besides running clean, what was read must survive a save: applying the
// saved text to the state it came from changes nothing that a second save
// would show (every number is written so that it reads back the same).

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "support/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  fuzz::PointAtScratch(state);
  fuzz::WriteFile(state.paths.SettingsFile, fuzz::Text(data, size));
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);

  const std::string saved =
      SavedSettingsText({state.settings, state.window, state.options}, "then");
  // A main page written with the start switch is cleaned once on every save.
  if (!StartsWith(state.settings.MainPage, "-f")) {
    ApplySettingLines({state.settings, state.window, state.options}, host, SplitLines(saved));
    FUZZ_CHECK(SavedSettingsText({state.settings, state.window, state.options}, "then") == saved);
  }

  const std::string text = fuzz::Text(data, size);
  if (auto number = ParseSettingNumber(text)) {
    FUZZ_CHECK(ParseSettingNumber(FormatSettingNumber(*number)) == number);
  }
  if (auto whole = ParseSettingInt(text)) {
    FUZZ_CHECK(ParseSettingInt(std::to_string(*whole)) == whole);
  }
  return 0;
}
