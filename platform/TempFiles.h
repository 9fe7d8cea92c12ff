#pragma once
// The temporary files of whole-file writes: their one naming pattern, and
// the removal of those an interrupted write left behind.

#include <chrono>
#include <cstdint>
#include <string>

namespace zant {

// A temporary file untouched for this long is a leftover: no write of the
// program keeps one open that long without writing to it, and another
// running instance may be writing one right now, so younger ones are kept.
inline constexpr std::chrono::seconds kStaleTempFileAge{5 * 60};

// The name of the temporary file through which a whole-file write of the
// file `name` goes: "." + name + "." + 16 lower-case hex digits of tag +
// ".tmp" (".000 Main.htm.0123456789abcdef.tmp"). It starts with a dot, so it
// is a hidden file, and it never ends in a page's extension.
std::string TempFileNameFor(const std::string& name, std::uint64_t tag);

// True exactly for the names TempFileNameFor gives (with a non-empty name).
bool IsTempFileName(const std::string& name);

// Removes the file folder/name when its name is a temporary file's, it is a
// regular file (not a link, not a folder) and it was last written at least
// minAge ago. Gives whether it was removed.
bool RemoveStaleTempFile(const std::string& folder, const std::string& name,
                         std::chrono::seconds minAge = kStaleTempFileAge);

// Does the same for every entry of the folder (not below it). Gives the
// number of files removed.
int RemoveStaleTempFiles(const std::string& folder,
                         std::chrono::seconds minAge = kStaleTempFileAge);

}  // namespace zant
