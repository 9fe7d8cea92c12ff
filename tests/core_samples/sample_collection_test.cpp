// The bundled sample collection keeps the authoring rules of the help tree, so
// that it stays a valid collection as it is edited: names of title characters,
// ".htm" pages, a "000" page first in every folder of pages, root pages before
// the top folders, keyword lines at the very top, CR LF line ends, relative
// references that resolve. Then the build itself runs on a copy for each
// product and must get through the directory pages without a numbering fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "collection/ContentList.h"
#include "collection/Scan.h"
#include "collection/TextHelpers.h"
#include "navpages/DirectoryBuild.h"
#include "platform/FileSystem.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kRoot = std::string(ZANT_SOURCE_DIR) + "/samples/ZANT Docs";
constexpr std::size_t kKeywordWindow = 16;  // keyword lines count within the first 16 lines

// The collection as files below the root, paths relative to it with '/'.
struct Collection {
  std::vector<std::string> pages;    // ".htm" files, sorted as the scan sorts them
  std::vector<std::string> folders;  // every folder below the root
  std::vector<std::string> others;   // every other file
};

bool IsAsset(const std::string& name) {
  for (const char* ext : {".png", ".gif", ".jpg", ".css"}) {
    if (zant::EndsWith(zant::ToLowerAscii(name), ext)) return true;
  }
  return false;
}

const Collection& Sample() {
  static const Collection c = [] {
    Collection out;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot)) {
      const std::string rel = fs::relative(entry.path(), kRoot).generic_string();
      if (entry.is_directory()) {
        out.folders.push_back(rel);
      } else if (zant::EndsWith(rel, ".htm")) {
        out.pages.push_back(rel);
      } else {
        out.others.push_back(rel);
      }
    }
    std::sort(out.pages.begin(), out.pages.end(), zant::LessIgnoringCase);
    std::sort(out.folders.begin(), out.folders.end());
    return out;
  }();
  return c;
}

std::string Folder(const std::string& rel) {
  const auto slash = rel.rfind('/');
  return slash == std::string::npos ? "" : rel.substr(0, slash);
}
std::string Name(const std::string& rel) {
  return rel.substr(rel.rfind('/') + 1);
}

// Folders that hold pages at any depth below them.
std::set<std::string> PageFolders() {
  std::set<std::string> out;
  for (const std::string& page : Sample().pages) {
    for (std::string f = Folder(page); !f.empty(); f = Folder(f)) out.insert(f);
  }
  return out;
}

std::vector<std::string> PageLines(const std::string& rel) {
  std::vector<std::string> lines;
  EXPECT_TRUE(zant::ReadTextLines(kRoot + "/" + rel, lines)) << rel;
  return lines;
}

bool IsKeywordLine(const std::string& line) {
  return zant::StartsWith(line, "<!") && !zant::StartsWith(line, "<!DOCTYPE");
}

TEST(SampleCollection, NamesAreTitleCharactersAndPagesEndInHtm) {
  const Collection& c = Sample();
  ASSERT_GE(c.pages.size(), 30u);
  std::vector<std::string> all = c.pages;
  all.insert(all.end(), c.folders.begin(), c.folders.end());
  all.insert(all.end(), c.others.begin(), c.others.end());
  for (const std::string& rel : all) {
    std::string name = Name(rel);
    const std::string whole = name;
    EXPECT_EQ(zant::TakeTitle(name), whole) << rel << ": not only title characters";
  }
  for (const std::string& rel : c.others) {
    // Pages end in ".htm" exactly; besides them only pictures and style sheets.
    EXPECT_TRUE(IsAsset(rel)) << rel << ": neither a .htm page nor an image or style sheet";
    EXPECT_EQ(zant::FindIgnoringCase(Name(rel), ".htm"), std::string::npos) << rel;
  }
}

TEST(SampleCollection, EveryFolderOfPagesOpensWithItsZeroPage) {
  const Collection& c = Sample();
  const std::set<std::string> pageFolders = PageFolders();
  // The root included: its 000 page is the main page.
  std::vector<std::string> folders(pageFolders.begin(), pageFolders.end());
  folders.push_back("");
  for (const std::string& folder : folders) {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    const auto first = std::find_if(c.pages.begin(), c.pages.end(), [&](const std::string& p) {
      return zant::StartsWith(p, prefix);
    });
    ASSERT_NE(first, c.pages.end()) << folder;
    EXPECT_EQ(Folder(*first), folder) << "'" << folder << "' does not open with a page of its own";
    EXPECT_TRUE(zant::StartsWith(Name(*first), "000 "))
        << *first << " sorts first in '" << folder << "' but is not its 000 page";
  }
}

TEST(SampleCollection, NumbersArePrefixedUniqueAndRootPagesComeFirst) {
  const Collection& c = Sample();
  // Every page and folder of pages carries "number blank title"; no two
  // siblings share a number.
  std::map<std::string, std::set<std::string>> numbersIn;
  auto check = [&](const std::string& rel) {
    std::string rest = Name(rel);
    const std::string number = zant::TakeNumberPrefix(rest);
    EXPECT_FALSE(number.empty()) << rel << ": no number prefix";
    EXPECT_TRUE(zant::StartsWith(rest, " ") && rest.size() > 1 && rest[1] != ' ')
        << rel << ": the number is not followed by one blank and a title";
    EXPECT_TRUE(numbersIn[Folder(rel)].insert(number).second)
        << rel << ": number " << number << " used twice in '" << Folder(rel) << "'";
  };
  for (const std::string& page : c.pages) check(page);
  for (const std::string& folder : PageFolders()) check(folder);

  // In content order all root pages come before the first top folder, and no
  // page lies deeper than a third-level folder.
  bool inFolders = false;
  for (const std::string& page : c.pages) {
    const bool rootPage = page.find('/') == std::string::npos;
    if (!rootPage) inFolders = true;
    EXPECT_FALSE(rootPage && inFolders) << page << " sorts after a top folder";
    EXPECT_LE(std::count(page.begin(), page.end(), '/'), 3) << page << " lies too deep";
  }
}

TEST(SampleCollection, KeywordLinesStandAtTheVeryTop) {
  int keywordPages = 0;
  for (const std::string& page : Sample().pages) {
    const std::vector<std::string> lines = PageLines(page);
    const std::size_t window = std::min(lines.size(), kKeywordWindow);
    std::size_t keywordLines = 0;
    while (keywordLines < window && IsKeywordLine(lines[keywordLines])) ++keywordLines;
    if (keywordLines > 0) {
      ++keywordPages;
      // Every "<!" line in the window is taken as keywords: a comment there
      // would become one.
      for (std::size_t i = 0; i < window; ++i) {
        EXPECT_EQ(lines[i].find("<!--"), std::string::npos) << page << " line " << i + 1;
      }
      for (std::size_t i = 0; i < keywordLines; ++i) {
        EXPECT_TRUE(zant::EndsWith(lines[i], "/!>")) << page << " line " << i + 1;
      }
    }
    // A keyword line below the top is not read: the first line must be one.
    for (std::size_t i = keywordLines; i < window; ++i) {
      const bool looksLikeKeywords =
          zant::StartsWith(lines[i], "<!") && zant::EndsWith(lines[i], "/!>");
      EXPECT_FALSE(looksLikeKeywords)
          << page << " line " << i + 1 << ": keyword line after the top of the page";
    }
  }
  EXPECT_GT(keywordPages, 10);
}

TEST(SampleCollection, PagesAreAsciiWithCrLfLineEnds) {
  for (const std::string& page : Sample().pages) {
    std::string bytes;
    ASSERT_TRUE(zant::ReadFileBytes(kRoot + "/" + page, bytes)) << page;
    ASSERT_TRUE(zant::EndsWith(bytes, "\r\n")) << page;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char ch = static_cast<unsigned char>(bytes[i]);
      ASSERT_LT(ch, 0x80u) << page << ": byte " << i << " is not ASCII";
      const bool lineEndOk = (ch != '\n' || (i > 0 && bytes[i - 1] == '\r')) &&
                             (ch != '\r' || (i + 1 < bytes.size() && bytes[i + 1] == '\n'));
      ASSERT_TRUE(lineEndOk) << page << ": lone CR or LF at byte " << i;
    }
  }
}

// The quoted value after `attr` (src=", href=", url(') on a line, or empty.
std::vector<std::string> Values(const std::string& line, const std::string& attr, char quote) {
  std::vector<std::string> out;
  for (std::size_t at = zant::FindIgnoringCase(line, attr); at != std::string::npos;) {
    const std::size_t start = at + attr.size();
    const std::size_t end = line.find(quote, start);
    if (end == std::string::npos) break;
    out.push_back(line.substr(start, end - start));
    const std::size_t next = zant::FindIgnoringCase(line.substr(end), attr);
    at = next == std::string::npos ? next : end + next;
  }
  return out;
}

std::string DecodeSpaces(std::string link) {
  for (std::size_t at = link.find("%20"); at != std::string::npos; at = link.find("%20"))
    link.replace(at, 3, " ");
  return link;
}

TEST(SampleCollection, RelativeImagesStylesAndLinksResolve) {
  int images = 0;
  int imports = 0;
  for (const std::string& page : Sample().pages) {
    const fs::path folder = fs::path(kRoot) / Folder(page);
    for (const std::string& line : PageLines(page)) {
      std::vector<std::string> targets;
      if (zant::FindIgnoringCase(line, "<img") != std::string::npos) {
        // The manual builder rewrites the source only on the line of "<img".
        const auto srcs = Values(line, "src=\"", '"');
        EXPECT_FALSE(srcs.empty()) << page << ": <img without src= on its line";
        images += static_cast<int>(srcs.size());
        targets.insert(targets.end(), srcs.begin(), srcs.end());
      }
      for (const std::string& css : Values(line, "@import url('", '\'')) {
        EXPECT_TRUE(zant::StartsWith(css, ".")) << page << ": import not relative to the page";
        ++imports;
        targets.push_back(css);
      }
      for (const std::string& href : Values(line, "href=\"", '"')) {
        if (href.find(':') == std::string::npos && !zant::StartsWith(href, "#")) {
          targets.push_back(DecodeSpaces(href));
        }
      }
      for (const std::string& target : targets) {
        EXPECT_EQ(target.find(':'), std::string::npos) << page << ": " << target;
        EXPECT_TRUE(fs::is_regular_file(folder / target))
            << page << ": " << target << " does not exist";
      }
    }
  }
  EXPECT_GE(images, 3);
  EXPECT_GE(imports, 30);
}

TEST(SampleCollection, ShowsEveryFeatureOfTheTree) {
  const Collection& c = Sample();
  int vdxPages = 0, fvPages = 0, doctypePages = 0, multiKeywordPages = 0;
  bool vdxFolder = false, fvFolder = false, thirdLevel = false, separator = false;
  for (const std::string& page : c.pages) {
    vdxPages += zant::EndsWith(page, "_VDX.htm");
    fvPages += zant::EndsWith(page, "_FV.htm");
    const std::vector<std::string> lines = PageLines(page);
    doctypePages += !lines.empty() && zant::StartsWith(lines[0], "<!DOCTYPE");
    multiKeywordPages += lines.size() > 1 && IsKeywordLine(lines[0]) && IsKeywordLine(lines[1]);
    if (std::count(page.begin(), page.end(), '/') == 3) {
      thirdLevel = true;
      // A rule line: numbers in one third-level folder start with different digits.
      std::string name = Name(page);
      separator |= zant::TakeNumberPrefix(name)[0] == '1';
    }
  }
  for (const std::string& folder : c.folders) {
    vdxFolder |= zant::EndsWith(folder, "_VDX");
    fvFolder |= zant::EndsWith(folder, "_FV");
  }
  EXPECT_GT(vdxPages, 0);
  EXPECT_GT(fvPages, 0);
  EXPECT_TRUE(vdxFolder);
  EXPECT_TRUE(fvFolder);
  EXPECT_TRUE(thirdLevel);
  EXPECT_TRUE(separator);
  EXPECT_GT(doctypePages, 0);
  EXPECT_GT(multiKeywordPages, 0);
}

// The scan, the content list and the directory pages, on a copy of the sample
// (the build writes over the 000 pages), for one product.
struct BuiltCopy {
  zant::test::TempDir tmp;
  zant::test::ScriptedHost host;
  zant::RunState state;
  std::string root;

  explicit BuiltCopy(zant::Product product) {
    root = tmp.MakeDir("prog") + "/ZANT Docs";
    fs::copy(kRoot, root, fs::copy_options::recursive);
    state.HelpRoot = root;
    zant::FormDataFilePaths(state.paths, tmp.MakeDir("data"));
    state.settings.ChosenProduct = product;
    zant::PrepareDirPageTexts(state.dirTexts);
    zant::FindHelpFiles(
        {state.scan, state.settings.ChosenProduct, state.settings.HelpFileCount, state.paths}, host,
        host, root, "*.htm");
    std::string reason;
    EXPECT_TRUE(zant::WriteContentList(state.scan, state.settings.RootName,
                                       state.paths.ContentListFile, host, reason))
        << reason;
    state.settings.MainPage =
        zant::BuildDirectoryPages({state.dirTexts, state.scan, state.paths, state.HelpRoot}, host,
                                  host, state.paths.ContentListFile);
  }

  std::string Read(const std::string& rel) const {
    std::string text;
    EXPECT_TRUE(zant::ReadFileBytes(root + "/" + rel, text)) << rel;
    return text;
  }
};

TEST(SampleCollection, BuildsItsDirectoryPagesForEachProduct) {
  const std::string kAuthoredMainText = "This page is replaced by the table of contents";
  struct Case {
    zant::Product product;
    const char* own;         // a page of this product
    const char* other;       // a page of the other product
    const char* thirdLevel;  // this product's third-level directory page
  };
  const Case cases[] = {
      {zant::Product::VDX, "050 Vendrix at a Glance_VDX.htm", "_FV",
       "200 Vendrix Motion Control_VDX/100 Axes/100 Tuning/000 Tuning.htm"},
      {zant::Product::FV, "060 Ferravon at a Glance_FV.htm", "_VDX",
       "300 Ferravon Press Control_FV/100 Press Setup/100 Coil Feeder/000 Coil Feeder.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    std::unique_ptr<BuiltCopy> built;
    try {
      built = std::make_unique<BuiltCopy>(c.product);
    } catch (const zant::ProgramEnded&) {
      ADD_FAILURE() << "the build ended the program";
    }
    ASSERT_TRUE(built);
    for (const auto& m : built->host.messages) ADD_FAILURE() << "message: " << m.text;
    EXPECT_EQ(built->state.settings.MainPage, built->root + "/000 ZANT Help.htm");

    const std::string main = built->Read("000 ZANT Help.htm");
    EXPECT_NE(main.find(c.own), std::string::npos);
    EXPECT_EQ(main.find(c.other), std::string::npos);
    EXPECT_NE(main.find("Last Built on"), std::string::npos);
    EXPECT_NE(built->Read(c.thirdLevel).find("<hr>"), std::string::npos);
    EXPECT_EQ(main.find(kAuthoredMainText), std::string::npos);
  }
  // The build works on the copy: the repository's own main page keeps its text.
  std::string original;
  ASSERT_TRUE(zant::ReadFileBytes(kRoot + "/000 ZANT Help.htm", original));
  EXPECT_NE(original.find(kAuthoredMainText), std::string::npos);
}

}  // namespace
