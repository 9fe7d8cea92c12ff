#pragma once
// The reading rule for list files with empty lines, shared by the navigation
// list builder, the directory-page builder and the tree loader.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace zant {

// Reads the file's lines into out (emptied first), at most capacity lines:
// a non-empty line is stored; an empty line costs Delay(2) and the next line
// is read; a second empty line in a row costs another Delay(2); a third one
// ends the reading. Empty lines are never stored. Reading past the end of the
// file or a full table stops the reading. Events are processed after each
// stored line. False when the file cannot be opened (out stays empty).
bool ReadListWithEmptyLines(Host& host, const std::string& path, std::size_t capacity,
                            std::vector<std::string>& out);

// The same rule applied to lines already in memory.
void FilterListLines(Host& host, const std::vector<std::string>& lines, std::size_t capacity,
                     std::vector<std::string>& out);

}  // namespace zant
