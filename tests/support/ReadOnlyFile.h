#pragma once
// One file made read-only for the tests of writes that fail: its write
// permissions taken away, and for root (whom permissions do not stop) a
// read-only bind mount of the file on itself. Where neither makes the file
// unwritable, Usable() is false and Why() says so, for GTEST_SKIP. The file
// is writable again when the object goes.

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zant::test {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path) : path_(std::move(path)) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
      why_ = "no file to make read-only: " + path_;
      return;
    }
    mode_ = st.st_mode & 07777;
    ::chmod(path_.c_str(), mode_ & ~static_cast<mode_t>(0222));
    if (::access(path_.c_str(), W_OK) == 0 &&
        ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      bound_ = true;
      if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        why_ = std::string("cannot make a bind mount read-only: ") + std::strerror(errno);
    }
    if (why_.empty() && ::access(path_.c_str(), W_OK) == 0)
      why_ = "cannot make a file read-only here (root without the right to mount)";
  }
  ~ReadOnlyFile() {
    if (bound_) ::umount2(path_.c_str(), MNT_DETACH);
    if (mode_) ::chmod(path_.c_str(), mode_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool Usable() const { return why_.empty(); }
  const std::string& Why() const { return why_; }

 private:
  std::string path_;
  std::string why_;
  mode_t mode_ = 0;
  bool bound_ = false;
};

}  // namespace zant::test
