/*
 * Covers handing the selected page to an external editor: the user is asked first, and only a Yes
 * starts a program. A scripted host supplies the answers and records the message boxes, while a
 * recording starter takes the command line in place of a real process. The tests go through the
 * four ways this can end, namely started, declined, failed and no page selected, and pin the texts
 * shown.
 */
#include <gtest/gtest.h>

#include <set>

#include "options/ExternalEditors.h"
#include "support/RecordingStarter.h"
#include "support/ScriptedHost.h"

namespace zant {
namespace {

using test::RecordingStarter;

// The spaces, quotes, semicolon and tilde are characters a command shell would split on or act on,
// so the tests notice if the path does not arrive whole.
const std::string kPage = "/opt/ZANT Help/ZANT Docs/0100 Set \"up\"/0110 Axes; rm -rf ~.htm";

TEST(ExternalEditors, EntriesCarryTheirMenuNamesCaptionsAndShortcuts) {
  const struct {
    EditorEntry entry;
    const char *name, *caption, *shortcut;
  } cases[] = {
      {EditorEntry::FrontPageXP, "mnuFPXP", "Edit With FrontPage XP", "Ctrl+F2"},
      {EditorEntry::FrontPage2K, "mnuFP2K", "Edit With FrontPage 2K", "Ctrl+F3"},
      {EditorEntry::WordPad, "mnuWordPad", "Edit With Word Pad", "Ctrl+W"},
      {EditorEntry::NotePad, "mnuNote", "Edit With Good Old Note Pad", "Ctrl+N"},
  };
  std::set<std::string> programs;
  for (const auto& c : cases) {
    const EditorInfo& info = EditorFor(c.entry);
    EXPECT_STREQ(info.menuName, c.name);
    EXPECT_STREQ(info.caption, c.caption);
    EXPECT_STREQ(info.shortcut, c.shortcut);
    // An assertion rather than an expectation, because front() on an empty vector is undefined.
    ASSERT_FALSE(info.program.empty());
    programs.insert(info.program.front());
  }
  EXPECT_EQ(programs.size(), 4u);  // every entry has an editor of its own
}

// The wordings cannot be derived from one product name: the FrontPage 2K question says "Front Page
// 2000" in one sentence and "FrontPage" in the next.
TEST(ExternalEditors, QuestionAndFailureTexts) {
  EXPECT_EQ(EditQuestion(EditorEntry::WordPad, "/h/a b.htm"),
            "Do you wish to edit \"/h/a b.htm\" with WordPad. Please note that this is a debug "
            "function and no checks are made to insure that WordPad is on your machine");
  EXPECT_EQ(EditQuestion(EditorEntry::FrontPage2K, "/p.htm"),
            "Do you wish to edit \"/p.htm\" with Front Page 2000. Please note that this is a "
            "debug function and no checks are made to insure that FrontPage is on your machine");
  EXPECT_STREQ(EditorFor(EditorEntry::NotePad).failureMessage,
               "Either Note Pad is not on your machine (And we will not ask how NotePad got off "
               "of your machine), or the path is not correct");
  EXPECT_STREQ(EditorFor(EditorEntry::FrontPageXP).failureMessage,
               "Either Front Page XP is not on your machine, or the path is not correct");
}

TEST(ExternalEditors, YesStartsTheEditorWithThePathAsOneArgument) {
  for (EditorEntry entry : kEditorEntries) {
    test::ScriptedHost host;
    host.answers = {MsgAnswer::Yes};
    RecordingStarter starter;
    EXPECT_EQ(OpenInEditor(entry, kPage, host, starter), EditorOutcome::Started);
    ASSERT_EQ(starter.started.size(), 1u);
    // The expected command line is the entry's own program words followed by the path as one last
    // element, whatever characters it contains.
    std::vector<std::string> expected = EditorFor(entry).program;
    expected.push_back(kPage);
    EXPECT_EQ(starter.started[0], expected);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, EditQuestion(entry, kPage));
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.messages[0].title, "ZANT Help");
  }
}

TEST(ExternalEditors, NoDoesNothing) {
  test::ScriptedHost host;
  host.answers = {MsgAnswer::No};
  RecordingStarter starter;
  EXPECT_EQ(OpenInEditor(EditorEntry::NotePad, kPage, host, starter), EditorOutcome::Declined);
  EXPECT_TRUE(starter.started.empty());
  EXPECT_EQ(host.messages.size(), 1u);  // only the question
}

TEST(ExternalEditors, AProgramThatCannotStartShowsItsFailureMessage) {
  for (EditorEntry entry : kEditorEntries) {
    test::ScriptedHost host;
    host.answers = {MsgAnswer::Yes};
    RecordingStarter starter;
    // With the starter refusing, the failure message follows the question as a second box, and the
    // assertion on the count guards the access to index 1.
    starter.canStart = false;
    EXPECT_EQ(OpenInEditor(entry, kPage, host, starter), EditorOutcome::Failed);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, EditorFor(entry).failureMessage);
    EXPECT_EQ(host.messages[1].buttons, MsgButtons::Ok);
  }
}

// No answer is scripted here, as an empty path has to end the call before the question is asked.
TEST(ExternalEditors, NoSelectedPageAsksNothing) {
  test::ScriptedHost host;
  RecordingStarter starter;
  EXPECT_EQ(OpenInEditor(EditorEntry::WordPad, "", host, starter), EditorOutcome::NoPage);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(starter.started.empty());
}

}  // namespace
}  // namespace zant
