// Launches a program and watches its start-up from the X server's side,
// without touching the program: when its window is mapped and when the
// viewer area of that window shows the page it ends up showing.
//
//   startup_probe [options] -- program [arguments]
//     --name TEXT        the window's exact title (default "ZANT Help")
//     --region RECT      the viewer area within the window, in pixels:
//                        "X,Y,W,H"; W or H of 0 or less reach that far short
//                        of the right or bottom edge; "auto" (default) finds
//                        it in the settled window (see FindViewerArea), at the
//                        cost of reading the whole window on every drawing
//     --quiet MS         the window has settled when nothing was drawn in it
//                        for MS milliseconds (default 1500)
//     --timeout MS       give up MS milliseconds after the launch (default 30000)
//     --shot FILE        write the settled window as a PPM image
//     --next-key KEY     once the window has settled, press and release KEY
//                        (an X key name such as "Down") through the XTEST
//                        extension, as a person going to the next page does,
//                        and watch the viewer area until it settles again
//                        (needs a --region other than "auto")
//     --next-shot FILE   write the window settled after KEY as a PPM image
//
// It prints "key value" lines and leaves the program running:
//   pid            the program's process id
//   mapped_ms      launch until the window with the title was mapped
//   content_ms     launch until the viewer area first held more than one colour
//   painted_ms     launch until the viewer area first held what it holds once
//                  the window has settled (the page as it stays)
//   settled_ms     launch until the last drawing anywhere in the window
//   draws          drawings reported while watching
//   region         the viewer area used, X,Y,W,H
//   window         the window's size, WxH
//   launch_clock_ms the launch on CLOCK_MONOTONIC, to line up with
//                  time stamps the program writes itself
//   look_ms        time of one look at the window after a drawing (median,
//                  max), waiting for the server included
//   probe_cpu_ms   the probe's own processor time from the launch until the
//                  window settled
// and with --next-key, counted from the key press:
//   next_changed_ms until the viewer area first looked different
//   next_painted_ms until the viewer area first held what it holds once the
//                  window has settled again (the next page as it stays; -1
//                  when the area ends up as it was: the key did nothing)
//   next_settled_ms until the last drawing anywhere in the window
//   next_draws     drawings reported meanwhile
//   next_focus     1 when keys went to the window at the key (its focus)
//   next_key_clock_ms the key press on CLOCK_MONOTONIC
//   next_busy      1 when the machine never became otherwise idle before the
//                  key: like the start, the key waits up to 30 s until the
//                  processors are at least 85 % idle over half a second
//   next_main_cpu_ms processor time of the program's main thread from the key
//                  until the window has settled again (its quiet time, when
//                  an idle program does next to nothing, included)
//   next_tree_cpu_ms the same for every thread of the program's process tree
//                  (the web engine's helper processes included)
//
// Nothing is polled: the probe sleeps until the X server reports a window
// being created, mapped, renamed or drawn into (DAMAGE extension). On each
// drawing it reads the viewer area once (through shared memory) and keeps its
// hash, so the resolution is the server's event delivery plus one look
// (look_ms, well under a millisecond for a viewer area).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::string name = "ZANT Help";
  std::string region = "auto";
  int quietMs = 1500;
  int timeoutMs = 30000;
  std::string shot;
  std::string nextKey;
  std::string nextShot;
  std::vector<char*> command;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Sample {
  double ms;
  std::uint64_t hash;
  bool uniform;
};

// An image of a part of the window, 0xRRGGBB per pixel.
struct Image {
  int x = 0, y = 0, w = 0, h = 0;  // the part of the window it shows
  double ms = 0;                   // when it was read
  std::vector<std::uint32_t> px;
  std::uint32_t at(int col, int row) const { return px[static_cast<std::size_t>(row) * w + col]; }
};

bool g_xError = false;

int IgnoreXError(Display*, XErrorEvent*) {
  g_xError = true;
  return 0;
}

// The probe's own processor time so far.
double CpuMs() {
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  return static_cast<double>(self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1000.0 +
         static_cast<double>(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1000.0;
}

double MsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::string WindowName(Display* dpy, Window w) {
  static const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    name.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!name.empty()) return name;
  }
  char* legacy = nullptr;
  if (XFetchName(dpy, w, &legacy) && legacy) {
    name = legacy;
    XFree(legacy);
  }
  return name;
}

// Reads parts of a window: through a shared memory segment where the server
// offers one (a read then costs well under a millisecond), else through the
// connection (tens of milliseconds for a whole window).
class WindowReader {
 public:
  explicit WindowReader(Display* dpy) : dpy_(dpy), shm_(XShmQueryExtension(dpy)) {}
  ~WindowReader() { Release(); }
  WindowReader(const WindowReader&) = delete;
  WindowReader& operator=(const WindowReader&) = delete;

  // Fills `out` (its storage is reused from read to read).
  bool Read(Window w, const Rect& r, Image& out) {
    if (r.w <= 0 || r.h <= 0) return false;
    g_xError = false;
    XImage* img = nullptr;
    if (shm_ && Prepare(w, r.w, r.h)) {
      if (XShmGetImage(dpy_, w, image_, r.x, r.y, AllPlanes) && !g_xError) img = image_;
    }
    XImage* slow = nullptr;
    if (!img) {
      slow = XGetImage(dpy_, w, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h),
                       AllPlanes, ZPixmap);
      XSync(dpy_, False);
      if (!slow || g_xError) {
        if (slow) XDestroyImage(slow);
        return false;
      }
      img = slow;
    }
    out.x = r.x;
    out.y = r.y;
    out.w = r.w;
    out.h = r.h;
    out.px.resize(static_cast<std::size_t>(r.w) * r.h);
    const bool fast = img->bits_per_pixel == 32 && img->byte_order == LSBFirst;
    for (int y = 0; y < r.h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          img->data + static_cast<std::ptrdiff_t>(y) * img->bytes_per_line);
      for (int x = 0; x < r.w; ++x) {
        out.px[static_cast<std::size_t>(y) * r.w + x] =
            (fast ? row[x] : static_cast<std::uint32_t>(XGetPixel(img, x, y))) & 0xFFFFFFu;
      }
    }
    if (slow) XDestroyImage(slow);
    return true;
  }

  // Sets up the shared image ahead of the first read and touches all of its
  // memory, so reading costs no page faults while the program starts.
  void Preload(Window w, int width, int height, Image& out) {
    if (shm_ && Prepare(w, width, height))
      std::memset(image_->data, 0, static_cast<std::size_t>(image_->bytes_per_line) * height);
    out.px.assign(static_cast<std::size_t>(width) * height, 0);
  }

 private:
  // A shared image of the size and depth asked for.
  bool Prepare(Window w, int width, int height) {
    if (w != window_) {  // the window's depth, asked once
      XWindowAttributes a;
      if (!XGetWindowAttributes(dpy_, w, &a)) return false;
      window_ = w;
      if (a.depth != depth_) Release();
      depth_ = a.depth;
      visual_ = a.visual;
    }
    if (image_ && image_->width == width && image_->height == height) return true;
    Release();
    image_ = XShmCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &info_,
                             static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image_) return false;
    info_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height,
                         IPC_CREAT | 0600);
    if (info_.shmid < 0) {
      XDestroyImage(image_);
      image_ = nullptr;
      return false;
    }
    info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    info_.readOnly = False;
    g_xError = false;
    XShmAttach(dpy_, &info_);
    XSync(dpy_, False);
    shmctl(info_.shmid, IPC_RMID, nullptr);  // gone once both sides let go
    attached_ = !g_xError;
    if (!attached_) {
      shm_ = false;  // a server on another machine
      Release();
    }
    return attached_;
  }

  void Release() {
    if (!image_) return;
    if (attached_) XShmDetach(dpy_, &info_);
    XSync(dpy_, False);
    shmdt(info_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
    attached_ = false;
  }

  Display* dpy_;
  bool shm_;
  Window window_ = None;
  int depth_ = 0;
  Visual* visual_ = nullptr;
  XImage* image_ = nullptr;
  XShmSegmentInfo info_{};
  bool attached_ = false;
};

// Hash of one area of an image, and whether it is one colour. Two pixels a
// step keep it well under a millisecond for a viewer area.
Sample Summarise(const Image& img, const Rect& r, double ms) {
  std::uint64_t h = 1469598103934665603ull;
  const std::uint32_t first = img.at(r.x, r.y);
  const std::uint64_t pair = (static_cast<std::uint64_t>(first) << 32) | first;
  bool uniform = true;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::uint32_t* row = &img.px[static_cast<std::size_t>(y) * img.w + r.x];
    int x = 0;
    for (; x + 1 < r.w; x += 2) {
      const std::uint64_t v = (static_cast<std::uint64_t>(row[x]) << 32) | row[x + 1];
      uniform &= v == pair;
      h = (h ^ v) * 1099511628211ull;
    }
    if (x < r.w) {
      uniform &= row[x] == first;
      h = (h ^ row[x]) * 1099511628211ull;
    }
  }
  return {ms, h, uniform};
}

// The viewer area of a settled window image: the bounding box of the largest
// connected patch of the image's most common colour. A page's background
// covers more of the window than any of the window's own widgets do, and the
// window's frames keep a page apart from, say, a white tree beside it.
Rect FindViewerArea(const Image& img) {
  std::unordered_map<std::uint32_t, int> counts;
  for (std::uint32_t p : img.px) ++counts[p];
  std::uint32_t colour = 0;
  int most = -1;
  for (const auto& [c, n] : counts) {
    if (n > most) {
      most = n;
      colour = c;
    }
  }
  std::vector<char> seen(img.px.size(), 0);
  std::vector<std::size_t> stack;
  Rect best;
  long bestSize = 0;
  for (std::size_t start = 0; start < img.px.size(); ++start) {
    if (seen[start] || img.px[start] != colour) continue;
    long size = 0;
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    stack.push_back(start);
    seen[start] = 1;
    while (!stack.empty()) {
      const std::size_t i = stack.back();
      stack.pop_back();
      const int x = static_cast<int>(i % img.w), y = static_cast<int>(i / img.w);
      ++size;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
      auto visit = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= img.w || ny >= img.h) return;
        const std::size_t j = static_cast<std::size_t>(ny) * img.w + nx;
        if (!seen[j] && img.px[j] == colour) {
          seen[j] = 1;
          stack.push_back(j);
        }
      };
      visit(x - 1, y);
      visit(x + 1, y);
      visit(x, y - 1);
      visit(x, y + 1);
    }
    if (size > bestSize) {
      bestSize = size;
      best = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
  }
  return best;
}

bool ParseRegion(const std::string& text, Rect& r) {
  return std::sscanf(text.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4;
}

Rect ResolveRegion(Rect wanted, int winW, int winH) {
  Rect r = wanted;
  r.x = std::max(0, std::min(r.x, winW - 1));
  r.y = std::max(0, std::min(r.y, winH - 1));
  if (r.w <= 0) r.w = winW - r.x + r.w;
  if (r.h <= 0) r.h = winH - r.y + r.h;
  r.w = std::max(1, std::min(r.w, winW - r.x));
  r.h = std::max(1, std::min(r.h, winH - r.y));
  return r;
}

void WritePpm(const std::string& path, const Image& img) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", img.w, img.h);
  for (std::uint32_t p : img.px) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                  static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

// Run time of one thread in nanoseconds (the first field of its schedstat);
// 0 once it is gone.
double ThreadNs(int pid, int tid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/schedstat");
  double ns = 0;
  in >> ns;
  return ns;
}

// The numeric entries of a /proc folder.
std::vector<int> NumberedEntries(const std::string& folder) {
  std::vector<int> out;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d)) {
      if (e->d_name[0] >= '1' && e->d_name[0] <= '9') out.push_back(std::atoi(e->d_name));
    }
    closedir(d);
  }
  return out;
}

// Run time of every thread of the process and its descendants, in
// nanoseconds. Threads and processes that ended meanwhile are not counted, so
// the difference of two readings is a floor.
double TreeNs(int root) {
  std::unordered_map<int, std::vector<int>> children;
  for (int pid : NumberedEntries("/proc")) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2)
      children[ppid].push_back(pid);
  }
  double ns = 0;
  std::vector<int> queue{root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const int pid = queue[i];
    for (int tid : NumberedEntries("/proc/" + std::to_string(pid) + "/task"))
      ns += ThreadNs(pid, tid);
    for (int child : children[pid]) queue.push_back(child);
  }
  return ns;
}

// The processors' busy and total time so far, from the first line of
// /proc/stat.
std::pair<double, double> ProcessorTimes() {
  std::ifstream in("/proc/stat");
  std::string cpu;
  in >> cpu;
  double busy = 0, total = 0, v = 0;
  for (int field = 0; field < 10 && in >> v; ++field) {
    total += v;
    if (field != 3 && field != 4) busy += v;  // neither idle nor waiting for I/O
  }
  return {busy, total};
}

// Waits until the processors were at least 85 % idle over half a second, or
// 30 seconds have passed; false then.
bool WaitForQuietMachine() {
  for (int tries = 0; tries < 60; ++tries) {
    const auto [busy0, total0] = ProcessorTimes();
    usleep(500000);
    const auto [busy1, total1] = ProcessorTimes();
    if (total1 > total0 && (busy1 - busy0) <= 0.15 * (total1 - total0)) return true;
  }
  return false;
}

// What going to the next page looked like, counted from the key press.
struct NextPage {
  double changedMs = -1;
  double paintedMs = -1;
  double settledMs = -1;
  int draws = 0;
  bool focused = false;
  double keyClockMs = 0;
  double mainCpuMs = 0;
  double treeCpuMs = 0;
  bool busy = false;
};

// The window being watched: its damage events and its reader.
struct Watched {
  Display* dpy;
  pid_t pid;  // the program's
  Window window;
  Damage damage;
  int damageEvent;
  WindowReader& reader;
};

// Whether keys typed now go to the window: it (or a child of it) has the
// keyboard focus, or the focus follows the pointer and the pointer is in it.
bool HasFocus(Display* dpy, Window window) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(dpy, &focus, &revert);
  if (focus == PointerRoot) {
    Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rootX, &rootY, &x, &y, &mask);
    focus = child;
  }
  // Qt gives the focus to the top-level window; a child of it counts too.
  for (Window w = focus; w != None && w != PointerRoot;) {
    if (w == window) return true;
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (parent == root) break;
    w = parent;
  }
  return false;
}

// Presses and releases `key` in the settled window and watches `region` (the
// viewer area, in window coordinates) on every drawing, as for the start,
// until nothing was drawn for `quietMs` (counted from the key when nothing is
// drawn at all).
NextPage WatchNextPage(Watched w, KeyCode key, const Rect& region, int quietMs, int timeoutMs) {
  NextPage result;
  result.busy = !WaitForQuietMachine();
  result.focused = HasFocus(w.dpy, w.window);
  // Whatever was drawn while waiting belongs to the page as it was.
  XSync(w.dpy, False);
  while (XPending(w.dpy)) {
    XEvent ev;
    XNextEvent(w.dpy, &ev);
  }
  XDamageSubtract(w.dpy, w.damage, None, None);
  Image scratch;
  w.reader.Preload(w.window, region.w, region.h, scratch);
  if (!w.reader.Read(w.window, region, scratch)) return result;
  const std::uint64_t before = Summarise(scratch, {0, 0, region.w, region.h}, 0).hash;
  std::vector<Sample> samples;
  const double mainNs = ThreadNs(w.pid, w.pid), treeNs = TreeNs(w.pid);
  const Clock::time_point t0 = Clock::now();
  result.keyClockMs = std::chrono::duration<double, std::milli>(t0.time_since_epoch()).count();
  XTestFakeKeyEvent(w.dpy, key, True, CurrentTime);
  XTestFakeKeyEvent(w.dpy, key, False, CurrentTime);
  XFlush(w.dpy);
  const int xfd = ConnectionNumber(w.dpy);
  for (;;) {
    const double now = MsSince(t0);
    const double quiet = now - std::max(0.0, result.settledMs);
    if (now > timeoutMs || quiet > quietMs) break;
    if (!XPending(w.dpy)) {
      pollfd p{xfd, POLLIN, 0};
      poll(&p, 1, std::max(1, quietMs - static_cast<int>(quiet) + 1));
      continue;
    }
    XEvent ev;
    XNextEvent(w.dpy, &ev);
    if (ev.type == w.damageEvent + XDamageNotify) {
      XDamageSubtract(w.dpy, w.damage, None, None);
      const double ms = MsSince(t0);
      ++result.draws;
      result.settledMs = ms;
      if (w.reader.Read(w.window, region, scratch))
        samples.push_back(Summarise(scratch, {0, 0, region.w, region.h}, ms));
    } else if (ev.type == DestroyNotify && ev.xdestroywindow.window == w.window) {
      return result;
    }
  }
  // Up to the end of the quiet time: what the program does after its last
  // drawing counts too.
  result.mainCpuMs = (ThreadNs(w.pid, w.pid) - mainNs) / 1e6;
  result.treeCpuMs = (TreeNs(w.pid) - treeNs) / 1e6;
  if (!w.reader.Read(w.window, region, scratch)) return result;
  const Sample after = Summarise(scratch, {0, 0, region.w, region.h}, 0);
  for (const Sample& s : samples) {
    if (s.hash != before) {
      result.changedMs = s.ms;
      break;
    }
  }
  if (after.hash == before || after.uniform) return result;
  for (std::size_t i = samples.size(); i-- > 0;) {
    if (samples[i].hash != after.hash || samples[i].uniform) break;
    result.paintedMs = samples[i].ms;
  }
  return result;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--name") {
      o.name = v;
    } else if (a == "--region") {
      o.region = v;
    } else if (a == "--quiet") {
      o.quietMs = std::atoi(v.c_str());
    } else if (a == "--timeout") {
      o.timeoutMs = std::atoi(v.c_str());
    } else if (a == "--shot") {
      o.shot = v;
    } else if (a == "--next-key") {
      o.nextKey = v;
    } else if (a == "--next-shot") {
      o.nextShot = v;
    } else {
      return false;
    }
  }
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  o.command.push_back(nullptr);
  return o.command.size() > 1 && o.quietMs > 0 && o.timeoutMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: %s [--name TEXT] [--region auto|X,Y,W,H] [--quiet MS] [--timeout MS] "
                 "[--shot FILE] [--next-key KEY [--next-shot FILE]] -- program [arguments]\n",
                 argv[0]);
    return 2;
  }
  Rect regionSpec;
  const bool autoRegion = opt.region == "auto";
  if (!autoRegion && !ParseRegion(opt.region, regionSpec)) {
    std::fprintf(stderr, "bad --region %s\n", opt.region.c_str());
    return 2;
  }
  const KeySym nextKey = opt.nextKey.empty() ? NoSymbol : XStringToKeysym(opt.nextKey.c_str());
  if (!opt.nextKey.empty() && (nextKey == NoSymbol || autoRegion)) {
    std::fprintf(stderr, "--next-key needs a key name and a --region other than auto\n");
    return 2;
  }

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);
  const int xfd = ConnectionNumber(dpy);
  fcntl(xfd, F_SETFD, FD_CLOEXEC);

  std::optional<WindowReader> reader(std::in_place, dpy);  // gone before the display
  Image scratch;
  if (!autoRegion && regionSpec.w > 0 && regionSpec.h > 0)
    reader->Preload(root, regionSpec.w, regionSpec.h, scratch);

  const double cpuAtLaunch = CpuMs();
  const Clock::time_point t0 = Clock::now();
  // Spawned without copying the probe's memory (a fork would make every
  // later write to the images fault once).
  pid_t pid = 0;
  if (posix_spawnp(&pid, opt.command[0], nullptr, nullptr, opt.command.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", opt.command[0]);
    return 1;
  }

  const int screenW = DisplayWidth(dpy, DefaultScreen(dpy));
  const int screenH = DisplayHeight(dpy, DefaultScreen(dpy));
  Window target = None;
  Damage damage = None;
  double mappedMs = -1, lastDrawMs = -1;
  Rect win;  // the window on the screen
  int draws = 0;
  std::vector<Image> frames;  // kept only for "auto"
  std::vector<Sample> samples;
  Rect region;

  auto windowGeometry = [&] {
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, target, &a)) win = {a.x, a.y, a.width, a.height};
  };
  // The part of the window on the screen, in window coordinates: the server
  // keeps no pixels for the rest.
  auto visible = [&] {
    const int x0 = std::max(0, -win.x), y0 = std::max(0, -win.y);
    const int x1 = std::min(win.w, screenW - win.x), y1 = std::min(win.h, screenH - win.y);
    return Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  };
  auto clip = [](Rect r, const Rect& to) {
    const int x1 = std::min(r.x + r.w, to.x + to.w), y1 = std::min(r.y + r.h, to.y + to.h);
    r.x = std::max(r.x, to.x);
    r.y = std::max(r.y, to.y);
    r.w = std::max(0, x1 - r.x);
    r.h = std::max(0, y1 - r.y);
    return r;
  };
  // One look at the window after a drawing: with a known region only its
  // summary is kept; for "auto" the whole visible window, summarised at the
  // end.
  std::vector<double> lookMs;
  auto look = [&](double ms) {
    const Clock::time_point began = Clock::now();
    struct Timed {
      std::vector<double>& out;
      Clock::time_point began;
      ~Timed() {
        out.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
      }
    } timed{lookMs, began};
    if (autoRegion) {
      Image img;
      if (reader->Read(target, visible(), img)) {
        img.ms = ms;
        frames.push_back(std::move(img));
      }
      return;
    }
    region = clip(ResolveRegion(regionSpec, win.w, win.h), visible());
    if (reader->Read(target, region, scratch))
      samples.push_back(Summarise(scratch, {0, 0, region.w, region.h}, ms));
  };
  auto takeTarget = [&](Window w) {
    target = w;
    mappedMs = MsSince(t0);
    XSelectInput(dpy, w, StructureNotifyMask);
    damage = XDamageCreate(dpy, w, XDamageReportNonEmpty);
    windowGeometry();
    look(MsSince(t0));
  };

  for (;;) {
    const double now = MsSince(t0);
    if (now > opt.timeoutMs) break;
    if (target != None && lastDrawMs >= 0 && now - lastDrawMs > opt.quietMs) break;
    if (!XPending(dpy)) {
      pollfd p{xfd, POLLIN, 0};
      int wait = opt.timeoutMs - static_cast<int>(now);
      if (target != None && lastDrawMs >= 0)
        wait = std::min(wait, opt.quietMs - static_cast<int>(now - lastDrawMs) + 1);
      poll(&p, 1, std::max(1, wait));
      continue;
    }
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (target == None) {
      if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
        XSelectInput(dpy, ev.xcreatewindow.window, PropertyChangeMask);
      } else if (ev.type == MapNotify && ev.xmap.event == root) {
        if (WindowName(dpy, ev.xmap.window) == opt.name) takeTarget(ev.xmap.window);
      } else if (ev.type == PropertyNotify) {
        // Renamed after being mapped.
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, ev.xproperty.window, &a) && a.map_state == IsViewable &&
            WindowName(dpy, ev.xproperty.window) == opt.name) {
          takeTarget(ev.xproperty.window);
        }
      }
      continue;
    }
    if (ev.type == damageEvent + XDamageNotify) {
      XDamageSubtract(dpy, damage, None, None);
      const double ms = MsSince(t0);
      ++draws;
      lastDrawMs = ms;
      look(ms);
    } else if (ev.type == ConfigureNotify && ev.xconfigure.window == target) {
      win = {ev.xconfigure.x, ev.xconfigure.y, ev.xconfigure.width, ev.xconfigure.height};
    } else if (ev.type == DestroyNotify && ev.xdestroywindow.window == target) {
      break;
    }
  }

  const double cpuWatching = CpuMs() - cpuAtLaunch;
  std::printf("pid %d\n", static_cast<int>(pid));
  if (target == None) {
    std::printf("mapped_ms -1\ncontent_ms -1\npainted_ms -1\nsettled_ms -1\ndraws 0\n");
    reader.reset();
    XCloseDisplay(dpy);
    return 3;
  }
  windowGeometry();
  std::optional<Image> last(std::in_place);
  if (!reader->Read(target, visible(), *last)) last.reset();
  if (last && !opt.shot.empty()) WritePpm(opt.shot, *last);
  std::uint64_t finalHash = 0;
  if (last) {
    if (autoRegion) {
      const Rect found = FindViewerArea(*last);
      region = {found.x + last->x, found.y + last->y, found.w, found.h};
      for (const Image& img : frames) {
        const Rect r = clip(region, {img.x, img.y, img.w, img.h});
        if (r.w == region.w && r.h == region.h)
          samples.push_back(Summarise(img, {r.x - img.x, r.y - img.y, r.w, r.h}, img.ms));
      }
    } else {
      region = clip(ResolveRegion(regionSpec, win.w, win.h), visible());
    }
    const Rect r = clip(region, {last->x, last->y, last->w, last->h});
    finalHash = Summarise(*last, {r.x - last->x, r.y - last->y, r.w, r.h}, 0).hash;
  }

  double contentMs = -1, paintedMs = -1;
  for (const Sample& s : samples) {
    if (!s.uniform && contentMs < 0) contentMs = s.ms;
  }
  // The first sample from which on the area kept its final look.
  for (std::size_t i = samples.size(); i-- > 0;) {
    if (samples[i].hash != finalHash || samples[i].uniform) break;
    paintedMs = samples[i].ms;
  }
  std::printf("mapped_ms %.1f\ncontent_ms %.1f\npainted_ms %.1f\nsettled_ms %.1f\ndraws %d\n",
              mappedMs, contentMs, paintedMs, lastDrawMs, draws);
  std::printf("region %d,%d,%d,%d\n", region.x, region.y, region.w, region.h);
  std::printf("window %dx%d\n", win.w, win.h);
  std::printf("launch_clock_ms %.3f\n",
              std::chrono::duration<double, std::milli>(t0.time_since_epoch()).count());
  std::sort(lookMs.begin(), lookMs.end());
  if (!lookMs.empty())
    std::printf("look_ms %.2f median %.2f max\n", lookMs[lookMs.size() / 2], lookMs.back());
  std::printf("probe_cpu_ms %.1f\n", cpuWatching);
  if (nextKey != NoSymbol && paintedMs >= 0) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    const KeyCode code = XKeysymToKeycode(dpy, nextKey);
    if (!code || !XTestQueryExtension(dpy, &eventBase, &errorBase, &major, &minor)) {
      std::fprintf(stderr, "no XTEST extension or no key %s\n", opt.nextKey.c_str());
    } else {
      const NextPage next = WatchNextPage({dpy, pid, target, damage, damageEvent, *reader}, code,
                                          region, opt.quietMs, opt.timeoutMs);
      std::printf("next_changed_ms %.1f\nnext_painted_ms %.1f\nnext_settled_ms %.1f\n",
                  next.changedMs, next.paintedMs, next.settledMs);
      std::printf("next_draws %d\nnext_focus %d\nnext_key_clock_ms %.3f\n", next.draws,
                  next.focused ? 1 : 0, next.keyClockMs);
      std::printf("next_main_cpu_ms %.1f\nnext_tree_cpu_ms %.1f\nnext_busy %d\n", next.mainCpuMs,
                  next.treeCpuMs, next.busy ? 1 : 0);
      Image shot;
      if (!opt.nextShot.empty() && reader->Read(target, visible(), shot))
        WritePpm(opt.nextShot, shot);
    }
  }
  reader.reset();
  XCloseDisplay(dpy);
  return paintedMs < 0 ? 4 : 0;
}
