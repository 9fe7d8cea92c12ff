#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fulltext/PageFile.h"
#include "support/TempDir.h"

namespace zant {
namespace {

using test::TempDir;

// A page is read only when it is a regular file, never waiting on anything
// else that carries a page's name, and never past the cap.
TEST(PageFile, ReadsRegularFilesOnlyAndNoMoreThanTheCap) {
  TempDir tmp;
  const std::string page = tmp.Write("page.htm", "abcdefgh");
  const std::string fifo = tmp / "fifo.htm";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = tmp.MakeDir("folder.htm");

  struct Case {
    const char* name;
    std::string path;
    std::size_t cap;
    bool read;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"whole page", page, 100, true, "abcdefgh"},
      {"cut at the cap", page, 4, true, "abcd"},
      {"FIFO named like a page", fifo, 100, false, ""},
      {"folder named like a page", folder, 100, false, ""},
      {"missing", tmp / "missing.htm", 100, false, ""},
  };
  for (const Case& c : cases) {
    std::string out = "left over";
    PageStamp stamp;
    EXPECT_EQ(ReadPageFile(c.path, c.cap, out, stamp), c.read) << c.name;
    EXPECT_EQ(out, c.bytes) << c.name;
    // The stamp is the file's own, also when only part of it was read, and
    // equals what StatPage sees without opening it.
    EXPECT_EQ(stamp, StatPage(c.path)) << c.name;
    EXPECT_EQ(stamp.size, c.read ? 8 : -1) << c.name;
  }
}

}  // namespace
}  // namespace zant
