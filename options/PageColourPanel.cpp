/*
 * Keeps the font and background colours of the pages in step with the values on three sliders.
 * ChangeColourSlider is the common path: it sets one component, then copies the whole current
 * colour into the sample and into the stored colour that bFont or bBack selects. Loading and
 * switching put a stored colour on the panel first and then replay it through that path, so the
 * flags must be right before the sliders follow.
 */
#include "options/PageColourPanel.h"

#include <algorithm>

namespace zant {

namespace {

constexpr int kComponentMax = 255;

int ClampComponent(int component) {
  return std::clamp(component, 0, kComponentMax);
}

Rgb CurrentColour(const PageColourPanel& panel) {
  return {panel.RedColor, panel.GreenColor, panel.BlueColor};
}

// Fills only the current components and their hex texts. Slider positions, value labels, the
// sample and the stored colours wait for SlidersFollowCurrent.
void PutOnCurrent(PageColourPanel& panel, int red, int green, int blue) {
  panel.RedColor = static_cast<std::int16_t>(ClampComponent(red));
  panel.GreenColor = static_cast<std::int16_t>(ClampComponent(green));
  panel.BlueColor = static_cast<std::int16_t>(ClampComponent(blue));
  panel.HexRed = HexComponent(panel.RedColor);
  panel.HexGreen = HexComponent(panel.GreenColor);
  panel.HexBlue = HexComponent(panel.BlueColor);
}

// Sets the three sliders to the colour on the panel, each as if the user had
// moved it, so labels, hex texts, sample and txtTest follow.
void SlidersFollowCurrent(PageColourPanel& panel, PageColours& colours) {
  // All three components must be on the panel already. Each call below stores the whole colour, so
  // the red call would otherwise write the previous green and blue into the stored colour.
  const Rgb current = CurrentColour(panel);
  ChangeColourSlider(panel, colours, ColourComponent::Red, SliderForComponent(current.red));
  ChangeColourSlider(panel, colours, ColourComponent::Green, SliderForComponent(current.green));
  ChangeColourSlider(panel, colours, ColourComponent::Blue, SliderForComponent(current.blue));
}

}  // namespace

std::string HexComponent(int component) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const int value = ClampComponent(component);
  std::string text;
  // 200 gives 200 / 16 = 12 and 200 % 16 = 8, so "C8". The limit above keeps both indexes within
  // 0..15.
  text += kDigits[value / 16];
  text += kDigits[value % 16];
  return text;
}

std::string WebHexColour(const PageColourPanel& panel) {
  return "#" + panel.HexRed + panel.HexGreen + panel.HexBlue;
}

int ClampSliderValue(int value) {
  return std::clamp(value, kColourSliderMin, kColourSliderMax);
}

std::int16_t ComponentFromSlider(int sliderValue) {
  // -200 gives 200; -300 is limited to -255 first and gives 255.
  return static_cast<std::int16_t>(-ClampSliderValue(sliderValue));
}

int SliderForComponent(int component) {
  return -ClampComponent(component);
}

void LoadColourPanel(PageColourPanel& panel, PageColours& colours) {
  panel.bBack = true;
  panel.bFont = false;
  // The font colour is on the panel only long enough to be limited and copied to the sample's
  // text. As bFont is false, the stored font colour is not rewritten during the load.
  PutOnCurrent(panel, colours.FontRed, colours.FontGreen, colours.FontBlue);
  panel.sampleFore = CurrentColour(panel);
  PutOnCurrent(panel, colours.BackRed, colours.BackGreen, colours.BackBlue);
  panel.sampleBack = CurrentColour(panel);
  // With bBack set, this also writes the limited background back: a stored 300 becomes 255.
  SlidersFollowCurrent(panel, colours);
  panel.optBack = true;
  panel.optFont = false;
  panel.txtTest = WebHexColour(panel);
}

void ChangeColourSlider(PageColourPanel& panel, PageColours& colours, ColourComponent which,
                        int sliderValue) {
  const int slider = ClampSliderValue(sliderValue);
  const std::int16_t component = ComponentFromSlider(slider);
  const std::string label = std::to_string(component);
  switch (which) {
    case ColourComponent::Red:
      panel.sldRedColor = slider;
      panel.RedColor = component;
      panel.lblRedColor = label;
      panel.HexRed = HexComponent(component);
      break;
    case ColourComponent::Green:
      panel.sldGreenColor = slider;
      panel.GreenColor = component;
      panel.lblGreenColor = label;
      panel.HexGreen = HexComponent(component);
      break;
    case ColourComponent::Blue:
      panel.sldBlueColor = slider;
      panel.BlueColor = component;
      panel.lblBlueColor = label;
      panel.HexBlue = HexComponent(component);
      break;
  }
  if (panel.bFont) {
    panel.sampleFore = CurrentColour(panel);
    colours.FontRed = panel.RedColor;
    colours.FontGreen = panel.GreenColor;
    colours.FontBlue = panel.BlueColor;
  }
  if (panel.bBack) {
    panel.sampleBack = CurrentColour(panel);
    colours.BackRed = panel.RedColor;
    colours.BackGreen = panel.GreenColor;
    colours.BackBlue = panel.BlueColor;
  }
  panel.txtTest = WebHexColour(panel);
}

void EditFontColour(PageColourPanel& panel, PageColours& colours) {
  panel.optFont = true;
  panel.optBack = false;
  // The flags change before the sliders follow. With the old ones still set, the font colour would
  // be written over the stored background.
  panel.bFont = true;
  panel.bBack = false;
  PutOnCurrent(panel, colours.FontRed, colours.FontGreen, colours.FontBlue);
  SlidersFollowCurrent(panel, colours);
}

void EditBackColour(PageColourPanel& panel, PageColours& colours) {
  panel.optBack = true;
  panel.optFont = false;
  panel.bBack = true;
  panel.bFont = false;
  PutOnCurrent(panel, colours.BackRed, colours.BackGreen, colours.BackBlue);
  SlidersFollowCurrent(panel, colours);
}

}  // namespace zant
