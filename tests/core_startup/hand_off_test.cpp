/*
 * Checks how a page address travels from one program run to another through a small file, and how
 * a raise request travels the same way. A writer puts the address on one CRLF-ended line; the
 * receiver reads it, navigates, brings the window up and deletes the file, so a second call finds
 * nothing. One recording port plays both port arguments of the receiver, which lets the tests
 * count navigations and window calls together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HandOff.h"
#include "app/RunState.h"
#include "support/RecordingWindowPort.h"
#include "support/TempDir.h"

namespace zant {
namespace {

class HandOffTest : public ::testing::Test {
 protected:
  test::TempDir tmp;
  RunState state;
  test::RecordingWindowPort port;
  // Only the path is set here; no file exists until a test writes one, which the missing-file test
  // relies on.
  void SetUp() override { state.paths.HandOffFile = tmp / "~NewLoc.znt"; }
};

TEST_F(HandOffTest, WrittenPageIsShownOnceAndTheFileDeleted) {
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, "/x y/p.htm "));
  // The blank inside the address and the one at its end both survive, so neither side may trim.
  EXPECT_EQ(test::ReadAll(state.paths.HandOffFile), "/x y/p.htm \r\n");
  EXPECT_TRUE(ReceiveHandOff(state.paths.HandOffFile, port, port));
  EXPECT_EQ(port.navigated, std::vector<std::string>{"/x y/p.htm "});
  EXPECT_EQ(port.Count("SetNormal"), 1);
  EXPECT_EQ(port.Count("Raise"), 1);
  EXPECT_FALSE(test::Exists(state.paths.HandOffFile));
  // Nothing further to receive.
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, port, port));
  EXPECT_EQ(port.navigated.size(), 1u);
}

TEST_F(HandOffTest, MissingFileDoesNothing) {
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, port, port));
  EXPECT_TRUE(port.navigated.empty());
  EXPECT_EQ(port.Count("SetNormal"), 0);
}

// The file holds just a line end here. Receiving reports false, shows nothing and keeps the file,
// and a second poll behaves the same.
TEST_F(HandOffTest, EmptyLineLeavesTheFileForTheNextPoll) {
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, ""));
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, port, port));
  EXPECT_FALSE(ReceiveHandOff(state.paths.HandOffFile, port, port));
  EXPECT_TRUE(test::Exists(state.paths.HandOffFile));
  EXPECT_TRUE(port.navigated.empty());
}

TEST_F(HandOffTest, OnlyTheFirstLineCounts) {
  tmp.Write("~NewLoc.znt", "/a.htm\r\n/b.htm\r\n");
  EXPECT_EQ(ReadHandOff(state.paths.HandOffFile), std::optional<std::string>("/a.htm"));
  tmp.Write("~NewLoc.znt", "/c.htm\n/d.htm\n");
  EXPECT_EQ(ReadHandOff(state.paths.HandOffFile), std::optional<std::string>("/c.htm"));
  tmp.Write("~NewLoc.znt", "/no-line-end.htm");
  EXPECT_EQ(ReadHandOff(state.paths.HandOffFile), std::optional<std::string>("/no-line-end.htm"));
}

// A raise request has its own file and never navigates. The calls before the write and after the
// delivery return false and add no further Raise.
TEST_F(HandOffTest, RaiseRequestBringsTheWindowUpOnce) {
  const std::string raise = tmp / "~ZANTRaise.znt";
  EXPECT_FALSE(ReceiveRaiseRequest(raise, port));
  ASSERT_TRUE(WriteRaiseRequest(raise));
  EXPECT_TRUE(ReceiveRaiseRequest(raise, port));
  EXPECT_FALSE(test::Exists(raise));
  EXPECT_FALSE(ReceiveRaiseRequest(raise, port));
  EXPECT_EQ(port.Count("Raise"), 1);
  EXPECT_TRUE(port.navigated.empty());
}

// Appending would not do: only the first line is read, so the older "/first.htm" would win.
TEST_F(HandOffTest, WriteReplacesAnEarlierHandOff) {
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, "/first.htm"));
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, "/second.htm"));
  EXPECT_EQ(test::ReadAll(state.paths.HandOffFile), "/second.htm\r\n");
}

}  // namespace
}  // namespace zant
