#pragma once
// The three head texts of the directory pages, prepared by the main window.

#include <string>

namespace zant {

struct DirPageTexts {
  std::string BodyLine;      // <BODY BGCOLOR="#CCFFFF">
  std::string HeadingOpen;   // <font size="6"><b>
  std::string HeadingClose;  // </b></font>
};

// Fills the three texts.
inline void PrepareDirPageTexts(DirPageTexts& t) {
  t.BodyLine = "<BODY BGCOLOR=\"#CCFFFF\">";
  t.HeadingOpen = "<font size=\"6\"><b>";
  t.HeadingClose = "</b></font>";
}

}  // namespace zant
