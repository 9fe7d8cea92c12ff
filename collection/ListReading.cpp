#include "collection/ListReading.h"

#include "collection/EventPacing.h"
#include "platform/FileSystem.h"

namespace zant {

void FilterListLines(Host& host, const std::vector<std::string>& lines, std::size_t capacity,
                     std::vector<std::string>& out) {
  out.clear();
  // Window events are handled every few lines, not after each one: a start
  // spends its time reading.
  EventPacer pacer(host);
  std::size_t i = 0;
  int emptyRun = 0;
  while (i < lines.size() && out.size() < capacity) {
    const std::string& line = lines[i++];
    if (!line.empty()) {
      out.push_back(line);
      emptyRun = 0;
      pacer.Step();
      continue;
    }
    ++emptyRun;
    if (emptyRun >= 3) break;
    host.Delay(2);
  }
}

bool ReadListWithEmptyLines(Host& host, const std::string& path, std::size_t capacity,
                            std::vector<std::string>& out) {
  out.clear();
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return false;
  FilterListLines(host, lines, capacity, out);
  return true;
}

}  // namespace zant
