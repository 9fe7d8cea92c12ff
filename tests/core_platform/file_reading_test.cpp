// The platform's file reading: only regular files (or links to them) can be
// opened, and no open or read ever blocks on a FIFO.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/HangGuard.h"
#include "support/TempDir.h"

namespace zant {
namespace {

namespace fs = std::filesystem;
using test::ReturnsWithoutBlocking;

TEST(FileReading, OnlyRegularFilesAndLinksToThemCanBeRead) {
  test::TempDir tmp;
  const std::string page = tmp.Write("page.htm", "<!a/!>\nline two\n");
  const std::string fifo = tmp / "fifo.htm";
  const std::string socket = tmp / "socket.htm";
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would wait forever.
  ASSERT_TRUE(test::MakeFifo(fifo));
  ASSERT_TRUE(test::MakeSocketFile(socket));
  fs::create_symlink(page, tmp / "link.htm");
  // The link's target decides: this link must be refused just as the FIFO is, while the link to
  // the page is accepted.
  fs::create_symlink(fifo, tmp / "fifo link.htm");

  struct Case {
    std::string path;
    bool readable;
  };
  // /dev/null could be opened and would read as empty, so refusing it shows that the file type is
  // checked, not merely whether opening works.
  const std::vector<Case> cases = {
      {page, true},         {tmp / "link.htm", true},
      {fifo, false},        {tmp / "fifo link.htm", false},
      {socket, false},      {tmp.MakeDir("folder.htm"), false},
      {"/dev/null", false}, {tmp / "missing.htm", false},
  };
  using Reader = std::function<bool(const std::string&)>;
  // Wrapped to one signature so that every reader meets every path and must give the same answer.
  const std::vector<std::pair<std::string, Reader>> readers = {
      {"FileExists", [](const std::string& p) { return FileExists(p); }},
      {"ReadFileBytes",
       [](const std::string& p) {
         std::string bytes;
         return ReadFileBytes(p, bytes);
       }},
      {"ReadTextLines",
       [](const std::string& p) {
         std::vector<std::string> lines;
         return ReadTextLines(p, lines);
       }},
  };
  for (const auto& reader : readers) {
    const std::string& name = reader.first;
    const Reader& read = reader.second;
    for (const Case& c : cases) {
      bool readable = false;
      EXPECT_TRUE(ReturnsWithoutBlocking([&] { readable = read(c.path); }, {fifo}))
          << name << " blocked on " << c.path;
      EXPECT_EQ(readable, c.readable) << name << " " << c.path;
    }
  }
}

TEST(FileReading, WholeFileIsReadWhateverItsSize) {
  test::TempDir tmp;
  struct Case {
    std::string name;
    std::string content;
  };
  // 70000 bytes is more than 64 KB (65536), so a reader with a buffer of that size needs a second
  // read. The 26-letter pattern does not divide 65536, so a repeated or misplaced block would
  // show.
  std::string large;
  for (int i = 0; i < 70000; ++i) large += static_cast<char>('a' + i % 26);
  for (const Case& c : std::vector<Case>{{"empty", ""}, {"small", "x\r\ny"}, {"large", large}}) {
    // Old content must be replaced, not appended to; the empty file shows that it is cleared even
    // when there is nothing to read.
    std::string bytes = "stale";
    ASSERT_TRUE(ReadFileBytes(tmp.Write(c.name, c.content), bytes)) << c.name;
    EXPECT_EQ(bytes, c.content) << c.name;
  }
}

}  // namespace
}  // namespace zant
