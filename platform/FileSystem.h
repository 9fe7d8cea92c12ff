#pragma once
// File-system services of the platform: existence test, folders, attributes,
// whole-file writes, line reading and the wildcard directory listing.

#include <string>
#include <vector>

namespace zant {

// True exactly when the path names a file that can be opened for reading.
// A folder counts as missing.
bool FileExists(const std::string& path);

// Creates that one folder; every failure (exists already, parent missing) is ignored.
void MakeFolder(const std::string& path);

// File attributes. Normal and hidden have no POSIX equivalent: both are
// no-ops that succeed. Data files are never renamed to hide them.
bool SetFileNormal(const std::string& path);
bool SetFileHidden(const std::string& path);

// Deletes a file; false when it did not exist or could not be deleted.
bool DeleteFileAt(const std::string& path);

// Replaces the file whole: writes a temporary file in the same folder, then
// renames it over the target. A symbolic link at the target is replaced
// itself, never written through. False (target unchanged) on any failure.
bool WriteFileWhole(const std::string& path, const std::string& content);

// Reads the whole file as bytes; false when it cannot be opened.
bool ReadFileBytes(const std::string& path, std::string& out);

// Splits text into lines. A line ends at CR LF, at a lone CR and at a lone LF;
// the line end is not part of the line. Text after the last line end is a last
// line; a final line end does not start an empty line.
std::vector<std::string> SplitLines(const std::string& text);

// Reads a text file into lines (rules of SplitLines); false when it cannot be opened.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

struct FolderEntry {
  std::string name;  // the entry's name, no folder
  bool isFolder = false;
};

// Case-insensitive wildcard match with '*' and '?'. As on Windows, a pattern
// whose last dot is followed by exactly three plain characters also matches
// names whose extension only begins with them ("*.htm" matches "a.html").
bool WildcardMatch(const std::string& pattern, const std::string& name);

// Lists the entries of a folder whose names match the pattern, in name
// order ignoring ASCII case (ties by the exact bytes). "." and ".." are never
// listed. An unreadable folder gives an empty list.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern);

// Joins a folder and a name with the path separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Ascending comparison ignoring ASCII case; ties broken by the exact bytes.
bool LessIgnoringCase(const std::string& a, const std::string& b);

}  // namespace zant
