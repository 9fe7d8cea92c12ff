/*
 * Checks the two files through which a second start reaches the running window: the hand-off file
 * carries a page to show, the raise file only asks for the window. The tests write a file, call
 * the receiving function as repeated polls would, and look at the calls the port recorded. A
 * received file is deleted; if that fails, the HandOffTaken passed along keeps it from being acted
 * on again, so one such object must serve a whole series of polls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HandOff.h"
#include "app/RunState.h"
#include "platform/WriteFailure.h"
#include "support/RecordingWindowPort.h"
#include "support/SmallMount.h"
#include "support/TempDir.h"

namespace zant {
namespace {

class HandOffTest : public ::testing::Test {
 protected:
  test::TempDir tmp;
  RunState state;
  // Given twice to ReceiveHandOff, since it records both the navigation and the window calls.
  test::RecordingWindowPort port;
  // googletest builds a new fixture for each test, so nothing taken in one test carries over to
  // the next.
  HandOffTaken taken;
  void SetUp() override { state.paths.HandOffFile = tmp / "~NewLoc.znt"; }
};

TEST_F(HandOffTest, WrittenPageIsShownOnceAndTheFileDeleted) {
  // The space at the end belongs to the page and has to survive the trip; only the line end is
  // removed on receiving.
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, "/x y/p.htm "));
  EXPECT_EQ(test::ReadAll(state.paths.HandOffFile), "/x y/p.htm \r\n");
  EXPECT_TRUE(ReceiveHandOff(state.paths.HandOffFile, taken, port, port));
  EXPECT_EQ(port.navigated, std::vector<std::string>{"/x y/p.htm "});
  EXPECT_EQ(port.Count("SetNormal"), 1);
  EXPECT_EQ(port.Count("Raise"), 1);
  EXPECT_FALSE(test::Exists(state.paths.HandOffFile));
  // Nothing further to receive.
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, taken, port, port));
  EXPECT_EQ(port.navigated.size(), 1u);
}

// A data folder made read-only after the hand-off was written: the page is
// shown once and the failed delete said once, however often the window looks
// again. Once the folder is writable again, the old file goes unseen, and a
// new hand-off (even of the same page) is shown.
TEST_F(HandOffTest, AFileThatCannotBeDeletedIsShownOnceAndSaidOnce) {
  const struct {
    const char* name;
    bool handOffAgain;  // a second start writes the same page once the folder is writable
  } cases[] = {{"the old file alone", false}, {"a new hand-off of the same page", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A read-only file system refuses the delete even to root, which folder permissions would not.
    test::SmallMount mount(64);
    if (!mount.Usable()) GTEST_SKIP() << mount.Why();
    const std::string file = mount / "~NewLoc.znt";
    // Port and memory are made anew for each case, so the second case does not start with the
    // first one's page already taken.
    test::RecordingWindowPort shown;
    HandOffTaken held;
    ASSERT_TRUE(WriteHandOff(file, "/p.htm"));
    ASSERT_TRUE(mount.MakeReadOnly());

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ReceiveHandOff(file, held, shown, shown));
    // The file is still there on these polls, so false has to come from what held remembers and
    // not from a missing file. The exact stderr text below also shows that they report nothing
    // more.
    for (int poll = 0; poll < 3; ++poll) EXPECT_FALSE(ReceiveHandOff(file, held, shown, shown));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ZANT Help: " + FileNotDeletedMessage(file, "Read-only file system") + "\n");
    EXPECT_EQ(shown.navigated, std::vector<std::string>{"/p.htm"});
    EXPECT_EQ(shown.Count("Raise"), 1);
    EXPECT_TRUE(test::Exists(file));

    ASSERT_TRUE(mount.MakeWritable());
    if (c.handOffAgain) {
      // The new file has the same path and text as the old one, so the receiver has to tell them
      // apart by more than the page.
      ASSERT_TRUE(WriteHandOff(file, "/p.htm"));
    }
    // Without a new hand-off this call returns false, yet it still removes the old file.
    EXPECT_EQ(ReceiveHandOff(file, held, shown, shown), c.handOffAgain);
    EXPECT_EQ(shown.navigated.size(), c.handOffAgain ? 2u : 1u);
    EXPECT_FALSE(test::Exists(file));
    EXPECT_FALSE(ReceiveHandOff(file, held, shown, shown));
  }
}

TEST_F(HandOffTest, MissingFileDoesNothing) {
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, taken, port, port));
  EXPECT_TRUE(port.navigated.empty());
  EXPECT_EQ(port.Count("SetNormal"), 0);
}

TEST_F(HandOffTest, EmptyLineLeavesTheFileForTheNextPoll) {
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, ""));
  // Unlike a shown page, an empty line does not use up the file; it stays until a later hand-off
  // replaces it.
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, taken, port, port));
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, taken, port, port));
  EXPECT_TRUE(test::Exists(state.paths.HandOffFile));
  EXPECT_TRUE(port.navigated.empty());
}

// CR LF, LF alone and the end of the file all close the first line.
TEST_F(HandOffTest, OnlyTheFirstLineCounts) {
  tmp.Write("~NewLoc.znt", "/a.htm\r\n/b.htm\r\n");
  EXPECT_EQ(ReadHandOff(state.paths.HandOffFile), std::optional<std::string>("/a.htm"));
  tmp.Write("~NewLoc.znt", "/c.htm\n/d.htm\n");
  EXPECT_EQ(ReadHandOff(state.paths.HandOffFile), std::optional<std::string>("/c.htm"));
  tmp.Write("~NewLoc.znt", "/no-line-end.htm");
  EXPECT_EQ(ReadHandOff(state.paths.HandOffFile), std::optional<std::string>("/no-line-end.htm"));
}

TEST_F(HandOffTest, RaiseRequestBringsTheWindowUpOnce) {
  const std::string raise = tmp / "~ZANTRaise.znt";
  EXPECT_FALSE(ReceiveRaiseRequest(raise, taken, port));
  ASSERT_TRUE(WriteRaiseRequest(raise));
  // Raise requests share the HandOffTaken type with pages but take a single port, as there is no
  // page to show.
  EXPECT_TRUE(ReceiveRaiseRequest(raise, taken, port));
  EXPECT_FALSE(test::Exists(raise));
  EXPECT_FALSE(ReceiveRaiseRequest(raise, taken, port));
  EXPECT_EQ(port.Count("Raise"), 1);
  EXPECT_TRUE(port.navigated.empty());
}

// The same for a raise request left in a folder made read-only: the window
// comes up once, and the failed delete is said once.
TEST_F(HandOffTest, ARaiseFileThatCannotBeDeletedRaisesOnceAndIsSaidOnce) {
  test::SmallMount mount(64);
  if (!mount.Usable()) GTEST_SKIP() << mount.Why();
  const std::string raise = mount / "~ZANTRaise.znt";
  ASSERT_TRUE(WriteRaiseRequest(raise));
  ASSERT_TRUE(mount.MakeReadOnly());

  ::testing::internal::CaptureStderr();
  // The request counts as received although the delete fails; the polls after it return false
  // while the file still exists.
  EXPECT_TRUE(ReceiveRaiseRequest(raise, taken, port));
  for (int poll = 0; poll < 3; ++poll) EXPECT_FALSE(ReceiveRaiseRequest(raise, taken, port));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "ZANT Help: " + FileNotDeletedMessage(raise, "Read-only file system") + "\n");
  EXPECT_EQ(port.Count("Raise"), 1);

  // Writable again: the old file goes unseen.
  ASSERT_TRUE(mount.MakeWritable());
  EXPECT_FALSE(ReceiveRaiseRequest(raise, taken, port));
  EXPECT_FALSE(test::Exists(raise));
  EXPECT_EQ(port.Count("Raise"), 1);
}

// Two second starts before the next poll leave one page, the later one.
TEST_F(HandOffTest, WriteReplacesAnEarlierHandOff) {
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, "/first.htm"));
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, "/second.htm"));
  EXPECT_EQ(test::ReadAll(state.paths.HandOffFile), "/second.htm\r\n");
}

}  // namespace
}  // namespace zant
