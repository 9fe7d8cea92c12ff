// A whole-file write that fails leaves the old file whole and gives the
// system's reason, on a full disk and in a read-only folder.

#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/WriteFailure.h"
#include "support/SmallMount.h"

namespace zant {
namespace {

using test::ReadAll;
using test::SmallMount;

TEST(WholeWrite, FullDiskKeepsTheOldFileAndSaysNoSpace) {
  SmallMount disk(64);
  // Skips with the mount's own explanation where no such disk can be set up, so these cases need
  // not fail there.
  if (!disk.Usable()) GTEST_SKIP() << disk.Why();
  const std::string file = disk / "list.znt";
  // Written while there is still room; after Fill() this set-up write could fail as well.
  ASSERT_TRUE(WriteFileWhole(file, "old\r\n"));
  disk.Fill();
  std::string reason;
  // 8192 bytes against the five of "old\r\n", so the new content needs space the filled disk
  // lacks.
  EXPECT_FALSE(WriteFileWhole(file, std::string(8192, 'n'), reason));
  EXPECT_EQ(reason, "No space left on device");
  EXPECT_EQ(ReadAll(file), "old\r\n");
}

TEST(WholeWrite, ReadOnlyFolderKeepsTheOldFileAndSaysSo) {
  SmallMount disk(64);
  if (!disk.Usable()) GTEST_SKIP() << disk.Why();
  const std::string file = disk / "list.znt";
  ASSERT_TRUE(WriteFileWhole(file, "old\r\n"));
  // Comes after the first write, which needs the folder writable.
  ASSERT_TRUE(disk.MakeReadOnly());
  std::string reason;
  EXPECT_FALSE(WriteFileWhole(file, "new\r\n", reason));
  EXPECT_EQ(reason, "Read-only file system");
  EXPECT_EQ(ReadAll(file), "old\r\n");
}

TEST(WholeWrite, SuccessLeavesNoReason) {
  test::TempDir dir;
  // Starts non-empty, so the check below shows that a successful write clears the reason rather
  // than leaving it untouched.
  std::string reason = "stale";
  EXPECT_TRUE(WriteFileWhole(dir / "a.txt", "x", reason));
  EXPECT_EQ(reason, "");
}

TEST(WriteFailureMessages, NameTheFileOrFolderAndTheReason) {
  EXPECT_EQ(FileNotWrittenMessage("/d/~ZANTSearch.znt", "No space left on device"),
            "Could not write the file \"/d/~ZANTSearch.znt\": No space left on device.");
  EXPECT_EQ(DataFolderNotWritableMessage("/d", "Read-only file system"),
            "Could not write to the data folder \"/d\": Read-only file system.");
  // With no reason the colon goes too, and the sentence still ends in a full stop.
  EXPECT_EQ(FileNotWrittenMessage("/d/a", ""), "Could not write the file \"/d/a\".");
}

}  // namespace
}  // namespace zant
