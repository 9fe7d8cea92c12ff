// The manual builder's commands given in its window: additions with their
// prompts and refusals, a folder walk cancelled with the progress window's
// own button, Save, Print Manual and the RTF copy.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "builder_fixture.h"
#include "manual/ui/ManualWaitWindow.h"
#include "manual/ui/NoticeWindow.h"

namespace zant::test {
namespace {

// The second addition passes an empty answer list because the refusal is a plain message with an
// Ok button, not a question. The manual's text is copied beforehand, so comparing it afterwards
// shows the refused addition left it unchanged to the byte.
TEST_F(BuilderTest, AddingAPageThenTheSamePageAgainGivesOnlyTheMessage) {
  Open();
  Add(kAxes);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"Do you wish to add the file \"Axes\" to the manual"});
  EXPECT_EQ(Occurrences("Axes"), 1);
  EXPECT_TRUE(state.tree.At(kAxes)->InManual);
  EXPECT_EQ(Panel(1), "Not Saved");
  EXPECT_TRUE(builder->MenuAction(QStringLiteral("mnuPage"))->isEnabled());
  // The working file holds the manual's text plus one closing line break, so the expected value
  // adds it. A saved manual is framed differently, as the Save test shows.
  EXPECT_EQ(ReadAll(state.paths.WorkingManualFile), state.manual.ManualText + "\r\n");
  EXPECT_TRUE(PreviewShows(state.paths.WorkingManualFile));
  EXPECT_TRUE(builder->centralWidget()->isEnabled());

  host.messages.clear();
  const std::string manual = state.manual.ManualText;
  Add(kAxes, {});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Selection \"Axes\" is already apart of your Manual");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(state.manual.ManualText, manual);
}

// The status panel tells two states apart here: "Unsaved" while nothing has been added, and "Not
// Saved" once an addition has changed the manual.
TEST_F(BuilderTest, AnsweringNoOrChoosingTheRootAddsNothing) {
  Open();
  Add(kAxes, {MsgAnswer::No});
  EXPECT_TRUE(state.manual.ManualText.empty());
  EXPECT_FALSE(AnyMark());
  EXPECT_EQ(Panel(1), "Unsaved");

  host.messages.clear();
  // The root is collapsed first, so the later check that it is expanded can pass only if the
  // refused addition opened it.
  builder->tvPrint()->SetExpanded(kRoot, false);
  Add(kRoot, {});
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"We do not recommend loading the entire tree at once."});
  EXPECT_TRUE(builder->tvPrint()->Expanded(kRoot));
  EXPECT_TRUE(state.manual.ManualText.empty());
  EXPECT_TRUE(builder->MenuAction(QStringLiteral("mnuPage"))->isEnabled());
}

TEST_F(BuilderTest, AddingAFolderAfterSomeOfItsPagesTakesOnlyTheMissingOnesInTreeOrder) {
  Open();
  // These two pages lie in Setup but are added singly, and in this order, so the walk has to leave
  // them where they stand and must not import them again.
  Add(kSpindle);
  Add(kServo);
  host.messages.clear();
  Add(kSetup);
  EXPECT_EQ(
      host.MessageTexts(),
      std::vector<std::string>{"Would you like to include directory \"Setup\" into your manual?"});
  // Spindle and Servo came first; the walk added the others in tree order,
  // the subfolder Drives by its directory page.
  const std::vector<std::string> order = {Body("Spindle"), Body("Servo"), Body("Axes"),
                                          "<b>Drives Directory</b>", Body("Encoder")};
  // Each marker must occur exactly once, so the position found is its only one. A second import of
  // Spindle would give a count of 2, and Encoder landing before the Drives page would break the
  // ascending order.
  std::vector<std::size_t> at;
  for (const std::string& marker : order) {
    EXPECT_EQ(Occurs(marker), 1) << marker;
    at.push_back(state.manual.ManualText.find(marker));
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(Occurs("<b>Setup Directory</b>"), 0);  // the folder's own page is not walked
  EXPECT_EQ(Occurrences("Welcome"), 0);
  EXPECT_EQ(Occurrences("Tools"), 0);
  EXPECT_TRUE(state.tree.At(kSetup)->FolderAdded);
  EXPECT_FALSE(builder->WaitWindow()->isVisible());
  EXPECT_EQ(ReadAll(state.paths.WorkingManualFile), state.manual.ManualText + "\r\n");
  EXPECT_TRUE(PreviewShows(state.paths.WorkingManualFile));
}

// Only Setup is added by hand. Drives came in with the walk, yet it is refused as a folder in its
// own right, with the wording "Folder" where a page gets "Selection".
TEST_F(BuilderTest, AddingASubfolderOfAnAddedFolderSaysItIsAlreadyPartOfTheManual) {
  Open();
  Add(kSetup);
  const std::string manual = state.manual.ManualText;
  host.messages.clear();
  Add(kDrives, {});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Folder \"Drives\" is already apart of your Manual");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(state.manual.ManualText, manual);
}

// The walk shows the progress window; its own Cancel button, clicked while
// events are processed, stops the walk and discards the whole manual.
TEST_F(BuilderTest, CancelButtonOfTheProgressWindowHaltsTheWalkAndEmptiesTheManual) {
  Open();
  // Welcome is added before the walk, so an empty manual at the end shows that cancelling discards
  // earlier additions too, not just the pages this walk imported.
  Add(kWelcome);
  ASSERT_EQ(Occurrences("Welcome"), 1);
  host.messages.clear();

  ui::ManualWaitWindow* wait = builder->WaitWindow();
  bool clicked = false;
  bool shownDuringWalk = false;
  // This does nothing until the progress window is visible and Axes has been imported, then clicks
  // once; the flag keeps later calls from clicking again.
  host.onEvents = [&] {
    if (clicked || !wait->isVisible()) return;
    shownDuringWalk = true;
    // Let the walk import a page first, so there is something to discard.
    if (Occurrences("Axes") == 0) return;
    QTest::mouseClick(wait->CancelButton(), Qt::LeftButton);
    clicked = true;
  };
  Add(kSetup);
  // The callback holds references to locals of this test while the host outlives them, so it is
  // taken out as soon as the walk is over.
  host.onEvents = nullptr;

  // Without the click, the checks below would say nothing about cancelling, so the test stops here
  // if it never happened.
  ASSERT_TRUE(clicked);
  EXPECT_TRUE(shownDuringWalk);
  EXPECT_EQ(
      host.MessageTexts(),
      (std::vector<std::string>{"Would you like to include directory \"Setup\" into your manual?",
                                "Build Cancel"}));
  EXPECT_TRUE(state.manual.ManualText.empty());
  EXPECT_FALSE(AnyMark());
  EXPECT_FALSE(state.manual.CancelRequested);
  EXPECT_FALSE(wait->isVisible());
  EXPECT_EQ(ReadAll(state.paths.WorkingManualFile), "");
  const std::string halt = "about: Manual Build was halted at ";
  // The address ends in a changing time, so only its beginning is compared: rfind with position 0
  // matches at the very start or not at all. The wait is needed because the page loads after the
  // command has returned.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return builder->brwPrint()->LocationURL().rfind(halt, 0) == 0; }, kLoadTimeoutMs));
  EXPECT_GT(builder->brwPrint()->LocationURL().size(), halt.size());  // the date and time

  // The same folder can be added again at once.
  host.messages.clear();
  // A count of 1 rules out both kinds of leftover from the cancelled build: old text would give 2,
  // and a page still marked as added would be skipped and give 0.
  Add(kSetup);
  EXPECT_EQ(
      host.MessageTexts(),
      std::vector<std::string>{"Would you like to include directory \"Setup\" into your manual?"});
  EXPECT_EQ(Occurrences("Axes"), 1);
  EXPECT_EQ(Occurrences("Encoder"), 1);
}

TEST_F(BuilderTest, SaveWritesTheExactFileAndAFurtherAdditionMakesItUnsavedAgain) {
  Open();
  Add(kWelcome);
  saveAnswer = tmp / "out dir/My Manual.html";
  tmp.MakeDir("out dir");
  host.messages.clear();
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(saveFilters, std::vector<std::string>{"HTML (*.html)"});
  // The file is the manual's text between two upper-case tag lines. The search for a lower-case
  // tag further down is case-sensitive, so it ignores this frame and would find only a tag carried
  // along from an imported page.
  const std::string saved = "<HTML>\r\n" + state.manual.ManualText + "</HTML>\r\n";
  EXPECT_EQ(ReadAll(saveAnswer), saved);
  EXPECT_NE(saved.find(Body("Welcome") + "\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("<html>"), std::string::npos);
  EXPECT_EQ(Panel(1), "Saved");
  EXPECT_EQ(Panel(2), "Save Location: " + saveAnswer);
  EXPECT_EQ(state.manual.SaveLocation, saveAnswer);
  EXPECT_TRUE(state.manual.ManualSaved);

  Add(kTools);
  EXPECT_EQ(Panel(1), "Not Saved");
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_EQ(ReadAll(saveAnswer), saved);  // the file keeps the last Save

  // A cancelled dialog changes nothing.
  saveAnswer.clear();
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  EXPECT_EQ(Panel(1), "Not Saved");
  // The path is spelled out because the answer was just cleared; the location of the earlier Save
  // must survive the cancelled dialog.
  EXPECT_EQ(state.manual.SaveLocation, tmp / "out dir/My Manual.html");

  host.messages.clear();
  // The addition of Tools after the Save left unsaved changes, so closing asks a question. No lets
  // the window close without saving.
  host.answers.push_back(MsgAnswer::No);
  ASSERT_TRUE(builder->close());
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"You have not saved changes to your current manual, would "
                                     "you like to save before you exit"});
}

TEST_F(BuilderTest, SavingToAFolderThatDoesNotExistNamesThePathAndGoesOn) {
  Open();
  Add(kWelcome);
  // Unlike "out dir" in the test above, this folder is never created, so the write has to fail.
  saveAnswer = tmp / "missing/m.html";
  host.messages.clear();
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find(saveAnswer), std::string::npos);
  EXPECT_EQ(Panel(1), "Not Saved");
  EXPECT_FALSE(state.manual.ManualSaved);
  EXPECT_TRUE(builder->isVisible());
}

TEST_F(BuilderTest, PrintManualAsksForASaveFirstThenPrintsThePreview) {
  hooks.printFile = QString::fromStdString(tmp / "printed manual.pdf");
  Open();
  Add(kAxes);
  // Printing takes what the preview shows, so the test waits for the preview to hold the manual
  // first.
  ASSERT_TRUE(PreviewShows(state.paths.WorkingManualFile));
  host.messages.clear();
  builder->MenuAction(QStringLiteral("mnuPage"))->trigger();
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"Please save your manual before you print"});
  EXPECT_FALSE(Exists(hooks.printFile.toStdString()));

  saveAnswer = tmp / "m.html";
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  host.messages.clear();
  builder->MenuAction(QStringLiteral("mnuPage"))->trigger();
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"For better printing results, open your saved HTML file in "
                                     "Word, or some other HTML compatible editor"});
  // A PDF file begins with these five characters, which shows that a document was printed without
  // depending on its contents.
  EXPECT_EQ(ReadAll(hooks.printFile.toStdString()).substr(0, 5), "%PDF-");
}

// Without a printer hook the platform's print dialog is used; offscreen
// there is nobody to answer it, and its failure text is shown.
TEST_F(BuilderTest, PrintFailureIsShownWithItsDescription) {
  Open();
  Add(kAxes);
  saveAnswer = tmp / "m.html";
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  ASSERT_TRUE(PreviewShows(state.paths.WorkingManualFile));
  host.messages.clear();
  builder->MenuAction(QStringLiteral("mnuPage"))->trigger();
  // The first message is the advice given before printing and the second is the failure. The count
  // is asserted because the second one is indexed below.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_FALSE(host.messages[1].text.empty());
  EXPECT_EQ(host.messages[1].icon, MsgIcon::Information);
}

// The hidden RTF command: the rendered preview, copied as text, in the
// "ZANT Manual" folder; the notice shows its two states.
TEST_F(BuilderTest, RtfCopyHoldsTheRenderedTextOfThePreview) {
  std::vector<std::string> opened;
  // The hook records the path and reports success, so no outside program is started.
  hooks.openFile = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  Open();
  Add(kAxes);
  Add(kTools);
  ASSERT_TRUE(PreviewShows(state.paths.WorkingManualFile));
  tmp.MakeDir("prog/ZANT Manual");
  // This answers the prompt for a name; "Guide" becomes Guide.rtf in the folder made above.
  host.inputs.push_back(std::string("Guide"));
  builder->CreateRtfCommand();
  const std::string rtf = tmp / "prog/ZANT Manual/Guide.rtf";
  const std::string text = ReadAll(rtf);
  EXPECT_NE(text.find("Page Axes"), std::string::npos);
  EXPECT_NE(text.find("Page Tools"), std::string::npos);
  // The words of both pages are present but no paragraph tag is, so the copy comes from the
  // rendered page and not from its HTML source.
  EXPECT_EQ(text.find("<p>"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_TRUE(builder->Notice()->isVisible());
  EXPECT_EQ(builder->Notice()->lblWarning()->text().toStdString(), "File Done");
  EXPECT_TRUE(builder->Notice()->cmdOK()->isEnabled());
  EXPECT_TRUE(builder->MenuAction(QStringLiteral("mnuWord"))->isEnabled());

  // No further name is queued: the command opens the file that was just created.
  builder->ShowRtfCommand();
  EXPECT_EQ(opened, std::vector<std::string>{rtf});
}

}  // namespace
}  // namespace zant::test
