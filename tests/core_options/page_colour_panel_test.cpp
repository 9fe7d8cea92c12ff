/*
 * Tests the colour panel, where three sliders edit either the font or the background colour of the
 * pages. A slider holds the negated component, so its minimum of -255 means 255 and its maximum of
 * 0 means none. Each change has to reach the slider, the label, the hex text, the sample and the
 * stored colours together, and the panel must be loaded before it is changed or switched.
 */
#include <gtest/gtest.h>

#include "options/PageColourPanel.h"

namespace zant {
namespace {

// For 171 the digits are 10 and 11, as 10 * 16 + 11 = 171, which gives "AB". Values outside 0 to
// 255 are limited first, so -4 gives "00" and 300 gives "FF".
TEST(PageColourPanel, HexComponentIsUpperCaseWithTwoDigits) {
  const struct {
    int value;
    const char* hex;
  } cases[] = {{0, "00"},   {10, "0A"},  {15, "0F"}, {16, "10"},
               {171, "AB"}, {255, "FF"}, {-4, "00"}, {300, "FF"}};
  for (const auto& c : cases) EXPECT_EQ(HexComponent(c.value), c.hex) << c.value;
}

TEST(PageColourPanel, LoadPutsTheBackgroundOnTheSliders) {
  PageColours colours;
  colours.FontRed = 10;
  colours.FontGreen = 11;
  colours.FontBlue = 12;
  colours.BackRed = 200;
  colours.BackGreen = 100;
  colours.BackBlue = 0;
  PageColourPanel panel;
  LoadColourPanel(panel, colours);

  EXPECT_TRUE(panel.bBack);
  EXPECT_FALSE(panel.bFont);
  EXPECT_TRUE(panel.optBack);
  EXPECT_FALSE(panel.optFont);
  EXPECT_EQ(panel.sldRedColor, -200);
  EXPECT_EQ(panel.sldGreenColor, -100);
  EXPECT_EQ(panel.sldBlueColor, 0);
  EXPECT_EQ(panel.lblRedColor, "200");
  EXPECT_EQ(panel.lblGreenColor, "100");
  EXPECT_EQ(panel.lblBlueColor, "0");
  // 200 is C8, 100 is 64 and 0 is 00 in hex.
  EXPECT_EQ(panel.txtTest, "#C86400");
  // The sample shows both colours at once, although the sliders carry only the background.
  EXPECT_EQ(panel.sampleFore, (Rgb{10, 11, 12}));
  EXPECT_EQ(panel.sampleBack, (Rgb{200, 100, 0}));
  EXPECT_EQ(colours.FontRed, 10);
  EXPECT_EQ(colours.BackRed, 200);
}

TEST(PageColourPanel, SliderEndsGiveFullAndNoComponent) {
  PageColours colours;
  PageColourPanel panel;
  LoadColourPanel(panel, colours);

  ChangeColourSlider(panel, colours, ColourComponent::Green, kColourSliderMin);  // top end
  EXPECT_EQ(panel.GreenColor, 255);
  EXPECT_EQ(panel.HexGreen, "FF");
  EXPECT_EQ(panel.lblGreenColor, "255");

  ChangeColourSlider(panel, colours, ColourComponent::Red, kColourSliderMax);  // bottom end
  EXPECT_EQ(panel.RedColor, 0);
  EXPECT_EQ(panel.HexRed, "00");
  EXPECT_EQ(panel.lblRedColor, "0");

  // Blue was never moved, so the FF at the end is the default background's own blue.
  EXPECT_EQ(panel.txtTest, "#00FFFF");
  EXPECT_EQ(colours.BackRed, 0);
  EXPECT_EQ(colours.BackGreen, 255);
  EXPECT_EQ(panel.sampleBack, (Rgb{0, 255, 255}));
  EXPECT_EQ(colours.FontRed, 0);  // the font colour is not being edited
}

TEST(PageColourPanel, SliderValuesBeyondTheRangeAreLimited) {
  PageColours colours;
  PageColourPanel panel;
  LoadColourPanel(panel, colours);
  ChangeColourSlider(panel, colours, ColourComponent::Blue, -400);
  // The slider position itself is pulled back into the range, not only the component derived from
  // it.
  EXPECT_EQ(panel.sldBlueColor, -255);
  EXPECT_EQ(panel.BlueColor, 255);
  ChangeColourSlider(panel, colours, ColourComponent::Blue, 30);
  EXPECT_EQ(panel.sldBlueColor, 0);
  EXPECT_EQ(panel.BlueColor, 0);
  EXPECT_EQ(colours.BackBlue, 0);
}

TEST(PageColourPanel, StoredColoursOutsideTheRangeAreLimitedOnLoad) {
  PageColours colours;
  colours.BackRed = 999;
  colours.BackGreen = -5;
  colours.FontBlue = 256;
  PageColourPanel panel;
  LoadColourPanel(panel, colours);
  EXPECT_EQ(panel.sldRedColor, -255);
  EXPECT_EQ(panel.sldGreenColor, 0);
  // Loading also corrects the stored values, so 999 and -5 do not live on behind a panel that
  // shows 255 and 0.
  EXPECT_EQ(colours.BackRed, 255);
  EXPECT_EQ(colours.BackGreen, 0);
  // The font colour is limited as well, though the background is on the sliders.
  EXPECT_EQ(panel.sampleFore.blue, 255);
  EXPECT_EQ(panel.txtTest, "#FF00FF");
}

TEST(PageColourPanel, SwitchingBetweenFontAndBackgroundKeepsBothColours) {
  PageColours colours;
  PageColourPanel panel;
  LoadColourPanel(panel, colours);

  // Background edited to 0x102030.
  ChangeColourSlider(panel, colours, ColourComponent::Red, -0x10);
  ChangeColourSlider(panel, colours, ColourComponent::Green, -0x20);
  ChangeColourSlider(panel, colours, ColourComponent::Blue, -0x30);

  // Switching puts the other colour on the sliders and must not write the old slider positions
  // into it, or the black font would become 0x102030.
  EditFontColour(panel, colours);
  EXPECT_TRUE(panel.bFont);
  EXPECT_FALSE(panel.bBack);
  EXPECT_TRUE(panel.optFont);
  EXPECT_FALSE(panel.optBack);
  EXPECT_EQ(panel.sldRedColor, 0);  // the font colour is black
  EXPECT_EQ(panel.txtTest, "#000000");
  EXPECT_EQ(panel.lblBlueColor, "0");

  // Font edited to 0xFFEE00.
  ChangeColourSlider(panel, colours, ColourComponent::Red, -255);
  ChangeColourSlider(panel, colours, ColourComponent::Green, -0xEE);
  EXPECT_EQ(panel.sampleFore, (Rgb{255, 0xEE, 0}));

  EditBackColour(panel, colours);
  EXPECT_EQ(panel.sldRedColor, -0x10);
  EXPECT_EQ(panel.sldGreenColor, -0x20);
  EXPECT_EQ(panel.sldBlueColor, -0x30);
  // Labels are decimal while the text field is hex: 0x20 is 32.
  EXPECT_EQ(panel.lblGreenColor, "32");
  EXPECT_EQ(panel.txtTest, "#102030");

  // A second switch shows that the font edits were stored too; blue was not moved and stays 0.
  EditFontColour(panel, colours);
  EXPECT_EQ(panel.txtTest, "#FFEE00");

  EXPECT_EQ(colours.FontRed, 255);
  EXPECT_EQ(colours.FontGreen, 0xEE);
  EXPECT_EQ(colours.FontBlue, 0);
  EXPECT_EQ(colours.BackRed, 0x10);
  EXPECT_EQ(colours.BackGreen, 0x20);
  EXPECT_EQ(colours.BackBlue, 0x30);
  EXPECT_EQ(panel.sampleFore, (Rgb{255, 0xEE, 0}));
  EXPECT_EQ(panel.sampleBack, (Rgb{0x10, 0x20, 0x30}));
}

}  // namespace
}  // namespace zant
