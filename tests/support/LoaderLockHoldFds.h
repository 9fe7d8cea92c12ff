#pragma once
// The descriptors through which a test and the library of LoaderLockHold.cpp
// talk while the library's loading holds the dynamic loader's lock.

namespace zant::test {

inline constexpr int kLoaderHoldSignalFd = 987;   // the library writes "h" once it holds
inline constexpr int kLoaderHoldReleaseFd = 988;  // a byte here (or its end) lets it go

}  // namespace zant::test
