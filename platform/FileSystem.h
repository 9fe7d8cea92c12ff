#pragma once
// File-system services of the platform: existence test, folders, attributes,
// whole-file writes, line reading and the wildcard directory listing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zant {

// What tells one version of a file from another: the file it is (a file
// replaced by a rename is another one, even with the same bytes), its size
// and its modification time.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;
  std::int64_t mtimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// A regular file (or a link to one) opened for reading. Opening never
// blocks: the file is opened non-blocking and its type is checked on the open
// descriptor, so a FIFO, a socket or a device named like a page or a data
// file is refused before anything is read from it (a FIFO without a writer
// would otherwise block the open, and then every read, for good).
class RegularFileReader {
 public:
  explicit RegularFileReader(const std::string& path);
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The file's size when it was opened.
  std::size_t Size() const { return size_; }
  // The opened file's stamp, taken when it was opened.
  const FileStamp& Stamp() const { return stamp_; }
  // Reads up to size bytes into buf; 0 at the end of the file or on an error.
  std::size_t Read(char* buf, std::size_t size);

 private:
  int fd_ = -1;
  std::size_t size_ = 0;
  FileStamp stamp_;
};

// True exactly when the path names a file that can be opened for reading: a
// regular file or a link to one. A folder, a FIFO, a socket or a device
// counts as missing.
bool FileExists(const std::string& path);

// Creates that one folder; every failure (exists already, parent missing) is ignored.
void MakeFolder(const std::string& path);

// Whether files can be made in the folder: creates it where it is missing
// (with the folders above it), then creates and removes an empty temporary
// file in it (named by TempFileNameFor). False, with the system's reason
// ("Read-only file system"), when either fails. A full disk passes: its
// writes fail one by one, each with its own reason.
[[nodiscard]] bool FolderWritable(const std::string& folder, std::string& reason);

// The steps where a data file's attributes are set to normal or to hidden.
// Here both do nothing: the file system has no such attributes, and hiding
// a file would take a name that begins with a dot, which the data files'
// fixed names do not have (they are never renamed). The calls stay to mark
// the steps.
inline void SetFileNormalNoOp(const std::string& /*path*/) {}
inline void SetFileHiddenNoOp(const std::string& /*path*/) {}

// Deletes a file; false when it did not exist or could not be deleted. The
// second form gives the system's reason ("Read-only file system") when the
// file is there and could not be deleted, and an empty reason when there was
// no file to delete.
bool DeleteFileAt(const std::string& path);
bool DeleteFileAt(const std::string& path, std::string& reason);

// Replaces the file whole: writes a temporary file in the same folder (named
// by TempFileNameFor), then renames it over the target. A symbolic link at the target is replaced
// itself, never written through. False (target unchanged) on any failure;
// the second form then also gives the system's reason ("No space left on
// device"), for the message that names the file.
[[nodiscard]] bool WriteFileWhole(const std::string& path, const std::string& content);
[[nodiscard]] bool WriteFileWhole(const std::string& path, const std::string& content,
                                  std::string& reason);

// Reads the whole file as bytes; false when it cannot be opened (only
// regular files can, see RegularFileReader). The second form also gives the
// stamp of the file that was read.
bool ReadFileBytes(const std::string& path, std::string& out);
bool ReadFileBytes(const std::string& path, std::string& out, FileStamp& stamp);

// Splits text into lines. A line ends at CR LF, at a lone CR and at a lone LF;
// the line end is not part of the line. Text after the last line end is a last
// line; a final line end does not start an empty line.
std::vector<std::string> SplitLines(const std::string& text);

// Reads a text file into lines (rules of SplitLines); false when it cannot be opened.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

struct FolderEntry {
  std::string name;  // the entry's name, no folder
  bool isFolder = false;
  bool isFile = false;  // a regular file, or a link to one
};

// Case-insensitive wildcard match with '*' and '?' (the C library's fnmatch;
// a backslash is a character like any other). Of the Windows rule that
// lets "*.htm" match every extension that begins with "htm" (the short names
// of long extensions), only ".html" is kept: a pattern ending in ".htm" also
// matches a name ending in ".html". An editor's "a.htm~", "a.htmx" or
// "a.htm.bak" matches no page pattern.
bool WildcardMatch(const std::string& pattern, const std::string& name);

// Lists the entries of a folder whose names match the pattern, in name
// order ignoring ASCII case (ties by the exact bytes). "." and ".." are never
// listed. An unreadable folder gives an empty list.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern);

// The real path of an existing file or folder, every link and "." or ".."
// resolved; empty when it cannot be resolved.
std::string RealPath(const std::string& path);

// True when the real path `real` is the folder `realFolder` itself or lies
// below it (both as RealPath gives them, neither empty).
bool IsWithinFolder(const std::string& realFolder, const std::string& real);

// Joins a folder and a name with the path separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Ascending comparison ignoring ASCII case; ties broken by the exact bytes.
bool LessIgnoringCase(const std::string& a, const std::string& b);

}  // namespace zant
