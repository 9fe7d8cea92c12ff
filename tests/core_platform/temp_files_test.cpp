// The temporary files of whole-file writes: one naming pattern for the
// writer and the cleaner, and only stale files of exactly that pattern go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/TempFiles.h"
#include "support/TempDir.h"

namespace zant {
namespace {

namespace fs = std::filesystem;

TEST(TempFiles, OnlyTheWritersOwnNamesCount) {
  EXPECT_EQ(TempFileNameFor("000 Main.htm", 0x0123456789abcdefULL),
            ".000 Main.htm.0123456789abcdef.tmp");
  EXPECT_TRUE(IsTempFileName(TempFileNameFor("~ZANTContent.znt", 42)));
  EXPECT_TRUE(IsTempFileName(TempFileNameFor("x", ~0ULL)));
  for (const char* name : {
           ".000 Main.htm.0123456789ABCDEF.tmp",   // upper-case digits
           ".000 Main.htm.0123456789abcde.tmp",    // 15 digits
           ".000 Main.htm.0123456789abcdef0.tmp",  // 17 digits
           ".000 Main.htm.0123456789abcdeg.tmp",   // not a hex digit
           "000 Main.htm.0123456789abcdef.tmp",    // not hidden
           "..0123456789abcdef.tmp",               // no name
           ".000 Main.htm-0123456789abcdef.tmp",   // no dot before the digits
           ".000 Main.htm.0123456789abcdef.tmp~",  // an editor's backup of one
           ".000 Main.htm.0123456789abcdef.TMP",
           ".000 Main.htm.0123456789abcdef",
           ".000 Main.htm",
       }) {
    EXPECT_FALSE(IsTempFileName(name)) << name;
  }
}

TEST(TempFiles, StaleOnesOfThePatternAreRemovedAndNothingElse) {
  test::TempDir tmp;
  const auto now = fs::file_time_type::clock::now();
  const auto old = now - std::chrono::hours(1);
  const std::string stale = TempFileNameFor("000 Main.htm", 1);
  struct Case {
    std::string name;
    fs::file_time_type written;
    bool removed;
  };
  const std::vector<Case> cases = {
      {stale, old, true},
      {TempFileNameFor("~ZANTSearch.znt", 2), now, false},  // a write may be running
      {TempFileNameFor("~ZANTSearch.znt", 3), now + std::chrono::hours(1), false},
      {".000 Main.htm.0123456789ABCDEF.tmp", old, false},
      {"notes.tmp", old, false},
      {".000 Main.htm", old, false},
  };
  for (const Case& c : cases) {
    tmp.Write(c.name, "x");
    fs::last_write_time(tmp / c.name, c.written);
  }
  // Neither a folder nor a link of that name is the writer's.
  const std::string folder = tmp.MakeDir(TempFileNameFor("dir", 4));
  fs::last_write_time(folder, old);
  const std::string target = tmp.Write("target", "kept");
  fs::create_symlink(target, tmp / TempFileNameFor("link", 5));

  EXPECT_EQ(RemoveStaleTempFiles(tmp.path()), 1);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(tmp / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_symlink(tmp / TempFileNameFor("link", 5)));
  EXPECT_EQ(test::ReadAll(target), "kept");
}

}  // namespace
}  // namespace zant
