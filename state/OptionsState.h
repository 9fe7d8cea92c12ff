#pragma once
// The options dialog's state that outlives its window: the page colours and
// the text of the root-name field.

#include <cstdint>
#include <string>

namespace zant {

struct PageColours {
  std::int16_t FontRed = 0;
  std::int16_t FontGreen = 0;
  std::int16_t FontBlue = 0;
  std::int16_t BackRed = 255;
  std::int16_t BackGreen = 255;
  std::int16_t BackBlue = 255;
};

struct OptionsState {
  PageColours colours;
  std::string RootNameField;  // txtRootName
};

}  // namespace zant
