#pragma once
// A generated help collection for the benchmarks: three folder levels below
// the root, a "000" page in every folder, pages of about 6 KB of which every
// third opens with keyword lines.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace zant::bench {

inline std::string PageText(int n, const std::string& title) {
  std::string text;
  if (n % 3 == 0)
    text +=
        "<!" + title + " setup axes/!>\r\n<!limits travel speed " + std::to_string(n) + "/!>\r\n";
  text += "<!DOCTYPE html>\r\n<html>\r\n<head><title>" + title +
          "</title><link rel=\"stylesheet\" href=\"../style.css\"></head>\r\n<body>\r\n<h1>" +
          title + "</h1>\r\n";
  while (text.size() < 6000)
    text +=
        "<p>The axis moves within its configured limits; the travel speed follows the "
        "settings of the controller and the feed override.</p>\r\n";
  text += "</body>\r\n</html>\r\n";
  return text;
}

inline std::string Num(int n, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, n);
  return buf;
}

// Writes the collection below `root` (created if needed) and returns the
// number of pages written. One top folder per 500 pages (a top folder group
// stays well below 801 pages); each holds three second-level folders of three
// third-level folders, which take the pages not needed for the structure.
inline int WriteCollection(const std::string& root, int total) {
  int pages = 0;
  auto add = [&](const std::string& rel, const std::string& title) {
    const std::filesystem::path full = std::filesystem::path(root) / rel;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << PageText(pages++, title);
  };
  std::filesystem::create_directories(root);
  const int tops = std::max(1, total / 500);
  const int fixed = 3 + tops * 25;
  const int leafFolders = tops * 9;
  const int spread = total - fixed;
  add("000 Main.htm", "Main");
  add("010 Overview.htm", "Overview");
  add("020 Release Notes.htm", "Release Notes");
  int leaf = 0;
  for (int t = 1; t <= tops; ++t) {
    const std::string T = Num(t * 100, 3) + " Topic" + std::to_string(t) + "/";
    add(T + "000 Topic" + std::to_string(t) + ".htm", "Topic");
    for (int p = 1; p <= 3; ++p)
      add(T + Num(p * 10, 3) + " Note" + std::to_string(p) + ".htm", "Note");
    for (int s = 1; s <= 3; ++s) {
      const std::string S = T + Num(s * 100, 3) + " Section" + std::to_string(s) + "/";
      add(S + "000 Section" + std::to_string(s) + ".htm", "Section");
      for (int p = 1; p <= 3; ++p)
        add(S + Num(p * 10, 3) + " Item" + std::to_string(p) + ".htm", "Item");
      for (int d = 1; d <= 3; ++d, ++leaf) {
        const std::string D = S + Num(d * 100, 3) + " Part" + std::to_string(d) + "/";
        add(D + "000 Part" + std::to_string(d) + ".htm", "Part");
        const int count = spread / leafFolders + (leaf < spread % leafFolders ? 1 : 0);
        for (int p = 1; p <= count; ++p)
          add(D + Num(p * 10, 4) + " Page" + std::to_string(p) + ".htm", "Page");
      }
    }
  }
  return pages;
}

}  // namespace zant::bench
