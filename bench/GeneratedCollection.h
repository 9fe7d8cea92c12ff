#pragma once
// A generated help collection for the benchmarks: three folder levels below
// the root, a "000" page in every folder, pages of about 6 KB of varied body
// text of which every third opens with keyword lines.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zant::bench {

// Body text for the generated pages, shaped like the text of real manuals:
// half the words are short function words, a third come from a dozen topic
// words of the page (so a word is frequent on few pages), the rest from the
// whole vocabulary with ranks falling off roughly as 1/rank (so a few words
// are on most pages and most words are on a few).
class BodyWords {
 public:
  explicit BodyWords(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {
    for (int k = 0; k < 12; ++k) topic_.push_back(Content());
  }

  std::string Word() {
    const std::uint32_t pick = Next() % 10;
    if (pick < 5) {
      static const char* const function[] = {
          "the",  "of", "and", "to",   "a",     "in",  "is",   "for", "that",  "on",
          "with", "as", "be",  "by",   "this",  "it",  "are",  "or",  "from",  "when",
          "can",  "if", "not", "each", "which", "all", "must", "an",  "after", "before"};
      return function[Zipf(sizeof function / sizeof function[0])];
    }
    if (pick < 8) return topic_[Next() % topic_.size()];
    return Content();
  }

  std::string Sentence() {
    const int words = 6 + static_cast<int>(Next() % 14);
    std::string s;
    for (int w = 0; w < words; ++w) {
      std::string word = Word();
      if (w == 0 && !word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
      if (w > 0) s += ' ';
      s += word;
    }
    return s + ". ";
  }

  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

 private:
  // A rank below n, falling off roughly as 1/rank.
  std::size_t Zipf(std::size_t n) {
    const double u = Next() / 4294967296.0;
    const auto rank =
        static_cast<std::size_t>(std::exp(u * std::log(static_cast<double>(n) + 1.0)) - 1.0);
    return std::min(rank, n - 1);
  }

  std::string Content() {
    static const std::vector<std::string> vocabulary = MakeVocabulary();
    return vocabulary[Zipf(vocabulary.size())];
  }

  static std::vector<std::string> MakeVocabulary() {
    std::vector<std::string> v = {
        "axis",
        "value",
        "controller",
        "set",
        "speed",
        "page",
        "press",
        "program",
        "limit",
        "feed",
        "use",
        "parameter",
        "system",
        "motion",
        "tool",
        "override",
        "travel",
        "position",
        "operator",
        "panel",
        "key",
        "display",
        "signal",
        "drive",
        "servo",
        "spindle",
        "pressure",
        "valve",
        "pump",
        "vacuum",
        "sensor",
        "alarm",
        "reset",
        "mode",
        "manual",
        "automatic",
        "cycle",
        "start",
        "stop",
        "emergency",
        "homing",
        "reference",
        "encoder",
        "motor",
        "torque",
        "current",
        "voltage",
        "cable",
        "connector",
        "terminal",
        "module",
        "firmware",
        "version",
        "update",
        "backup",
        "restore",
        "file",
        "network",
        "address",
        "setting",
        "default",
        "range",
        "unit",
        "millimetre",
        "second",
        "minute",
        "temperature",
        "cooling",
        "hydraulic",
        "pneumatic",
        "lubrication",
        "filter",
        "maintenance",
        "inspection",
        "interval",
        "check",
        "replace",
        "clean",
        "safety",
        "guard",
        "door",
        "interlock",
        "light",
        "curtain",
        "warning",
        "caution",
        "note",
        "example",
        "table",
        "figure",
        "section",
        "chapter",
        "step",
        "procedure",
        "screen",
        "menu",
        "button",
        "field",
        "list",
        "entry",
        "error",
        "message",
        "code",
        "cause",
        "remedy",
        "condition",
        "state",
        "status",
        "tolerance",
        "accuracy",
        "backlash",
        "compensation",
        "gain",
        "bandwidth",
        "acceleration",
        "deceleration",
        "jerk",
        "ramp",
        "profile",
        "camshaft",
        "gear",
        "ratio",
        "slide",
        "ram",
        "die",
        "stroke",
        "tonnage",
        "clutch",
        "brake",
        "flywheel",
        "counterbalance",
        "cushion",
        "transfer",
        "feeder",
        "coil",
        "straightener",
        "scrap",
        "lubricant",
    };
    // The long tail: made-up technical words from syllables.
    static const char* const syllables[] = {"ka",  "ro",  "ven", "dix", "fer", "ra",  "von",
                                            "tal", "mor", "sen", "qui", "lo",  "tra", "pel",
                                            "zan", "tor", "mi",  "nex", "cal", "dor"};
    constexpr int n = sizeof syllables / sizeof syllables[0];
    for (int a = 0; a < n; ++a)
      for (const char* second : syllables)
        for (int c = 0; c < n; c += 2)
          v.push_back(std::string(syllables[a]) + second + syllables[(c + a) % n]);
    return v;
  }

  std::uint32_t state_;
  std::vector<std::string> topic_;
};

inline std::string PageText(int n, const std::string& title) {
  std::string text;
  if (n % 3 == 0)
    text +=
        "<!" + title + " setup axes/!>\r\n<!limits travel speed " + std::to_string(n) + "/!>\r\n";
  text += "<!DOCTYPE html>\r\n<html>\r\n<head><title>" + title +
          "</title><link rel=\"stylesheet\" href=\"../style.css\"></head>\r\n<body>\r\n<h1>" +
          title + "</h1>\r\n";
  BodyWords words(static_cast<std::uint32_t>(n) + 1);
  while (text.size() < 5800) {
    if (words.Next() % 5 == 0) text += "<h2>" + words.Sentence() + "</h2>\r\n";
    text += "<p>";
    const int sentences = 2 + static_cast<int>(words.Next() % 4);
    for (int k = 0; k < sentences; ++k) text += words.Sentence();
    text += "</p>\r\n";
  }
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
