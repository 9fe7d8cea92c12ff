/*
 * Exercises the bookmark list through its public functions, comparing the table in memory with the
 * exact bytes of the file behind it. The tests pass the same three things to the calls: the table
 * in the run state, the file's path, and a scripted host that records splash texts and message
 * boxes. Adding and removing are expected to save at once, so the file can be read straight after
 * each call. The last test repeats both changes on a small mount that refuses writes, where table
 * and file must stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunState.h"
#include "platform/WriteFailure.h"
#include "search/BookmarkStore.h"
#include "support/ScriptedHost.h"
#include "support/SmallMount.h"
#include "support/TempDir.h"

namespace zant {
namespace {

using Titles = std::vector<std::string>;

class BookmarkStoreTest : public ::testing::Test {
 protected:
  test::TempDir tmp;
  test::ScriptedHost host;
  RunState state;
  // Only the path is set here; no file is made. Tests that need one write it under this same name
  // or let the first add create it.
  void SetUp() override { state.paths.BookmarksFile = tmp / "~ZANTBookMarks.znt"; }
  std::string FileText() const { return test::ReadAll(state.paths.BookmarksFile); }
  void Add(const std::string& title, const std::string& location) {
    // A failed ASSERT in a helper returns from the helper only, so the test goes on; the streamed
    // title tells which call failed.
    ASSERT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, title, location),
              AddBookmarkResult::Added)
        << title;
  }
  void Remove(int itemIndex) {
    ASSERT_EQ(RemoveBookmark(state.bookmarks, state.paths.BookmarksFile, host, itemIndex),
              RemoveBookmarkResult::Removed)
        << itemIndex;
  }
};

TEST_F(BookmarkStoreTest, NoFileLoadsNothing) {
  EXPECT_FALSE(LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host));
  EXPECT_TRUE(host.splashMessages.empty());
  EXPECT_TRUE(BookmarkTitles(state.bookmarks).empty());
}

TEST_F(BookmarkStoreTest, LoadCutsAtTitleCharactersAndStopsAtAnEmptyLine) {
  // The first comma or colon ends the title and the rest of the line is the location, so "Speeds,
  // feeds,/h/speeds.htm" gives "Speeds" and " feeds,/h/speeds.htm", with its leading space. The
  // empty line ends the list, so "After" is not loaded and the count is 3.
  tmp.Write("~ZANTBookMarks.znt",
            "Axes,/h/0100 Setup/0200 Axes_VDX.htm\r\n"
            "Speeds, feeds,/h/speeds.htm\r\n"  // a comma in the title
            "Note: spindle,/h/spindle.htm\n"   // a colon in the title, LF line end
            "\r\n"
            "After,/h/after.htm\r\n");
  ASSERT_TRUE(LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host));
  EXPECT_EQ(host.splashMessages, Titles{"Loading Bookmarks..."});
  EXPECT_EQ(BookmarkTitles(state.bookmarks), (Titles{"Axes", "Speeds", "Note"}));
  EXPECT_EQ(state.bookmarks.BookmarkCount, 3);
  EXPECT_EQ(*BookmarkLocation(state.bookmarks, 0), "/h/0100 Setup/0200 Axes_VDX.htm");
  EXPECT_EQ(*BookmarkLocation(state.bookmarks, 1), " feeds,/h/speeds.htm");
  EXPECT_EQ(*BookmarkLocation(state.bookmarks, 2), " spindle,/h/spindle.htm");
  // Index 3 equals the count, the first one past the end; it and a negative index both give no
  // location.
  EXPECT_FALSE(BookmarkLocation(state.bookmarks, 3));
  EXPECT_FALSE(BookmarkLocation(state.bookmarks, -1));
}

TEST_F(BookmarkStoreTest, LoadReplacesTheTable) {
  tmp.Write("~ZANTBookMarks.znt", "One,/1.htm\r\n");
  LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host);
  // A load that appended would give "One" twice here.
  LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host);
  EXPECT_EQ(BookmarkTitles(state.bookmarks), Titles{"One"});
}

TEST_F(BookmarkStoreTest, AddSavesAndRefusesDuplicateAndEmptyTitles) {
  Add("Axes", "/a.htm");
  Add("Spindle", "/s.htm");
  EXPECT_EQ(FileText(), "Axes,/a.htm\r\nSpindle,/s.htm\r\n");

  EXPECT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, "Axes", "/a.htm"),
            AddBookmarkResult::AlreadyInList);
  // The title alone decides: a different location does not make the bookmark new.
  EXPECT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, "Axes", "/other.htm"),
            AddBookmarkResult::AlreadyInList);
  EXPECT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, "", "/empty.htm"),
            AddBookmarkResult::AlreadyInList);
  // Three copies of the text, one for each refused call above.
  EXPECT_EQ(host.MessageTexts(), Titles(3, "Item already in your list."));
  // Case counts.
  Add("axes", "/lower.htm");
  EXPECT_EQ(BookmarkTitles(state.bookmarks), (Titles{"Axes", "Spindle", "axes"}));
  EXPECT_EQ(FileText(), "Axes,/a.htm\r\nSpindle,/s.htm\r\naxes,/lower.htm\r\n");
}

TEST_F(BookmarkStoreTest, RemovingTheMiddleOfThreeKeepsTheOrder) {
  Add("One", "/1.htm");
  Add("Two", "/2.htm");
  Add("Three", "/3.htm");
  Remove(1);
  EXPECT_EQ(BookmarkTitles(state.bookmarks), (Titles{"One", "Three"}));
  EXPECT_EQ(*BookmarkLocation(state.bookmarks, 1), "/3.htm");
  // The later entry moves down a slot and the slot it leaves, now past the count, is blanked.
  EXPECT_TRUE(state.bookmarks.Bookmarks[2].Title.empty());
  EXPECT_EQ(FileText(), "One,/1.htm\r\nThree,/3.htm\r\n");
  // The file loads back to the same list.
  RunState again;
  // Only the paths are copied, so the titles below can come from nowhere but the file.
  again.paths = state.paths;
  LoadBookmarks(again.bookmarks, again.paths.BookmarksFile, host, host);
  EXPECT_EQ(BookmarkTitles(again.bookmarks), (Titles{"One", "Three"}));
}

TEST_F(BookmarkStoreTest, RemovingTheOnlyBookmarkLeavesAnEmptyFile) {
  Add("One", "/1.htm");
  Remove(0);
  EXPECT_TRUE(BookmarkTitles(state.bookmarks).empty());
  EXPECT_TRUE(test::Exists(state.paths.BookmarksFile));
  EXPECT_EQ(FileText(), "");
  // Nothing selected any more.
  EXPECT_EQ(RemoveBookmark(state.bookmarks, state.paths.BookmarksFile, host, 0),
            RemoveBookmarkResult::NoEntry);
  // A removal that finds no entry is silent, unlike a refused add, which shows a message.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BookmarkStoreTest, DuplicateTitlesFromTheFileAreRemovedOneAtATime) {
  // Two stored titles cut to the same text: removing one keeps the other.
  tmp.Write("~ZANTBookMarks.znt", "A,b,/1.htm\r\nA:c,/2.htm\r\n");
  LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host);
  ASSERT_EQ(BookmarkTitles(state.bookmarks), (Titles{"A", "A"}));
  Remove(0);
  EXPECT_EQ(BookmarkTitles(state.bookmarks), Titles{"A"});
  // Both entries read "A", so only the location shows that the first went: "c,/2.htm" comes from
  // the second line.
  EXPECT_EQ(*BookmarkLocation(state.bookmarks, 0), "c,/2.htm");
}

TEST_F(BookmarkStoreTest, FullTableRefusesAnotherBookmark) {
  std::string file;
  for (int i = 0; i < 2600; ++i)
    file += "T" + std::to_string(i) + ",/p" + std::to_string(i) + "\r\n";
  tmp.Write("~ZANTBookMarks.znt", file);
  LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host);
  // The table holds 2501 entries, T0 to T2500; the remaining 99 lines of the file are dropped
  // without a message box, as the single message checked below shows.
  EXPECT_EQ(state.bookmarks.BookmarkCount, 2501);
  EXPECT_EQ(BookmarkTitles(state.bookmarks).back(), "T2500");
  EXPECT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, "New", "/new.htm"),
            AddBookmarkResult::ListFull);
  EXPECT_EQ(host.MessageTexts(), Titles{kBookmarksFullMessage});
  EXPECT_EQ(state.bookmarks.BookmarkCount, 2501);
  // After a removal there is room again.
  Remove(0);
  Add("New", "/new.htm");
  EXPECT_EQ(BookmarkTitles(state.bookmarks).back(), "New");
  EXPECT_EQ(state.bookmarks.Bookmarks.size(), 2501u);
}

TEST_F(BookmarkStoreTest, ClearingTheTableKeepsTheFile) {
  Add("One", "/1.htm");
  // Takes no path: only the table in memory is emptied, and a later load brings the list back.
  ClearBookmarkTable(state.bookmarks);
  EXPECT_TRUE(BookmarkTitles(state.bookmarks).empty());
  EXPECT_EQ(FileText(), "One,/1.htm\r\n");
  LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host);
  EXPECT_EQ(BookmarkTitles(state.bookmarks), Titles{"One"});
}

// The bookmarks file on a disk that cannot take it (full, or read-only): an
// added bookmark is not shown as kept and a removed one stays; the message
// names the file and the system's reason; the old file stays whole.
TEST(BookmarkWriteFailure, ChangeThatCannotBeSavedIsUndoneAndTold) {
  struct Case {
    const char* what;
    // The system's text for the error, expected word for word inside the message.
    const char* reason;
  };
  for (const Case& c :
       {Case{"full", "No space left on device"}, Case{"read-only", "Read-only file system"}}) {
    SCOPED_TRACE(c.what);
    test::SmallMount mount(64);
    // Skipping returns from the whole test, so the second case is not tried either.
    if (!mount.Usable()) GTEST_SKIP() << mount.Why();
    test::ScriptedHost host;
    RunState state;
    state.paths.BookmarksFile = mount / "~ZANTBookMarks.znt";
    for (const char* title : {"One", "Two"}) {
      ASSERT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, title, "/p.htm"),
                AddBookmarkResult::Added);
    }
    // Taken while the disk still accepts writes; both failed changes must leave exactly these
    // bytes.
    const std::string before = test::ReadAll(state.paths.BookmarksFile);
    if (std::string(c.what) == "full") {
      mount.Fill();
    } else {
      ASSERT_TRUE(mount.MakeReadOnly());
    }

    EXPECT_EQ(AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, "Three", "/3.htm"),
              AddBookmarkResult::NotSaved);
    // The failed add left the table alone, so index 0 is still "One".
    EXPECT_EQ(RemoveBookmark(state.bookmarks, state.paths.BookmarksFile, host, 0),
              RemoveBookmarkResult::NotSaved);
    EXPECT_EQ(host.MessageTexts(),
              (Titles{BookmarkNotAddedMessage(state.paths.BookmarksFile, c.reason),
                      BookmarkNotRemovedMessage(state.paths.BookmarksFile, c.reason)}));
    for (const test::ShownMessage& m : host.messages) EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(BookmarkTitles(state.bookmarks), (Titles{"One", "Two"}));
    EXPECT_EQ(state.bookmarks.BookmarkCount, 2);
    // The slot "Three" would have taken is blank again, not merely hidden by the count.
    EXPECT_TRUE(state.bookmarks.Bookmarks[2].Title.empty());
    EXPECT_EQ(*BookmarkLocation(state.bookmarks, 0), "/p.htm");
    EXPECT_EQ(test::ReadAll(state.paths.BookmarksFile), before);
  }
}

}  // namespace
}  // namespace zant
