// The options dialog on a small collection: rebuild under a new root name,
// the empty root name, "Default" while maximised, "Done" and the close box,
// and the hidden colour panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "app/BuildPipeline.h"
#include "app/RunState.h"
#include "gui_options/options_fixture.h"
#include "options/ui/ColourEditorFrame.h"

namespace zant {
namespace {

using test::ReadAll;

// The shared run with the start-up build and the dialog's children.
struct OptionsRun : test::OptionsRun {
  // The start-up build, then the dialog.
  void StartAndCreateDialog() {
    RunSplashStartup(state, host, host, port);
    CreateDialog();
  }
  // Looks through all descendants by object name and type, so the widgets of the hidden colour
  // panel are found too. A name that matches nothing fails the test with that name in the message.
  template <typename W>
  W* Child(const char* name) {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // The box is emptied first, or the keys would add to the name already there. With an empty text
  // no key is sent and the box just stays cleared.
  void TypeRootName(const QString& text) {
    QLineEdit* box = Child<QLineEdit>("txtRootName");
    box->clear();
    QTest::keyClicks(box, text);
  }
  // Reads the file afresh on each call, so a text kept from before an action can be compared with
  // the one after it.
  std::string Settings() const { return ReadAll(state.paths.SettingsFile); }
};

class OptionsDialogTest : public ::testing::Test, public OptionsRun {};

// Each pass makes its own run, since the first rebuild has already changed the tree, the settings
// and the saved file. That is why this is a plain TEST without the fixture.
TEST(OptionsDialog, RebuildUnderANewRootNameByButtonOrEnter) {
  for (bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "Enter" : "button");
    OptionsRun run;
    run.StartAndCreateDialog();
    ASSERT_EQ(run.port.tree.Node(1).text, "ZANT Help Content");
    run.dialog->Open();
    EXPECT_TRUE(run.port.Called("Disable"));
    // A colour edited on the hidden panel: the rebuild puts the defaults back.
    run.Child<QSlider>("sldRedColor")->setValue(-10);
    // Sliders hold a colour negated, so -10 is stored as 10. It lands in BackRed because the panel
    // starts on the background. Without this check, the BACKRED=255 below could pass with no
    // colour ever changed.
    ASSERT_EQ(run.state.options.colours.BackRed, 10);

    run.TypeRootName(QStringLiteral("My Help"));
    if (byEnter) {
      QTest::keyClick(run.Child<QLineEdit>("txtRootName"), Qt::Key_Return);
    } else {
      QTest::mouseClick(run.Child<QPushButton>("cmdRebuild"), Qt::LeftButton);
    }
    // The click has returned before the rebuild begins.
    EXPECT_TRUE(run.dialog->isVisible());
    EXPECT_EQ(run.port.tree.Node(1).text, "ZANT Help Content");
    // The host holds posted work until this call. The rebuild happens in here, and it also hides
    // the dialog.
    run.host.RunPosted();

    EXPECT_EQ(run.port.tree.Node(1).text, "My Help");
    EXPECT_EQ(run.state.settings.RootName, "My Help");
    const std::string saved = run.Settings();
    // The line breaks on both sides make this match a whole line, not a part of a longer name or
    // value.
    EXPECT_NE(saved.find("\r\nNAVROOTNAME=My Help\r\n"), std::string::npos);
    for (const char* line : {"FONTRED=0", "FONTGREEN=0", "FONTBLUE=0", "BACKRED=255",
                             "BACKGREEN=255", "BACKBLUE=255"}) {
      EXPECT_NE(saved.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
    }
    EXPECT_EQ(run.state.window.width, 14580);
    EXPECT_EQ(run.state.window.height, 10020);
    EXPECT_EQ(run.host.splashTops.back(), "Rebuilding ZANT Help Navigation");
    EXPECT_TRUE(run.host.messages.empty());
    EXPECT_FALSE(run.dialog->isVisible());

    // Opened again, it shows the new name and the default colours.
    run.dialog->Open();
    EXPECT_EQ(run.Child<QLineEdit>("txtRootName")->text(), QStringLiteral("My Help"));
    // The background's red is back at 255, which the slider shows as -255.
    EXPECT_EQ(run.Child<QSlider>("sldRedColor")->value(), -255);
    run.dialog->Done();
  }
}

TEST_F(OptionsDialogTest, EmptyRootNameOnlyShowsItsMessage) {
  StartAndCreateDialog();
  const std::string before = Settings();
  // Drops the calls made during start-up, so the log checked below holds only what the dialog
  // causes.
  port.log.clear();
  dialog->Open();
  TypeRootName(QString());
  QTest::mouseClick(Child<QPushButton>("cmdRebuild"), Qt::LeftButton);
  host.RunPosted();
  // Enter has to refuse the empty name just as the button does. Posted work is run after each try,
  // so a rebuild waiting in the queue would show up in the checks.
  QTest::keyClick(Child<QLineEdit>("txtRootName"), Qt::Key_Return);
  host.RunPosted();

  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{kEmptyRootNameMessage, kEmptyRootNameMessage}));
  EXPECT_EQ(port.log, (std::vector<std::string>{"Disable"}));  // only the opening
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Settings(), before);
  EXPECT_EQ(port.tree.Node(1).text, "ZANT Help Content");
}

TEST_F(OptionsDialogTest, DefaultWhileMaximisedLeavesANormalWindowOfDefaultSize) {
  CreateDialog();
  // The run's state and the port each keep their own record of the maximised window, so both are
  // set here and both are checked afterwards.
  state.window.state = WindowState::Maximized;
  port.maximized = true;
  dialog->Open();
  QTest::mouseClick(Child<QPushButton>("cmdDefault"), Qt::LeftButton);

  EXPECT_TRUE(port.Called("SetNormal"));
  EXPECT_FALSE(port.maximized);
  EXPECT_EQ(state.window.state, WindowState::Normal);
  EXPECT_EQ(state.window.width, 14580);
  EXPECT_EQ(state.window.height, 10020);
  EXPECT_EQ(port.log.back(), "Disable");  // the dialog is still open
  const std::string saved = Settings();
  // Entries that end in "=" are checked for presence only. The others also fix how the value
  // begins, with no line end asked for.
  for (const char* line : {"WIDTH=14580", "HEIGHT=10020", "TOP=", "LEFT=", "SPLIT=4215",
                           "RIGHT=9495", "SCALEH=", "SCALEW=", "LEFTSIDE=4215", "WINSTATE=NOR"}) {
    EXPECT_NE(saved.find(std::string("\r\n") + line), std::string::npos) << line;
  }
  EXPECT_EQ(saved.find("WINSTATE=MAX"), std::string::npos);
}

TEST_F(OptionsDialogTest, DoneKeepsTheTypedRootNameAndTheCloseBoxDropsIt) {
  state.settings.RootName = "Stored Root";
  CreateDialog();
  dialog->Open();
  EXPECT_EQ(Child<QLineEdit>("txtRootName")->text(), QStringLiteral("Stored Root"));
  TypeRootName(QStringLiteral("Typed Root"));
  // The field follows the typing at once, before any button is pressed.
  EXPECT_EQ(state.options.RootNameField, "Typed Root");  // what a save writes

  port.log.clear();
  QTest::mouseClick(Child<QPushButton>("cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  // Done hands the main window back: it is enabled first, since a disabled window cannot take the
  // focus.
  EXPECT_EQ(port.log, (std::vector<std::string>{"Enable", "Focus"}));
  dialog->Open();
  EXPECT_EQ(Child<QLineEdit>("txtRootName")->text(), QStringLiteral("Typed Root"));

  port.log.clear();
  dialog->close();
  EXPECT_EQ(port.log, (std::vector<std::string>{"Enable", "Focus"}));
  // The close box returns to the name in the settings, not to the one shown at opening: the box
  // opened with "Typed Root", yet the field is "Stored Root" again.
  EXPECT_EQ(state.options.RootNameField, "Stored Root");
  dialog->Open();
  EXPECT_EQ(Child<QLineEdit>("txtRootName")->text(), QStringLiteral("Stored Root"));
}

TEST_F(OptionsDialogTest, HiddenColourPanelWorks) {
  state.options.colours.FontBlue = 0x40;
  CreateDialog();
  ColourEditorFrame& panel = dialog->ColourEditor();
  dialog->Open();
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(Child<QPushButton>("cmdApply")->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>("optBack")->isChecked());

  QSlider* red = Child<QSlider>("sldRedColor");
  QSlider* green = Child<QSlider>("sldGreenColor");
  EXPECT_EQ(red->minimum(), -255);
  EXPECT_EQ(red->maximum(), 0);
  red->setValue(red->minimum());      // top end
  green->setValue(green->maximum());  // bottom end
  EXPECT_EQ(Child<QLabel>("lblRedColor")->text(), QStringLiteral("255"));
  EXPECT_EQ(Child<QLabel>("lblGreenColor")->text(), QStringLiteral("0"));
  // Red is 255 and green 0 from the moves above, while blue was not touched and is still 255,
  // hence FF, 00, FF.
  EXPECT_EQ(Child<QLineEdit>("txtTest")->text(), QStringLiteral("#FF00FF"));
  EXPECT_EQ(state.options.colours.BackGreen, 0);

  Child<QRadioButton>("optFont")->click();
  EXPECT_FALSE(Child<QRadioButton>("optBack")->isChecked());
  // Choosing the font loads its colours into the same sliders: a blue of 0x40, or 64, puts the
  // slider at -64.
  EXPECT_EQ(Child<QSlider>("sldBlueColor")->value(), -0x40);
  EXPECT_EQ(Child<QLineEdit>("txtTest")->text(), QStringLiteral("#000040"));
  Child<QRadioButton>("optBack")->click();
  EXPECT_EQ(Child<QLineEdit>("txtTest")->text(), QStringLiteral("#FF00FF"));
  // Switching moves the shared sliders, and those moves must not write one colour into the other.
  // The font keeps its 0x40 and the background its 255.
  EXPECT_EQ(state.options.colours.FontBlue, 0x40);
  EXPECT_EQ(state.options.colours.BackRed, 255);
}

}  // namespace
}  // namespace zant
