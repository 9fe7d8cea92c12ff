// The folder listing's name match: case ignored, ".htm" also takes ".html",
// and the same answer whatever locale the program runs in (the windows set
// the user's, often a UTF-8 one, where names need not be valid UTF-8).
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zant {
namespace {

TEST(WildcardMatch, IgnoresCaseAndTakesHtmlForHtmInEveryLocale) {
  struct Case {
    std::string pattern, name;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"*.htm", "0100 A.htm", true},
      {"*.htm", "0100 A.HTM", true},
      {"*.htm", "0100 A.Html", true},
      {"*.HTM", "0100 A.html", true},
      {"*.htm", "0100 A.htm~", false},
      {"*.htm", "0100 A.htmx", false},
      {"*.htm", "0100 A.htm.bak", false},
      {"*.htm", "0100 A.htmll", false},
      {"*.htm", ".0100 Hidden.htm", true},  // the scan passes over hidden names itself
      {"*.htm", "0100 [Old] A.htm", true},
      {"*.htm", "0100 \xff\xfe.htm", true},     // not UTF-8
      {"*.htm", "0100 Caf\xc3\xa9.HTM", true},  // UTF-8
      {"*.htm", "0100 A\\B.htm", true},
      {"0100 A\\B.htm", "0100 A\\B.htm", true},  // a backslash is no escape
      {"0100 A\\B.htm", "0100 AB.htm", false},
      {"0?00 *.htm", "0100 A.htm", true},
      {"0?00 *.htm", "00100 A.htm", false},
      {"*", "\xff", true},
      {"*", "", true},
      {"*.htm", "", false},
  };
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "C.UTF-8"}) {
    if (!std::setlocale(LC_ALL, locale)) continue;
    for (const Case& c : cases) {
      EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches)
          << locale << ": " << c.pattern << " ~ " << c.name;
    }
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace zant
