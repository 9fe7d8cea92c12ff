#pragma once
// The options dialog's colour panel: three sliders that edit either the font
// colour or the background colour of the help pages, with the components in
// decimal and hex, the web hex colour and a sample. The panel keeps what its
// controls show; the Qt dialog mirrors it onto its widgets.

#include <cstdint>
#include <string>

#include "state/OptionsState.h"

namespace zant {

// The sliders run from -255 (top end) to 0 (bottom end); a component is the
// negated slider value.
inline constexpr int kColourSliderMin = -255;
inline constexpr int kColourSliderMax = 0;

enum class ColourComponent { Red, Green, Blue };

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PageColourPanel {
  // Which colour the sliders edit; exactly one is true.
  bool bFont = false;
  bool bBack = true;
  // The colour currently on the sliders.
  std::int16_t RedColor = 0;
  std::int16_t GreenColor = 0;
  std::int16_t BlueColor = 0;
  std::string HexRed = "00";
  std::string HexGreen = "00";
  std::string HexBlue = "00";
  // Slider positions (sldRedColor, sldGreenColor, sldBlueColor).
  int sldRedColor = 0;
  int sldGreenColor = 0;
  int sldBlueColor = 0;
  // Value labels above the sliders (lblRedColor, lblGreenColor, lblBlueColor).
  std::string lblRedColor = "0";
  std::string lblGreenColor = "0";
  std::string lblBlueColor = "0";
  // lblSampleArea: its text colour and its background.
  Rgb sampleFore{0, 0, 0};
  Rgb sampleBack{255, 255, 255};
  // txtTest: the web hex colour of the colour on the sliders.
  std::string txtTest;
  // The two option buttons.
  bool optFont = false;
  bool optBack = true;
};

// A component 0..255 as upper-case hex with at least two digits ("0A", "FF").
// Values outside 0..255 are limited to that range first.
std::string HexComponent(int component);

// "#" + HexRed + HexGreen + HexBlue.
std::string WebHexColour(const PageColourPanel& panel);

// A slider value limited to -255..0.
int ClampSliderValue(int value);
// The component a slider value gives (the slider value limited, then negated).
std::int16_t ComponentFromSlider(int sliderValue);
// The slider value that shows a component (the component limited to 0..255).
int SliderForComponent(int component);

// The panel's load steps: background edited; the font colour goes to the
// sample's text, the background colour to the sample's background and onto
// the sliders; txtTest shows the background's web hex colour. Stored values
// outside 0..255 are limited to that range.
void LoadColourPanel(PageColourPanel& panel, PageColours& colours);

// One slider moved: its component, value label and hex text follow, and so
// do the sample and the stored colour being edited, and txtTest.
void ChangeColourSlider(PageColourPanel& panel, PageColours& colours, ColourComponent which,
                        int sliderValue);

// "Edit Font Color" and "Edit Background Color": the chosen stored colour
// goes back onto the sliders; the other colour stays as it was.
void EditFontColour(PageColourPanel& panel, PageColours& colours);
void EditBackColour(PageColourPanel& panel, PageColours& colours);

}  // namespace zant
