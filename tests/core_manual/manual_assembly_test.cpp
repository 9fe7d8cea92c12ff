// Adding pages and folders to the manual: prompts, duplicates, the folder
// walk, Cancel, failures and the working manual file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunState.h"
#include "core_manual/ManualFixture.h"
#include "manual/ManualAssembly.h"

namespace zant {
namespace {

using test::ManualTree;
using test::ReadAll;

// Joins the help tree, state, host and port of ManualTree to a gtest fixture, so each test starts
// with nine unmarked nodes and an empty manual.
class ManualAssemblyTest : public ::testing::Test, public ManualTree {
 protected:
  // The arguments are put together anew on each call, so a test can change WorkingManualFile or a
  // node between two additions.
  AddResult Add(int index) {
    return AddSelectionToManual(
        {state.manual, state.tree, state.parts, state.paths.WorkingManualFile}, host, port, index);
  }
  std::string Working() const { return ReadAll(state.paths.WorkingManualFile); }
  std::vector<std::string> Messages() const { return host.MessageTexts(); }
};

TEST_F(ManualAssemblyTest, AddsAPageOnceAndRefusesItAfterwards) {
  // Set beforehand so that the fall back to unsaved can be seen. No answers are queued in this
  // test, and the prompt then counts as accepted.
  state.manual.ManualSaved = true;
  EXPECT_EQ(Add(kA1), AddResult::Added);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Do you wish to add the file \"A1\" to the manual"});
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(state.manual.ManualText, Line("A1"));
  // The file holds the manual's text and one more line end, which ManualText itself does not have.
  EXPECT_EQ(Working(), Line("A1") + "\r\n");
  EXPECT_EQ(state.tree.At(kA1)->InManual, kTrue);
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(port.LastStatus(1), "Not Saved");
  EXPECT_EQ(port.navigated.back(), state.paths.WorkingManualFile);
  EXPECT_EQ(port.printEnabled, std::vector<bool>{true});
  EXPECT_EQ(port.builderFocus, 1);

  host.messages.clear();
  EXPECT_EQ(Add(kA1), AddResult::Refused);
  ASSERT_EQ(Messages(),
            std::vector<std::string>{"Selection \"A1\" is already apart of your Manual"});
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(state.manual.ManualText, Line("A1"));
  EXPECT_EQ(port.Imports(), 1);
  // A refusal enables printing again but imports nothing, so this list grows to two while the
  // import count stays at one.
  EXPECT_EQ(port.printEnabled.size(), 2u);
}

TEST_F(ManualAssemblyTest, NoToAPromptChangesNothing) {
  state.manual.ManualSaved = true;
  // One answer for each prompt: the first for the page, the second for the folder.
  host.answers = {MsgAnswer::No, MsgAnswer::No};
  EXPECT_EQ(Add(kA1), AddResult::Declined);
  EXPECT_EQ(Add(kA), AddResult::Declined);
  EXPECT_EQ(state.manual.ManualText, "");
  EXPECT_FALSE(AnyMark());
  EXPECT_TRUE(state.manual.ManualSaved);
  EXPECT_TRUE(port.status.empty());
  EXPECT_FALSE(test::Exists(state.paths.WorkingManualFile));
}

TEST_F(ManualAssemblyTest, AFolderAddsOnlyItsMissingDescendantsInTreeOrder) {
  ASSERT_EQ(Add(kA2), AddResult::Added);
  ASSERT_EQ(Add(kA), AddResult::Added);
  EXPECT_EQ(Messages().back(), "Would you like to include directory \"A\" into your manual?");
  // A2 was there; then A1, B's directory page, B1 and the empty E's page.
  const std::string manual = Line("A2") + Line("A1") + Line("B") + Line("B1") + Line("E");
  // A's own page is missing here, because the chosen folder contributes its descendants only. B's
  // page is included since B is one of them.
  EXPECT_EQ(state.manual.ManualText, manual);
  EXPECT_EQ(Working(), manual + "\r\n");
  for (int i : {kA, kA1, kA2, kB, kB1, kE}) EXPECT_EQ(state.tree.At(i)->InManual, kTrue) << i;
  EXPECT_EQ(state.tree.At(kA)->FolderAdded, kTrue);
  // FolderAdded marks only the folder that was chosen. B was reached by the walk and has just
  // InManual, which is enough to refuse it below.
  EXPECT_EQ(state.tree.At(kB)->FolderAdded, kFalse);
  // C has depth 2 like A, so it lies outside A's subtree and the walk must end before it.
  EXPECT_EQ(state.tree.At(kC)->InManual, kFalse);
  EXPECT_EQ(port.progressShown, 1);
  EXPECT_EQ(port.progressHidden, 1);
  EXPECT_EQ(port.rootExpands, 1);

  // A subfolder of the added folder is part of the manual already.
  host.messages.clear();
  EXPECT_EQ(Add(kB), AddResult::Refused);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Folder \"B\" is already apart of your Manual"});
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(state.manual.ManualText, manual);
}

TEST_F(ManualAssemblyTest, AFolderAfterItsSubfolderSkipsTheSubfolder) {
  ASSERT_EQ(Add(kB), AddResult::Added);
  EXPECT_EQ(state.manual.ManualText, Line("B1"));  // B's own page is not added
  ASSERT_EQ(Add(kA), AddResult::Added);
  // B already carries its mark from the first addition, so the walk brings in neither its page nor
  // a second B1. A1 and A2 follow B1 because pages are appended in the order they are added, not
  // sorted by tree position.
  EXPECT_EQ(state.manual.ManualText, Line("B1") + Line("A1") + Line("A2") + Line("E"));
}

TEST_F(ManualAssemblyTest, EmptyFoldersAddTheirPageOnlyWhenASiblingFollows) {
  ASSERT_EQ(Add(kC), AddResult::Added);
  EXPECT_EQ(state.manual.ManualText, Line("C"));
  EXPECT_EQ(state.tree.At(kC)->InManual, kTrue);

  // The record after E is C, which is less deep, so E has no following sibling. The addition still
  // succeeds and marks E, though no text is added; C is followed by P at its own depth.
  ASSERT_EQ(Add(kE), AddResult::Added);
  EXPECT_EQ(state.manual.ManualText, Line("C"));
  EXPECT_EQ(Working(), Line("C") + "\r\n");
  host.messages.clear();
  EXPECT_EQ(Add(kE), AddResult::Refused);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Folder \"E\" is already apart of your Manual"});
}

TEST_F(ManualAssemblyTest, TheRootIsNotAdded) {
  EXPECT_EQ(Add(kRoot), AddResult::Refused);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"We do not recommend loading the entire tree at once."});
  EXPECT_EQ(port.rootExpands, 1);
  EXPECT_EQ(state.manual.ManualText, "");
  // Refusing the root still enables printing and expands the root node, unlike the Nothing result,
  // which leaves the port untouched.
  EXPECT_EQ(port.printEnabled, std::vector<bool>{true});
}

TEST_F(ManualAssemblyTest, NodesWithoutAPageDoNothing) {
  state.tree.At(kP)->PagePath.clear();
  // P has lost its path, 0 and 10 lie just outside nodes 1 to 9, and -1 and 2501 are farther out.
  // None of them may reach a prompt.
  for (int i : {kP, 0, -1, 2501, 10}) EXPECT_EQ(Add(i), AddResult::Nothing) << i;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(port.printEnabled.empty());
}

TEST_F(ManualAssemblyTest, CancelDiscardsTheWholeManualAndTheFolderCanBeAddedAgain) {
  ASSERT_EQ(Add(kP), AddResult::Added);
  // Cancel is clicked while A1 is being imported.
  host.onEvents = [this] {
    // P was import 1, so a count of 2 means that A1 is in progress. The request is only a flag;
    // the walk acts on it once that page is done.
    if (port.Imports() == 2) state.manual.CancelRequested = true;
  };
  EXPECT_EQ(Add(kA), AddResult::Cancelled);
  // The count stays at 2 until another import begins, so a hook left in place could cancel the
  // second attempt too.
  host.onEvents = nullptr;

  EXPECT_EQ(Messages().back(), "Build Cancel");
  EXPECT_EQ(port.Imports(), 2);  // the page in progress was finished, no further one begun
  EXPECT_EQ(state.manual.ManualText, "");
  EXPECT_FALSE(AnyMark());
  EXPECT_FALSE(state.manual.CancelRequested);
  // After a cancel the file is completely empty, without even the line end that follows a manual's
  // text.
  EXPECT_EQ(Working(), "");
  const std::string halt = "about: Manual Build was halted at ";
  // Makes sure that something follows the prefix. That remainder is not compared, only the fixed
  // part before it.
  ASSERT_GT(port.navigated.back().size(), halt.size());
  EXPECT_EQ(port.navigated.back().substr(0, halt.size()), halt);
  EXPECT_EQ(port.progressHidden, 1);
  EXPECT_EQ(port.rootExpands, 1);

  EXPECT_EQ(Add(kA), AddResult::Added);
  EXPECT_EQ(state.manual.ManualText, Line("A1") + Line("A2") + Line("B") + Line("B1") + Line("E"));
}

TEST_F(ManualAssemblyTest, AFailingPageEndsTheFolderSilentlyAndKeepsTheBuilderUsable) {
  std::filesystem::remove(state.tree.At(kB1)->PagePath);
  EXPECT_EQ(Add(kA), AddResult::Failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Would you like to include directory \"A\" into your manual?"});
  // Pages imported before the failure stay in the manual and in the working file; only a cancel
  // throws them away.
  EXPECT_EQ(state.manual.ManualText, Line("A1") + Line("A2") + Line("B"));
  EXPECT_EQ(Working(), state.manual.ManualText + "\r\n");
  EXPECT_EQ(state.tree.At(kB1)->InManual, kFalse);
  // A stays unmarked, otherwise the second attempt below would be refused as a duplicate.
  EXPECT_EQ(state.tree.At(kA)->InManual, kFalse);
  EXPECT_EQ(port.builderEnabled.back(), true);
  EXPECT_EQ(port.progressHidden, 1);
  EXPECT_FALSE(state.manual.AdditionRunning);

  // The folder can be completed once the page is back.
  dir.Write("ZANT Docs/01 A/03 B/01 B1.htm", "<p>B1</p>\r\n");
  EXPECT_EQ(Add(kA), AddResult::Added);
  // The second attempt passes over A1, A2 and B by their marks but still looks inside B, so just
  // B1 and E are appended.
  EXPECT_EQ(state.manual.ManualText, Line("A1") + Line("A2") + Line("B") + Line("B1") + Line("E"));
}

TEST_F(ManualAssemblyTest, AnUnwritableWorkingFileEndsTheAdditionSilently) {
  // The folder "missing" does not exist, so the file cannot be created. P takes the path of a
  // single page, C that of an empty folder.
  state.paths.WorkingManualFile = dir / "missing/HTMLTempManual.html";
  EXPECT_EQ(Add(kP), AddResult::Failed);
  EXPECT_EQ(Add(kC), AddResult::Failed);
  EXPECT_EQ(Messages().size(), 2u);  // the two prompts only
  // Text and marks must stay as they were when the file cannot be written, or the manual would
  // claim pages its file does not have.
  EXPECT_EQ(state.manual.ManualText, "");
  EXPECT_FALSE(AnyMark());
  EXPECT_EQ(port.builderEnabled.back(), true);
}

TEST_F(ManualAssemblyTest, AnAdditionAskedForDuringAFolderWalkDoesNothing) {
  bool asked = false;
  AddResult inner = AddResult::Added;
  host.onEvents = [&] {
    if (!asked && port.Imports() == 1) {
      // Set before the call, because the inner Add could process events itself while the count is
      // still 1 and would then call itself again.
      asked = true;
      inner = Add(kP);
    }
  };
  EXPECT_EQ(Add(kA), AddResult::Added);
  EXPECT_TRUE(asked);
  EXPECT_EQ(inner, AddResult::Nothing);
  EXPECT_EQ(state.tree.At(kP)->InManual, kFalse);
  EXPECT_EQ(state.manual.ManualText, Line("A1") + Line("A2") + Line("B") + Line("B1") + Line("E"));
}

TEST(ClearManualMarks, ClearsEveryRecord) {
  RunState state;
  // Records 0, 7 and 2500 cover both ends and the middle, with each of the two marks set on its
  // own, so a loop that starts at 1 or follows nodeCount would fail.
  state.tree.At(0)->InManual = kTrue;
  state.tree.At(2500)->FolderAdded = kTrue;
  state.tree.At(7)->InManual = kTrue;
  ClearManualMarks(state.tree);
  for (const auto& n : state.tree.ContentNodes) {
    EXPECT_EQ(n.InManual, kFalse);
    EXPECT_EQ(n.FolderAdded, kFalse);
  }
}

}  // namespace
}  // namespace zant
