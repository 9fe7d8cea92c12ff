// The builder window's commands: opening, Save, Print Manual, Clear,
// closing, and the hidden HTML and RTF commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core_manual/ManualFixture.h"
#include "manual/ManualAssembly.h"
#include "manual/ManualCommands.h"
#include "platform/WriteFailure.h"
#include "support/SmallMount.h"

namespace zant {
namespace {

using test::ManualTree;
using test::ReadAll;

// Tests compare this text as a whole string, so it has to match the program's wording to the last
// character, including the lack of a closing question mark.
const char* const kCloseQuestion =
    "You have not saved changes to your current manual, would you like to save before you exit";

// The class declares only helpers; state, host, port, dir and the page indexes such as kA1 come
// from ManualTree. Host and port record what the commands do, and the tests set their replies in
// advance through fields such as host.answers and port.saveAnswer.
class ManualCommandsTest : public ::testing::Test, public ManualTree {
 protected:
  // Opening the builder here means each test body starts with one opening already recorded: one
  // page shown, and one false each for Print and the RTF command. Tests that compare a whole
  // record rely on that. AMissingRtfFolderIsReported, for instance, expects rtfEnabled to be
  // {false}, which is this entry alone.
  void SetUp() override {
    LoadManualBuilder(state.manual, state.tree, state.program.folder, state.settings.RootName,
                      state.paths.NavListFile, host, port);
  }
  // Goes through the real add command, so ManualText, the working file, the tree marks and the
  // status all change as they would in the window. Tests assert the result first, because later
  // checks mean nothing if the page was not added.
  AddResult Add(int index) {
    return AddSelectionToManual(
        {state.manual, state.tree, state.parts, state.paths.WorkingManualFile}, host, port, index);
  }
  // Gives texts only; tests that care about the icon read host.messages directly.
  std::vector<std::string> Messages() const { return host.MessageTexts(); }
  // The save location a fresh manual starts with. It is also what must still be there after a
  // cancelled or failed first save.
  std::string Untitled() const { return dir.path() + "/Untitled Manual.html"; }
};

TEST_F(ManualCommandsTest, OpeningStartsAnEmptyUnsavedManual) {
  EXPECT_EQ(state.manual.SaveLocation, Untitled());
  EXPECT_EQ(port.caption, "Build Manual For Print");
  EXPECT_EQ(port.LastStatus(1), "Unsaved");
  EXPECT_EQ(port.LastStatus(2), Untitled());
  ASSERT_EQ(port.navigated.size(), 1u);
  const std::string& welcome = port.navigated[0];
  // 44 is the length of the expected literal; change both together, or the comparison fails on
  // length alone.
  EXPECT_EQ(welcome.substr(0, 44), "about:<p> Welcome to the ZANT Print Menu.<p>");
  EXPECT_NE(welcome.find("'Document Mangement' menu"), std::string::npos);
  EXPECT_EQ(welcome.substr(welcome.size() - 4), "<p> ");
  // Comparing the whole vector proves that opening sets the state exactly once, not merely that it
  // ends up false.
  EXPECT_EQ(port.printEnabled, std::vector<bool>{false});
  EXPECT_EQ(port.rtfEnabled, std::vector<bool>{false});
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ManualCommandsTest, OpeningLoadsTheBuilderTree) {
  state.settings.RootName = "My Help";
  const std::string root = dir / "ZANT Docs";
  // Each leading tab is one level down, and a page line holds its label, a comma and its path. The
  // five lines are expected to give three nodes: the root, Setup and Axes. The two 000 pages get
  // no node of their own.
  state.paths.NavListFile = dir.Write(
      "data/nav.znt", "My Help\r\n\tMy Help.htm," + root + "/000 My Help.htm\r\n\tSetup\r\n\t\t" +
                          "Setup.htm," + root + "/01 Setup/000 Setup.htm\r\n\t\tAxes.htm," + root +
                          "/01 Setup/01 Axes.htm\r\n");
  // The port only borrows this local through a pointer. It must be set before the second load,
  // which fills it, and not be used once the test body ends.
  test::RecordingTree tree;
  port.tree = &tree;
  LoadManualBuilder(state.manual, state.tree, state.program.folder, state.settings.RootName,
                    state.paths.NavListFile, host, port);
  EXPECT_EQ(tree.Count(), 3);
  EXPECT_EQ(port.rootExpands, 1);
  EXPECT_EQ(port.expandedImages, (std::vector<std::pair<int, int>>{{2, 2}}));
  // Node 3 is the last of the three, which shows that the full path after the comma reaches the
  // node.
  EXPECT_EQ(state.tree.At(3)->PagePath, root + "/01 Setup/01 Axes.htm");
}

TEST_F(ManualCommandsTest, SaveWritesTheManualAndALaterAdditionMakesItUnsaved) {
  ASSERT_EQ(Add(kA1), AddResult::Added);
  const std::string saved = dir / "out/manual.html";
  // Saving does not create folders; without this one the save would fail with "No such file or
  // directory".
  dir.MakeDir("out");
  port.saveAnswer = saved;
  EXPECT_TRUE(SaveManual(state.manual, host, port));
  EXPECT_EQ(port.saveFilters, std::vector<std::string>{"HTML (*.html)"});
  // The saved file is the manual's text between an opening and a closing HTML line.
  EXPECT_EQ(ReadAll(saved), "<HTML>\r\n<p>A1</p>\r\n</HTML>\r\n");
  EXPECT_TRUE(state.manual.ManualSaved);
  EXPECT_EQ(state.manual.SaveLocation, saved);
  EXPECT_EQ(port.LastStatus(1), "Saved");
  // The "Save Location: " prefix belongs to a completed save; right after opening the panel shows
  // the bare path.
  EXPECT_EQ(port.LastStatus(2), "Save Location: " + saved);

  ASSERT_EQ(Add(kP), AddResult::Added);
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(port.LastStatus(1), "Not Saved");
  // An addition does not touch the saved file; it keeps its A1 content until the next save.
  EXPECT_EQ(ReadAll(saved), "<HTML>\r\n<p>A1</p>\r\n</HTML>\r\n");
  // The working file follows every addition, but has no HTML lines around it and ends with one
  // extra line break.
  EXPECT_EQ(ReadAll(state.paths.WorkingManualFile), "<p>A1</p>\r\n<p>P</p>\r\n\r\n");

  // Drops whatever was recorded so far, so the final check sees only what closing shows.
  host.messages.clear();
  host.answers = {MsgAnswer::No};
  CloseManualBuilder(state.manual, state.tree, host, port);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCloseQuestion});
}

TEST_F(ManualCommandsTest, SavingAnEmptyManualAndCancellingTheDialog) {
  // An empty answer stands for a cancelled dialog. Location, flag and status must all stay as
  // opening left them.
  port.saveAnswer = "";
  EXPECT_FALSE(SaveManual(state.manual, host, port));
  EXPECT_EQ(state.manual.SaveLocation, Untitled());
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(port.LastStatus(1), "Unsaved");

  port.saveAnswer = dir / "empty.html";
  EXPECT_TRUE(SaveManual(state.manual, host, port));
  // An empty manual may be saved: the result is the two HTML lines with nothing between them.
  EXPECT_EQ(ReadAll(dir / "empty.html"), "<HTML>\r\n</HTML>\r\n");
}

// A name typed without an extension is saved as an HTML file of that name;
// a name with any extension is kept as typed.
TEST_F(ManualCommandsTest, ANameWithoutExtensionIsSavedAsHtml) {
  struct Case {
    const char* typed;
    const char* saved;
  };
  // Only a dot inside the last path component, and not at its start, marks an extension. So
  // "my.folder/manual" gains ".html" despite the dot in the folder name, and ".manual" becomes
  // ".manual.html".
  for (const Case& c :
       {Case{"manual", "manual.html"}, Case{"manual.html", "manual.html"},
        Case{"manual.htm", "manual.htm"}, Case{"notes.txt", "notes.txt"},
        Case{"my.folder/manual", "my.folder/manual.html"}, Case{".manual", ".manual.html"}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(WithHtmlExtension(std::string("/m/") + c.typed), std::string("/m/") + c.saved);
  }
  port.saveAnswer = dir / "Axes manual";
  ASSERT_TRUE(SaveManual(state.manual, host, port));
  EXPECT_EQ(ReadAll(dir / "Axes manual.html"), "<HTML>\r\n</HTML>\r\n");
  // The name as typed must not be left behind as a second file.
  EXPECT_FALSE(test::Exists(dir / "Axes manual"));
  EXPECT_EQ(state.manual.SaveLocation, dir / "Axes manual.html");
  EXPECT_EQ(port.LastStatus(2), "Save Location: " + (dir / "Axes manual.html"));
}

// The dialog asked about the name as typed; a file the added ".html" names
// is replaced only after a question of its own.
TEST_F(ManualCommandsTest, AFileOfTheNameWithTheAddedExtensionIsReplacedOnlyWhenAllowed) {
  ASSERT_EQ(Add(kA1), AddResult::Added);
  const std::string manual = "<HTML>\r\n<p>A1</p>\r\n</HTML>\r\n";
  // The question has to name the completed path, since that is the file at risk, not the name the
  // user typed.
  const std::string question =
      "\"" + (dir / "out/manual.html") + "\" already exists. Do you want to replace it?";
  struct Case {
    const char* typed;
    bool folderThere;  // "manual.html" is a folder, not a file
    MsgAnswer answer;
    bool asked, saved;
  };
  // Typing "manual" asks, and the answer decides. Typing "manual.html" saves despite the waiting
  // No, because nothing was added to the name and no question comes. With a folder in the way
  // there is no question and the save fails.
  for (const Case& c : {Case{"manual", false, MsgAnswer::No, true, false},
                        Case{"manual", false, MsgAnswer::Yes, true, true},
                        Case{"manual.html", false, MsgAnswer::No, false, true},
                        Case{"manual", true, MsgAnswer::Yes, false, false}}) {
    SCOPED_TRACE(std::string(c.typed) + (c.folderThere ? " (folder)" : ""));
    dir.MakeDir("out");
    // An earlier round leaves a file here, and remove_all would clear a folder as well, so each
    // case starts from its own setup.
    std::filesystem::remove_all(dir / "out/manual.html");
    if (c.folderThere) {
      dir.MakeDir("out/manual.html");
    } else {
      dir.Write("out/manual.html", "older");
    }
    // SetUp runs once for the whole loop, so a case that saved would otherwise pass its flag and
    // location on to the next one.
    state.manual.ManualSaved = false;
    state.manual.SaveLocation = Untitled();
    host.messages.clear();
    // Assigning replaces the list, so an answer left unused, as in the third case, cannot reach
    // the next round.
    host.answers = {c.answer};
    port.saveAnswer = dir / (std::string("out/") + c.typed);

    EXPECT_EQ(SaveManual(state.manual, host, port), c.saved);
    // Only a first message equal to the question counts as asked; a different message, such as a
    // report of a failed save, does not.
    EXPECT_EQ(!Messages().empty() && Messages().front() == question, c.asked);
    EXPECT_EQ(state.manual.ManualSaved, c.saved);
    EXPECT_EQ(state.manual.SaveLocation, c.saved ? dir / "out/manual.html" : Untitled());
    if (!c.folderThere) {
      EXPECT_EQ(ReadAll(dir / "out/manual.html"), c.saved ? manual : "older");
    }
    EXPECT_FALSE(test::Exists(dir / "out/manual"));
  }
}

TEST_F(ManualCommandsTest, AnUnwritableSavePathIsReportedAndChangesNothing) {
  ASSERT_EQ(Add(kA1), AddResult::Added);
  host.messages.clear();
  // The parent folder is never made, which gives the system error quoted in the message.
  const std::string bad = dir / "no such folder/manual.html";
  port.saveAnswer = bad;
  EXPECT_FALSE(SaveManual(state.manual, host, port));
  ASSERT_EQ(Messages(), std::vector<std::string>{
                            "The manual could not be saved to \"" + bad +
                            "\": No such file or directory. Check that the folder exists and "
                            "that you may write to it."});
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(state.manual.SaveLocation, Untitled());
  // "Not Saved" comes from the addition, in place of the "Unsaved" shown at opening; the failed
  // save must not turn it into "Saved".
  EXPECT_EQ(port.LastStatus(1), "Not Saved");
}

// A save to a full disk names the system's reason; the file saved there
// before stays as it was, and the manual stays unsaved.
TEST_F(ManualCommandsTest, ASaveToAFullDiskSaysSoAndKeepsTheOldFile) {
  test::SmallMount mount(64);
  // Where the small mount cannot be set up the test is skipped with the reason, not failed.
  if (!mount.Usable()) GTEST_SKIP() << mount.Why();
  const std::string path = mount / "manual.html";
  // The temporary stream closes at the end of this statement, so "older" is written out before
  // Fill takes the remaining space.
  std::ofstream(path, std::ios::binary) << "older";
  ASSERT_EQ(Add(kA1), AddResult::Added);
  mount.Fill();
  host.messages.clear();
  port.saveAnswer = path;
  EXPECT_FALSE(SaveManual(state.manual, host, port));
  EXPECT_EQ(Messages(), std::vector<std::string>{"The manual could not be saved to \"" + path +
                                                 "\": No space left on device. Check that the "
                                                 "folder exists and that you may write to it."});
  // This holds only if saving does not empty the old file before the new content is known to fit.
  EXPECT_EQ(ReadAll(path), "older");
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(port.LastStatus(1), "Not Saved");
}

TEST_F(ManualCommandsTest, PrintNeedsASavedManualWithContent) {
  PrintManual(state.manual, host, port);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Please save your manual before you print"});
  EXPECT_EQ(port.prints, 0);

  host.messages.clear();
  port.saveAnswer = dir / "m.html";
  ASSERT_TRUE(SaveManual(state.manual, host, port));
  // Being saved is not enough: with no content the command does nothing and shows no message, not
  // even the printing hint.
  PrintManual(state.manual, host, port);  // saved but empty
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(port.prints, 0);

  ASSERT_EQ(Add(kA1), AddResult::Added);
  // The addition made the manual unsaved again, so without this second save printing would stop at
  // the "Please save" message.
  ASSERT_TRUE(SaveManual(state.manual, host, port));
  host.messages.clear();
  port.printOutcome = {false, "No printer is available."};
  PrintManual(state.manual, host, port);
  // The hint comes before the print attempt and the failure reason after it, so the order matters.
  // The attempt is counted in port.prints even though it failed.
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "For better printing results, open your saved HTML file in Word, or "
                            "some other HTML compatible editor",
                            "No printer is available."}));
  EXPECT_EQ(host.messages[1].icon, MsgIcon::Information);
  EXPECT_EQ(port.prints, 1);
}

TEST_F(ManualCommandsTest, ClearAnsweredYesEmptiesTheManualAndClosingAsksNothing) {
  ASSERT_EQ(Add(kA), AddResult::Added);
  host.messages.clear();
  // Answering No must leave both the text and the tree marks in place.
  host.answers = {MsgAnswer::No};
  EXPECT_FALSE(ClearManual(state.manual, state.tree, host, port));
  EXPECT_NE(state.manual.ManualText, "");
  EXPECT_TRUE(AnyMark());

  host.messages.clear();
  // The one queued No was used up above; with no answer waiting, the host's reply here counts as
  // consent.
  EXPECT_TRUE(ClearManual(state.manual, state.tree, host, port));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Proceeding will clear your current manual. Do you wish to proceed?"});
  EXPECT_EQ(state.manual.ManualText, "");
  EXPECT_FALSE(AnyMark());
  EXPECT_EQ(port.navigated.back(), "about: Manual cleared");
  EXPECT_EQ(port.LastStatus(1), "Not Saved");
  EXPECT_EQ(port.LastStatus(2), "Cleared Manual");
  EXPECT_EQ(port.printEnabled.back(), false);

  host.messages.clear();
  CloseManualBuilder(state.manual, state.tree, host, port);
  // No question comes although the status reads "Not Saved". A manual that was just opened is
  // equally empty and does ask, so empty text alone does not decide it.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(port.mainEnabled.back(), true);
  EXPECT_GE(port.mainFocus, 1);
  EXPECT_EQ(port.mainMenus, std::vector<bool>{true});
  EXPECT_FALSE(state.manual.ManualSaved);
}

TEST_F(ManualCommandsTest, ClosingRightAfterOpeningAsks) {
  host.answers = {MsgAnswer::No};
  CloseManualBuilder(state.manual, state.tree, host, port);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCloseQuestion});
  // With no recorded filter, the save dialog was never opened: No closes without trying to save.
  EXPECT_TRUE(port.saveFilters.empty());
  EXPECT_EQ(port.mainEnabled.back(), true);
  EXPECT_EQ(port.mainMenus, std::vector<bool>{true});
  EXPECT_FALSE(state.manual.ManualSaved);
}

TEST_F(ManualCommandsTest, ClosingWithYesSavesAndCleansUp) {
  ASSERT_EQ(Add(kA1), AddResult::Added);
  port.saveAnswer = dir / "closing.html";
  host.answers = {MsgAnswer::Yes};
  CloseManualBuilder(state.manual, state.tree, host, port);
  EXPECT_EQ(ReadAll(dir / "closing.html"), "<HTML>\r\n<p>A1</p>\r\n</HTML>\r\n");
  EXPECT_FALSE(AnyMark());
  // The save succeeded, yet the flag is false again, because closing resets the manual along with
  // its text and marks.
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(state.manual.ManualText, "");
  EXPECT_EQ(port.mainMenus, std::vector<bool>{true});
}

TEST_F(ManualCommandsTest, ShowHtmlVersionOpensOnlyASavedManual) {
  ShowHtmlVersion(state.manual, state.program.folder, host, port);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No HTML manual to View"});
  EXPECT_TRUE(port.opened.empty());
  port.saveAnswer = dir / "m.html";
  // An empty manual is enough here; unlike printing, viewing asks only that it was saved.
  ASSERT_TRUE(SaveManual(state.manual, host, port));
  ShowHtmlVersion(state.manual, state.program.folder, host, port);
  EXPECT_EQ(port.opened, std::vector<std::string>{dir / "m.html"});
}

TEST_F(ManualCommandsTest, CreateRtfVersionWritesTheCopiedText) {
  // The command writes into this folder but does not create it.
  dir.MakeDir("ZANT Manual");
  port.clipboard = "Axes\r\nSetting up the axes";
  // One reply per call: no input at all, an empty name, then a usable one. The first two are
  // refused with the same message.
  host.inputs = {std::nullopt, std::string(), std::string("Guide")};
  EXPECT_FALSE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  EXPECT_FALSE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Please Enter Data", "Please Enter Data"}));

  EXPECT_TRUE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  const std::string rtf = dir / "ZANT Manual/Guide.rtf";
  // The file holds the clipboard text with one line break added at the end.
  EXPECT_EQ(ReadAll(rtf), "Axes\r\nSetting up the axes\r\n");
  EXPECT_EQ(state.manual.RtfManualPath, rtf);
  EXPECT_EQ(state.settings.ManualName, "Guide");
  // One copy after three calls shows that a refused name stops the command before it touches the
  // clipboard.
  EXPECT_EQ(port.copies, 1);
  EXPECT_EQ(port.rtfEnabled.back(), true);
  // Both notices come from the third call; the refused ones show none.
  ASSERT_EQ(port.notices.size(), 2u);
  EXPECT_EQ(port.notices[0].first,
            "Please wait while we create A RTF (Rich Text Format) version of Your Manual. When "
            "this is complete you can open your Manual using Microsoft Word, or Word Pad.");
  EXPECT_FALSE(port.notices[0].second);
  EXPECT_EQ(port.notices[1], (std::pair<std::string, bool>{"File Done", true}));

  ShowRtfVersion(state.manual, host, port);
  EXPECT_EQ(port.opened, std::vector<std::string>{rtf});
}

// Show Current HTML Version and Show RTF Version, when the desktop cannot
// open the file, say so and name it.
TEST_F(ManualCommandsTest, AFileTheDesktopCannotOpenIsTold) {
  // Both files have to exist first, so that each show command gets as far as the desktop and fails
  // there.
  dir.MakeDir("ZANT Manual");
  host.inputs = {std::string("Guide")};
  ASSERT_TRUE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  port.saveAnswer = dir / "m.html";
  ASSERT_TRUE(SaveManual(state.manual, host, port));
  const struct {
    const char* name;
    std::function<void()> show;
    std::string path;
  } cases[] = {
      {"HTML", [&] { ShowHtmlVersion(state.manual, state.program.folder, host, port); },
       dir / "m.html"},
      {"RTF", [&] { ShowRtfVersion(state.manual, host, port); }, dir / "ZANT Manual/Guide.rtf"},
  };
  port.opens = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    port.opened.clear();
    c.show();
    // The path is recorded even when opening fails, so this proves the attempt was made with the
    // right file.
    EXPECT_EQ(port.opened, std::vector<std::string>{c.path});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, FileNotOpenedMessage(c.path));
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
  }
}

TEST_F(ManualCommandsTest, AMissingRtfFolderIsReported) {
  // The name is valid and the "ZANT Manual" folder is deliberately absent, so the failure comes
  // from writing the file.
  host.inputs = {std::string("Guide")};
  EXPECT_FALSE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  const std::string folder = dir / "ZANT Manual";
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"The RTF manual could not be written to \"" + folder +
                                     "/Guide.rtf\": No such file or directory. Check that the "
                                     "folder \"" +
                                     folder +
                                     "\" exists and that you may write "
                                     "to it."});
  // The wait notice is already up when the write fails, and it must be taken down again.
  EXPECT_EQ(port.noticeCloses, 1);
  EXPECT_EQ(state.manual.RtfManualPath, "");
  EXPECT_EQ(port.rtfEnabled, std::vector<bool>{false});
}

TEST_F(ManualCommandsTest, AnRtfNameNeverLeavesTheManualFolder) {
  // With "sub" in place, "sub/x" could be written if the name were accepted, so the missing file
  // below proves the refusal.
  dir.MakeDir("ZANT Manual/sub");
  host.inputs = {std::string("../evil"), std::string("sub/x"), std::string("a\\b"),
                 std::string("..")};
  EXPECT_FALSE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  EXPECT_FALSE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  EXPECT_FALSE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  EXPECT_EQ(Messages()[0],
            "The name \"../evil\" cannot be used for the RTF manual: a name may not contain \"/\" "
            "or \"\\\".");
  EXPECT_FALSE(test::Exists(dir / "evil.rtf"));
  EXPECT_FALSE(test::Exists(dir / "ZANT Manual/sub/x.rtf"));
  // Names are checked before any notice appears.
  EXPECT_TRUE(port.notices.empty());
  // Dots alone stay a file name inside the folder.
  EXPECT_TRUE(
      CreateRtfVersion(state.manual, state.settings.ManualName, state.program.folder, host, port));
  // The name ".." plus ".rtf" gives "...rtf", an ordinary file name and not a step up to the
  // parent folder.
  EXPECT_TRUE(test::Exists(dir / "ZANT Manual/...rtf"));
}

}  // namespace
}  // namespace zant
