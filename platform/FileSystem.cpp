/*
 * Reads, writes, lists and compares files and folders for the rest of the program, reporting
 * failure by return value, sometimes with a reason text, rather than by filesystem exceptions.
 * Whole-file reads and the existence check go through RegularFileReader, which accepts nothing but
 * regular files. Writes go to a temporary file that is then renamed over the target. Folder
 * listings combine the wildcard match with the case-blind order, and RealPath prepares paths for
 * IsWithinFolder.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/AsciiText.h"
#include "platform/PathSep.h"
#include "platform/TempFiles.h"

namespace fs = std::filesystem;

namespace zant {

RegularFileReader::RegularFileReader(const std::string& path) {
  if (path.empty()) return;
  // O_NONBLOCK makes the open of a FIFO return at once; for a regular file
  // it changes nothing. O_NOCTTY keeps a terminal device from becoming ours.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  // The check is made on the open descriptor, not the path, so it concerns the very file that will
  // be read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::size_t>(st.st_size);
  stamp_.device = static_cast<std::uint64_t>(st.st_dev);
  stamp_.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp_.size = static_cast<std::int64_t>(st.st_size);
  // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007.
  stamp_.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
                   static_cast<std::int64_t>(st.st_mtim.tv_nsec);
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

// A result of 0 means end of file, a failed read or a reader without a file. A read interrupted by
// a signal is repeated, and fewer bytes than asked for may come back.
std::size_t RegularFileReader::Read(char* buf, std::size_t size) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buf, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return 0;
  }
}

// True only for a regular file that can be opened for reading; a folder or an unreadable file
// gives false.
bool FileExists(const std::string& path) {
  return RegularFileReader(path).IsOpen();
}

// Creates only the last folder of the path, so its parent must exist. Errors are dropped.
void MakeFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directory(path, ec);
}

// Creates the folder with its parents if needed, then tries a real file in it, since permission
// bits alone do not show a read-only mount, for instance.
bool FolderWritable(const std::string& folder, std::string& reason) {
  reason.clear();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  for (int attempt = 0; attempt < 8; ++attempt) {
    const fs::path probe = fs::path(folder) / TempFileNameFor("probe", rng());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      // The random name is taken; another is drawn, up to eight times.
      if (errno == EEXIST) continue;
      reason = std::generic_category().message(errno);
      return false;
    }
    ::close(fd);
    fs::remove(probe, ec);
    return true;
  }
  reason = std::generic_category().message(EEXIST);
  return false;
}

bool DeleteFileAt(const std::string& path) {
  std::string reason;
  return DeleteFileAt(path, reason);
}

bool DeleteFileAt(const std::string& path, std::string& reason) {
  reason.clear();
  std::error_code ec;
  // symlink_status does not follow links, so a link to a folder is itself removed. A real folder
  // is refused with an empty reason, and a missing file likewise gives false without one.
  if (fs::is_directory(fs::symlink_status(path, ec))) return false;
  const bool removed = fs::remove(path, ec);
  if (ec) reason = ec.message();
  return removed;
}

bool WriteFileWhole(const std::string& path, const std::string& content) {
  std::string reason;
  return WriteFileWhole(path, content, reason);
}

bool WriteFileWhole(const std::string& path, const std::string& content, std::string& reason) {
  reason.clear();
  fs::path target(path);
  fs::path folder = target.parent_path();
  // A bare name such as "a.txt" has no parent path, so the temporary file goes to the current
  // folder.
  if (folder.empty()) folder = ".";
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::error_code ec;
  const auto fail = [&reason](int error) {
    // An error number of 0 would read as success, so EIO stands in for it.
    reason = std::generic_category().message(error != 0 ? error : EIO);
    return false;
  };
  for (int attempt = 0; attempt < 8; ++attempt) {
    // The temporary file lies in the target's own folder because a rename works only within one
    // file system. There it replaces the target in one step, so readers see the old content or the
    // new, never a part.
    fs::path temp = folder / TempFileNameFor(target.filename().string(), rng());
    // The "x" makes the open fail when the name exists, so no other file is overwritten.
    std::FILE* f = std::fopen(temp.c_str(), "wxb");
    if (!f) {
      if (errno == EEXIST) continue;
      return fail(errno);
    }
    int error = 0;
    if (std::fwrite(content.data(), 1, content.size(), f) != content.size()) error = errno;
    if (std::fflush(f) != 0 && error == 0) error = errno;
    // Buffered data may fail only at the flush or the close, so both are checked. The file is
    // closed in every case, and the first error is the one reported.
    if (std::fclose(f) != 0 && error == 0) error = errno;
    bool ok = error == 0;
    if (ok) {
      // Keep the permissions of a file being replaced.
      auto st = fs::symlink_status(target, ec);
      if (!ec && fs::is_regular_file(st)) fs::permissions(temp, st.permissions(), ec);
      // Failing to copy the permissions does not stop the save.
      ec.clear();
      fs::rename(temp, target, ec);
      if (ec) error = ec.value();
      ok = !ec;
    }
    // The cause is already in error, so ec can be reused for the clean-up.
    if (!ok) fs::remove(temp, ec);
    return ok || fail(error);
  }
  return fail(EEXIST);
}

bool ReadFileBytes(const std::string& path, std::string& out) {
  FileStamp stamp;
  return ReadFileBytes(path, out, stamp);
}

bool ReadFileBytes(const std::string& path, std::string& out, FileStamp& stamp) {
  RegularFileReader file(path);
  if (!file.IsOpen()) return false;
  stamp = file.Stamp();
  out.clear();
  // The size at opening is a hint; a file that grows meanwhile is read on.
  out.resize(file.Size() + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == out.size()) out.resize(out.size() * 2);
    const std::size_t n = file.Read(out.data() + used, out.size() - used);
    if (n == 0) break;
    used += n;
  }
  out.resize(used);
  return true;
}

// Ends a line at CR, LF or CR LF. "a\r\nb\n\nc" gives "a", "b", "" and "c"; a break at the very
// end adds no empty line, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;  // where the line being read begins
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text, start, i - start);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text, start);
  return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (!ReadFileBytes(path, text)) return false;
  lines = SplitLines(text);
  return true;
}

namespace {

bool PatternMatch(const std::string& pattern, const std::string& name) {
  // Case is ignored and a backslash is an ordinary character. Without FNM_PERIOD, "*" also matches
  // names that begin with a dot.
  return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

}  // namespace

// The pattern "*.htm" also takes "index.html", but "*.html" does not take "index.htm".
bool WildcardMatch(const std::string& pattern, const std::string& name) {
  if (PatternMatch(pattern, name)) return true;
  // ".html" is the one long extension whose short form a page pattern names.
  static constexpr std::string_view kShortExt = ".htm";
  // The length is tested first, as the subtraction would wrap round for a shorter pattern.
  if (pattern.size() < kShortExt.size() || ToLowerAscii(std::string_view(pattern).substr(
                                               pattern.size() - kShortExt.size())) != kShortExt)
    return false;
  return PatternMatch(pattern + "l", name);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(AsciiLower(a[i]));
    unsigned char y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Names that differ only in case fall back to byte order, "A" before "a", so that sorting gives
  // them a fixed order.
  return a < b;
}

// A folder that cannot be opened gives an empty list, and an error midway ends the list with the
// entries found so far. Each entry's look-up has its own error code, so one bad entry does not
// stop the rest.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return entries;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().string();
    if (name == "." || name == "..") continue;
    if (!WildcardMatch(pattern, name)) continue;
    std::error_code e2;
    // Both follow links: a link to a folder is a folder, a link to a regular
    // file a file. A FIFO, socket or device is neither. (The type the listing
    // gave is used where there is one, so only links cost a look-up.)
    const bool isFolder = it->is_directory(e2);
    const bool isFile = !e2 && !isFolder && it->is_regular_file(e2);
    if (e2) continue;  // an entry whose attributes cannot be read is passed over
    entries.push_back({name, isFolder, isFile});
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return LessIgnoringCase(a.name, b.name);
  });
  return entries;
}

// The path must exist to be resolved; otherwise the result is empty, which IsWithinFolder refuses.
std::string RealPath(const std::string& path) {
  std::error_code ec;
  const fs::path real = fs::canonical(path, ec);
  return ec ? std::string() : real.string();
}

// Compares text only, so both paths must already be resolved. "/a/b" holds itself and "/a/b/c" but
// not "/a/bc", where the character after the prefix is no separator.
bool IsWithinFolder(const std::string& realFolder, const std::string& real) {
  if (realFolder.empty() || real.empty()) return false;
  if (real.compare(0, realFolder.size(), realFolder) != 0) return false;
  // The root folder "/" ends in the separator itself.
  return real.size() == realFolder.size() || realFolder.back() == kPathSep ||
         real[realFolder.size()] == kPathSep;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + kPathSep + name;
}

}  // namespace zant
