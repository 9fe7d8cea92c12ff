#pragma once
// A folder on a file system of its own for tests of write failures: a tmpfs
// of a few kilobytes (a full disk once it is filled) or one mounted
// read-only. It needs the right to mount (root, as in CI); where that is
// missing, Usable() is false and Why() says so, for GTEST_SKIP.

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace zant::test {

class SmallMount {
 public:
  // A tmpfs of sizeKb kilobytes at a fresh folder.
  explicit SmallMount(int sizeKb) {
    path_ = dir_.MakeDir("mnt");
    const std::string options = "size=" + std::to_string(sizeKb) + "k";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      why_ = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
    }
  }
  ~SmallMount() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallMount(const SmallMount&) = delete;
  SmallMount& operator=(const SmallMount&) = delete;

  bool Usable() const { return mounted_; }
  const std::string& Why() const { return why_; }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

  // Makes the mount read-only (what is on it stays readable).
  bool MakeReadOnly() {
    if (!mounted_) return false;
    return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  bool MakeWritable() {
    if (!mounted_) return false;
    return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT, nullptr) == 0;
  }

  // Fills the free space with a file of the given name, so that every
  // later write of a non-empty file fails with "No space left on device".
  void Fill(const std::string& name = "filler") const {
    std::ofstream out(path_ + "/" + name, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    out.close();
    // What is left is smaller than a block; take it byte by byte.
    std::ofstream tail(path_ + "/" + name + ".tail", std::ios::binary);
    while (tail.put('x') && tail.flush()) {
    }
  }

  // Fills the free space but for `room` bytes (a whole number of blocks), so
  // that writes up to that size still fit and a larger one fails with "No
  // space left on device".
  void FillLeaving(std::size_t room, const std::string& name = "filler") const {
    struct statvfs st {};
    if (::statvfs(path_.c_str(), &st) != 0) return;
    const std::size_t free = static_cast<std::size_t>(st.f_bavail) * st.f_frsize;
    if (free <= room) return;
    std::ofstream out(path_ + "/" + name, std::ios::binary);
    const std::string filler(free - room, 'x');
    out.write(filler.data(), static_cast<std::streamsize>(filler.size()));
  }

 private:
  TempDir dir_;
  std::string path_;
  std::string why_;
  bool mounted_ = false;
};

}  // namespace zant::test
