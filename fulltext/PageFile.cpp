/*
 * Takes a page's size and modification time, either by path alone or together with its bytes. Both
 * functions build the stamp in StampOf, so their results compare equal while the file stays
 * unchanged.
 */
#include "fulltext/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zant {
namespace {

PageStamp StampOf(const struct stat& st) {
  PageStamp s;
  s.size = static_cast<std::int64_t>(st.st_size);
  // Seconds and nanoseconds become one number: 5 s and 20 ns give 5000000020.
  s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
              static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  return s;
}

}  // namespace

PageStamp StatPage(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return StampOf(st);
}

bool ReadPageFile(const std::string& path, std::size_t maxBytes, std::string& out,
                  PageStamp& stamp) {
  out.clear();
  stamp = {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // The size is compared as 64 bits before it is narrowed, so a huge file still yields maxBytes.
  const std::size_t want = static_cast<std::uint64_t>(st.st_size) < maxBytes
                               ? static_cast<std::size_t>(st.st_size)
                               : maxBytes;
  out.resize(want);
  std::size_t got = 0;
  // The size seen by fstat bounds the read; a file that shrinks meanwhile
  // ends it early.
  while (got < want) {
    const ssize_t n = ::read(fd, out.data() + got, want - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  ::close(fd);
  // The stamp keeps the full size from fstat, even when the cap or an early end left fewer bytes
  // in out.
  stamp = StampOf(st);
  return true;
}

}  // namespace zant
