// Times the manual builder's page import on pages whose whole text is one
// long line of repeated "<html>" tags (70 KB, 290 KB, 570 KB and 1 MB), to
// show that the time grows with the length of the line and no faster, beside
// a 1 MB page of the same tags in short lines and a 1 MB line of text
// between such tags. For each it also gives the event passes of the import
// and the longest stretch of work between two of them (the window stays
// unanswered that long).
//
//   page_import [runs] [KB]   (default: 9 runs of each size; medians are
//                              printed; with KB only that one-line size)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "app/RunState.h"
#include "manual/NullManualPort.h"
#include "manual/PageImport.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

using Clock = std::chrono::steady_clock;

namespace {

using zant::bench::Median;
using zant::bench::Min;
using zant::bench::Ms;

constexpr double kGoalMs = 50.0;  // a 1 MB one-line page

// Repeats the unit until the text holds `bytes` bytes.
std::string Repeat(const std::string& unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + unit.size());
  while (text.size() < bytes) text += unit;
  return text;
}

// Notes when each event pass comes; the longest stretch without one counts
// from the start of the import to its end.
class PacingHost : public zant::test::ScriptedHost {
 public:
  Clock::time_point last = Clock::now();
  double longestMs = 0;
  void DoEvents() override {
    ScriptedHost::DoEvents();
    Stretch();
  }
  void Stretch() {
    const auto now = Clock::now();
    longestMs = std::max(longestMs, Ms(now - last));
    last = now;
  }
};

struct Result {
  double median = 0;
  double min = 0;
  double cpu = 0;  // median processor time: the work itself on a busy machine
  std::size_t manualBytes = 0;
  int events = 0;
  double longestStretch = 0;  // median, ms
};

Result Time(const std::string& content, int runs) {
  zant::test::TempDir tmp;
  const std::string page = tmp.Write("ZANT Docs/10 Setup/20 Page.htm", content);
  std::vector<double> ms, cpu, stretch;
  Result result;
  for (int r = -1; r < runs; ++r) {  // run -1 warms the caches
    zant::RunState state;
    PacingHost host;
    zant::NullManualPort port;
    const std::clock_t c0 = std::clock();
    const auto t0 = Clock::now();
    host.last = t0;
    const zant::ImportStatus status = zant::ImportPage(state.manual, state.parts, host, port, page);
    const auto t1 = Clock::now();
    host.Stretch();
    const std::clock_t c1 = std::clock();
    if (status != zant::ImportStatus::Ok) std::printf("  import failed (%d)\n", int(status));
    if (r >= 0) {
      ms.push_back(Ms(t1 - t0));
      cpu.push_back(1000.0 * static_cast<double>(c1 - c0) / CLOCKS_PER_SEC);
      stretch.push_back(host.longestMs);
    }
    result.manualBytes = state.manual.ManualText.size();
    result.events = host.events;
  }
  result.median = Median(ms);
  result.min = Min(ms);
  result.cpu = Median(cpu);
  result.longestStretch = Median(stretch);
  return result;
}

void Print(const char* name, std::size_t bytes, const Result& r) {
  std::printf(
      "  %-30s %8.2f ms  %6.3f ms/100 KB  (min %.2f, cpu %.2f)  %7zu bytes out  %6d event "
      "passes, longest stretch %.2f ms\n",
      name, r.median, 100.0 * r.median / (static_cast<double>(bytes) / 1024.0), r.min, r.cpu,
      r.manualBytes, r.events, r.longestStretch);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::vector<std::size_t> sizesKb = {70, 290, 570, 1024};
  if (argc > 2) sizesKb = {static_cast<std::size_t>(std::max(1, std::atoi(argv[2])))};

  std::printf("Page import, median of %d runs\n", runs);
  std::printf("\nOne line of repeated \"<html>\":\n");
  double oneMb = -1;
  for (std::size_t kb : sizesKb) {
    const std::size_t bytes = kb * 1024;
    const Result r = Time(Repeat("<html>", bytes) + "\r\n", runs);
    char name[64];
    std::snprintf(name, sizeof name, "%zu KB", kb);
    Print(name, bytes, r);
    if (kb == 1024) oneMb = r.median;
  }

  if (argc <= 2) {
    const std::size_t bytes = std::size_t{1024} * 1024;
    std::printf("\nOther 1 MB pages:\n");
    Print("short lines of \"<html>x\"", bytes, Time(Repeat("<html>x\r\n", bytes), runs));
    Print("one line of text between tags", bytes,
          Time(Repeat("<HTML><p>Axis travel</p></Html>", bytes) + "\r\n", runs));
  }

  if (oneMb >= 0) {
    std::printf("\n1 MB one-line page: %.2f ms (goal <= %.0f ms): %s\n", oneMb, kGoalMs,
                oneMb <= kGoalMs ? "met" : "NOT met");
  }
  return 0;
}
