#pragma once
// The three head texts of the directory pages, prepared by the main window,
// and the content list as the directory-page build reads it.

#include <cstddef>
#include <string>
#include <vector>

namespace zant {

// Slot 0 holds the root-name line, the page paths follow.
inline constexpr std::size_t kContentLineSlots = 2501;

struct DirPageTexts {
  std::string BodyLine;      // <BODY BGCOLOR="#CCFFFF">
  std::string HeadingOpen;   // <font size="6"><b>
  std::string HeadingClose;  // </b></font>

  // The lines of the content list as read by the directory-page build, at
  // most kContentLineSlots; empty between builds.
  std::vector<std::string> ContentLines;
};

// Fills the three texts.
inline void PrepareDirPageTexts(DirPageTexts& t) {
  t.BodyLine = "<BODY BGCOLOR=\"#CCFFFF\">";
  t.HeadingOpen = "<font size=\"6\"><b>";
  t.HeadingClose = "</b></font>";
}

}  // namespace zant
