/*
 * Checks how the command-line text decides what a starting program does. A first instance is
 * classified and then goes on, sets debug mode or ends with a message; a second instance passes
 * its page to the running window through a hand-off file, or asks it to come up through a raise
 * file. The end of the program is a thrown ProgramEnded, so exit codes can be read inside the test
 * process. RunSecond performs one second start and collects its messages, files, standard error
 * and exit code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunState.h"
#include "platform/WriteFailure.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant {
namespace {

TEST(CommandLine, CleanFileArgument) {
  struct Case {
    std::string in, out;
  };
  // Only a switch at the very start is removed, so the -f inside /my-files stays. The opening
  // quote right after the switch leaves nothing behind, while later quotes become one space
  // apiece.
  const Case cases[] = {
      {"-f C:\\a.htm", "C:\\a.htm"},
      {"-fC:\\a.htm", "C:\\a.htm"},
      {"-f /opt/help/p.htm", "/opt/help/p.htm"},
      {"-f \"/x y/p.htm\"", "/x y/p.htm "},  // the closing quote becomes a space
      {"-f  /two.htm", " /two.htm"},         // "-f" becomes a space: two of three go
      {"-f   /three.htm", "  /three.htm"},
      {"-f /my-files/p.htm", "/my-files/p.htm"},
      {"-f", ""},
      {"-f \"a\"b\"", "a b "},
      {"-foo", "oo"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanFileArgument(c.in), c.out) << c.in;
  // The settings writer's variant leaves quotes alone.
  EXPECT_EQ(StripFileSwitch("-f \"/x y/p.htm\""), "\"/x y/p.htm\"");
  EXPECT_EQ(StripFileSwitch("/plain.htm"), "/plain.htm");
}

TEST(CommandLine, FirstInstanceComparesWholeTexts) {
  struct Case {
    std::string text;
    FirstInstanceAction action;
  };
  // For -f only the first two characters count, which is why -foo passes as a file argument, while
  // -debug and -rebuild must match to the last character and in lower case. A space after -debug,
  // or one before -f, is enough to make the text illegal.
  const Case cases[] = {
      {"", FirstInstanceAction::Normal},
      {"-debug", FirstInstanceAction::Debug},
      {"-rebuild", FirstInstanceAction::RebuildOnly},
      {"-f /a.htm", FirstInstanceAction::Normal},
      {"-foo", FirstInstanceAction::Normal},
      {"-f", FirstInstanceAction::Normal},
      {"-debug ", FirstInstanceAction::Illegal},
      {"-debug x", FirstInstanceAction::Illegal},
      {"-DEBUG", FirstInstanceAction::Illegal},
      {"-rebuild ", FirstInstanceAction::Illegal},
      {"-F /a.htm", FirstInstanceAction::Illegal},
      {" -f /a.htm", FirstInstanceAction::Illegal},
      {"/a.htm", FirstInstanceAction::Illegal},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyFirstInstance(c.text), c.action) << c.text;
}

TEST(CommandLine, IllegalArgumentShowsItsMessageAndEnds) {
  RunState state;
  state.flags.CommandLine = "-debug x";
  test::ScriptedHost host;
  EXPECT_THROW(StartFirstInstance(state.flags, host), ProgramEnded);
  // A fatal check, because the lines below index the first message.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "Illegal Command Line Argument. Correct argument call: \"ZANTHelp -f <File Name>\"");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(host.messages[0].title, "ZANT Help");
}

TEST(CommandLine, DebugSetsDebugModeWithoutAMessage) {
  RunState state;
  state.flags.CommandLine = "-debug";
  test::ScriptedHost host;
  EXPECT_EQ(StartFirstInstance(state.flags, host), FirstInstanceAction::Debug);
  EXPECT_TRUE(state.flags.DebugMode);
  EXPECT_TRUE(host.messages.empty());
}

struct SecondRun {
  std::vector<std::string> messages;
  std::string err;  // standard error
  // Stays -1 when ProgramEnded is not thrown, so a second start that simply returns fails the
  // checks for 0 and 1.
  int exitCode = -1;
  bool handOffWritten = false;
  std::string handOff;
  bool raiseAsked = false;  // the raise file left for the running window
};

// A second start. dataFolder: where its files go, tmp itself when empty
// (a folder under a plain file takes none).
SecondRun RunSecond(const std::string& commandLine, const std::string& dataFolder = "") {
  test::TempDir tmp;
  const std::string folder = dataFolder.empty() ? tmp.path() : dataFolder;
  RunState state;
  state.paths.HandOffFile = folder + "/~NewLoc.znt";
  state.paths.RaiseFile = folder + "/~ZANTRaise.znt";
  state.flags.CommandLine = commandLine;
  test::ScriptedHost host;
  SecondRun run;
  ::testing::internal::CaptureStderr();
  // A second start finishes by throwing, so its exit code is taken from the exception. The stderr
  // capture is closed after the catch, because googletest allows only one such capture at a time.
  try {
    RunSecondInstance(state.flags.CommandLine, state.paths.HandOffFile, state.paths.RaiseFile,
                      host);
  } catch (const ProgramEnded& e) {
    run.exitCode = e.exitCode;
  }
  run.err = ::testing::internal::GetCapturedStderr();
  run.messages = host.MessageTexts();
  // The files are looked at while tmp still exists; the caller gets copies of what was found.
  run.handOffWritten = test::Exists(state.paths.HandOffFile);
  if (run.handOffWritten) run.handOff = test::ReadAll(state.paths.HandOffFile);
  run.raiseAsked = test::Exists(state.paths.RaiseFile);
  return run;
}

TEST(CommandLine, SecondInstance) {
  SecondRun empty = RunSecond("");
  EXPECT_EQ(empty.messages, std::vector<std::string>{"ZANT Help is already running."});
  EXPECT_FALSE(empty.handOffWritten);
  EXPECT_TRUE(empty.raiseAsked);
  EXPECT_EQ(empty.exitCode, 0);

  SecondRun quoted = RunSecond("-f \"/x y/p.htm\"");
  EXPECT_TRUE(quoted.messages.empty());
  EXPECT_EQ(quoted.handOff, "/x y/p.htm \r\n");
  EXPECT_FALSE(quoted.raiseAsked);  // the hand-off itself brings the window up
  EXPECT_EQ(quoted.exitCode, 0);

  // The bare switch cleans to an empty page, which is still written, as a line end alone.
  SecondRun bare = RunSecond("-f");
  EXPECT_EQ(bare.handOff, "\r\n");

  // Texts that do not begin with -f are not passed on; the outcome is the same as for an empty
  // command line.
  for (const char* other : {"-debug", "-rebuild", "junk"}) {
    SecondRun r = RunSecond(other);
    EXPECT_FALSE(r.handOffWritten) << other;
    EXPECT_TRUE(r.raiseAsked) << other;
    EXPECT_EQ(r.messages, std::vector<std::string>{"ZANT Help is already running."}) << other;
    EXPECT_EQ(r.exitCode, 0);
  }
}

// A page that does not reach the running window is never passed over in
// silence: a path with a line break (the file's one line cannot carry it)
// and a hand-off file that cannot be written are told, with status 1. A
// raise request that cannot be written is said on standard error.
TEST(CommandLine, SecondInstanceThatCannotHandItsPageOverSaysWhy) {
  // LF, CR and a line end at the very end are refused alike, so a page is not trimmed to make it
  // fit.
  for (const char* page : {"/a\nb.htm", "/a\rb.htm", "/a\r\n"}) {
    SecondRun r = RunSecond(std::string("-f ") + page);
    EXPECT_EQ(r.messages, std::vector<std::string>{PageNotHandedOverMessage(page)});
    EXPECT_FALSE(r.handOffWritten);
    EXPECT_EQ(r.exitCode, 1);
  }

  test::TempDir tmp;
  // A plain file used as the folder makes opening a file below it fail with "Not a directory".
  // Unlike missing permissions, this also holds when the tests run as root.
  const std::string blocked = tmp.Write("plain", "x");
  SecondRun handOff = RunSecond("-f /p.htm", blocked);
  EXPECT_EQ(handOff.messages, std::vector<std::string>{FileNotWrittenMessage(
                                  blocked + "/~NewLoc.znt", "Not a directory")});
  EXPECT_EQ(handOff.exitCode, 1);

  // A lost raise request leaves the outcome as it was: the usual message is shown and the status
  // stays 0, in contrast to a lost page.
  SecondRun raise = RunSecond("", blocked);
  EXPECT_EQ(raise.messages, std::vector<std::string>{"ZANT Help is already running."});
  EXPECT_EQ(raise.err, std::string(kProgramTitle) + ": " +
                           FileNotWrittenMessage(blocked + "/~ZANTRaise.znt", "Not a directory") +
                           "\n");
  EXPECT_EQ(raise.exitCode, 0);
}

TEST(CommandLine, SecondInstanceClassification) {
  EXPECT_EQ(ClassifySecondInstance(""), SecondInstanceAction::AlreadyRunning);
  EXPECT_EQ(ClassifySecondInstance("-f /a.htm"), SecondInstanceAction::HandOff);
  // A class of its own, although a second start with -debug shows the same message as one with no
  // argument.
  EXPECT_EQ(ClassifySecondInstance("-debug"), SecondInstanceAction::NothingToHand);
}

TEST(CommandLine, FirstPage) {
  FirstPagePlan plain = ChooseFirstPage("", false, "/h/000 Main.htm");
  EXPECT_EQ(plain.navigations, std::vector<std::string>{"/h/000 Main.htm"});
  EXPECT_EQ(plain.homePage, "/h/000 Main.htm");
  EXPECT_FALSE(plain.setWindowNormal);

  FirstPagePlan debug = ChooseFirstPage("-debug", true, "/h/000 Main.htm");
  EXPECT_EQ(debug.navigations, std::vector<std::string>{"/h/000 Main.htm"});
  EXPECT_EQ(debug.homePage, "/h/000 Main.htm");
  EXPECT_FALSE(debug.setWindowNormal);

  // A page from the command line takes the main page's place as home page, is navigated to twice
  // and asks for a normal window. Its closing quote is still there as the space at the end.
  FirstPagePlan page = ChooseFirstPage("-f \"/x y/p.htm\"", false, "/h/000 Main.htm");
  EXPECT_EQ(page.navigations, (std::vector<std::string>{"/x y/p.htm ", "/x y/p.htm "}));
  EXPECT_EQ(page.homePage, "/x y/p.htm ");
  EXPECT_TRUE(page.setWindowNormal);
}

}  // namespace
}  // namespace zant
