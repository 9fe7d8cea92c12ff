// A library whose loading holds the dynamic loader's lock until a test lets
// it go (see LoaderLockHold.h). The resolver of its one indirect function
// runs while the loader relocates the library, under that lock: it tells
// that it has begun waiting with a byte on one descriptor and waits for a
// byte on another. Nothing of the C library is bound for it yet, so it makes
// its system calls itself.
#include <sys/syscall.h>

#include "support/LoaderLockHoldFds.h"

extern "C" {

#if defined(__x86_64__)
static long LockHoldCall(long number, long fd, const void* buffer, long size) {
  long result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(number), "D"(fd), "S"(buffer), "d"(size)
               : "rcx", "r11", "memory");
  return result;
}
#elif defined(__aarch64__)
static long LockHoldCall(long number, long fd, const void* buffer, long size) {
  register long x8 asm("x8") = number;
  register long x0 asm("x0") = fd;
  register long x1 asm("x1") = reinterpret_cast<long>(buffer);
  register long x2 asm("x2") = size;
  asm volatile("svc 0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2) : "memory");
  return x0;
}
#else
// Elsewhere the library loads without holding anything; the test sees it.
static long LockHoldCall(long, long, const void*, long) {
  return -1;
}
#endif

static int LockHeldAnswer() {
  return 1;
}

using LockHeldFunction = int (*)();

// Named only by the ifunc attribute below, so marked used.
[[gnu::used]] static LockHeldFunction ResolveLockHeld() {
  char byte = 'h';
  if (LockHoldCall(SYS_write, zant::test::kLoaderHoldSignalFd, &byte, 1) == 1) {
    LockHoldCall(SYS_read, zant::test::kLoaderHoldReleaseFd, &byte, 1);
  }
  return &LockHeldAnswer;
}

int zant_loader_lock_held() __attribute__((ifunc("ResolveLockHeld")));

// The call that makes the loader resolve the function while it loads.
int zant_loader_lock_hold_use() {
  return zant_loader_lock_held();
}
}
