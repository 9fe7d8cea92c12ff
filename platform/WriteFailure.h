#pragma once
// The texts that tell the user a file or folder could not be written. Every
// write that fails is told with one of these, naming what was not written
// and the system's reason, so no failure passes in silence and none is
// blamed on something else.

#include <string>

namespace zant {

// "Could not write the file "<path>": <reason>."
std::string FileNotWrittenMessage(const std::string& path, const std::string& reason);

// "Could not write to the data folder "<folder>": <reason>."
std::string DataFolderNotWritableMessage(const std::string& folder, const std::string& reason);

}  // namespace zant
