#pragma once
// The path separator of this platform. Wherever the system's naming rules
// speak of the folder separator inside a path, this is the character.

namespace zant {

#ifdef _WIN32
inline constexpr char kPathSep = '\\';
inline constexpr const char* kPathSepStr = "\\";
#else
inline constexpr char kPathSep = '/';
inline constexpr const char* kPathSepStr = "/";
#endif

}  // namespace zant
