#pragma once
// A guard for tests of readers that must never block: FIFOs laid out in a
// fixture, and a run of the code under test that ends the test with a
// failure instead of hanging it when a read blocks after all.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace zant::test {

// Makes a FIFO at path; false when it cannot be made.
inline bool MakeFifo(const std::string& path) {
  return ::mkfifo(path.c_str(), 0644) == 0;
}

// Binds a Unix socket at path (the file stays after the socket is closed).
inline bool MakeSocketFile(const std::string& path) {
  sockaddr_un addr{};
  if (path.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return bound;
}

// Runs fn on a thread of its own. True when it returned; false when it was
// still running after a generous limit (no reader of a few small files comes
// near it, so this is a hang, not slowness). A reader blocked on one of the
// FIFOs is then set free: the guard opens each FIFO as a writer and closes
// it again, so the blocked open returns and its reads see the end of the
// file, until fn returns and the test can fail.
template <typename Fn>
bool ReturnsWithoutBlocking(Fn fn, const std::vector<std::string>& fifos) {
  std::future<void> run = std::async(std::launch::async, fn);
  if (run.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
    run.get();
    return true;
  }
  do {
    for (const std::string& fifo : fifos) {
      const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  } while (run.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
  run.get();
  return false;
}

}  // namespace zant::test
