#pragma once
// Reading a help page for the full-text index without ever blocking: only
// regular files are read, and only up to a fixed number of bytes.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zant {

// Pages past this size are indexed by their first 4 MiB. A help page is a few
// KB to a few hundred KB; the cap keeps a stray huge file (a video saved with
// ".htm") from filling memory and the index.
inline constexpr std::size_t kPageByteCap = 4u << 20;

// What identifies one version of a page on disk. A page that could not be
// read has size -1 and mtime 0.
struct PageStamp {
  std::int64_t size = -1;
  std::int64_t mtimeNs = 0;

  bool operator==(const PageStamp&) const = default;
};

// The stamp of the file at the path, following symbolic links; the
// unreadable stamp when it is missing or no regular file. Never opens it.
PageStamp StatPage(const std::string& path);

// Reads up to maxBytes of a regular file into out. The file is opened
// without blocking (a FIFO named like a page would otherwise wait for a
// writer) and checked on the open descriptor, so a file swapped for
// something else after StatPage is still never read. stamp receives the
// size and modification time seen on that descriptor. False, with out empty
// and the unreadable stamp, when it cannot be opened or is no regular file.
bool ReadPageFile(const std::string& path, std::size_t maxBytes, std::string& out,
                  PageStamp& stamp);

}  // namespace zant
