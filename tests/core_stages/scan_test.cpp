/*
 * Runs FindHelpFiles on real folder trees in a temporary directory and checks what it leaves
 * behind: the sorted page list, the page count, the error report, the messages shown and the data
 * files kept or deleted. A test lays out its files first, since the scan reads the disk once when
 * called, and then looks at the run state and the scripted host. Most trees hold a "0000 Main.htm"
 * because, for a chosen product, a scan without a page in the root itself ends the program by
 * throwing ProgramEnded.
 */
#include "collection/Scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "collection/BuildReport.h"
#include "collection_fixture.h"
#include "platform/FileSystem.h"
#include "platform/TempFiles.h"
#include "support/HangGuard.h"

namespace zant {
namespace {

using test::CollectionFixture;
namespace fs = std::filesystem;

// Compares the whole relative path exactly, case included, so a page taken under another spelling
// or through another folder does not count as found.
bool Found(const CollectionFixture& f, const std::string& rel) {
  const auto found = f.FoundBelowRoot();
  return std::find(found.begin(), found.end(), rel) != found.end();
}

// The topmost folder with a mark settles the matter, and the page name counts only if no folder
// has one. So "0100 Setup_VDX/0100 Axes_FV.htm" belongs to VDX. A folder carrying both marks
// counts as FV, case is ignored, and the mark need not end the name: "Setup_FVX" is FV. Without a
// chosen product even unmarked pages are left out.
TEST(Scan, ProductRulesDecideByFirstMarkedFolderThenByPageName) {
  struct Case {
    Product product;
    std::string page;
    bool taken;
  };
  const std::vector<Case> cases = {
      {Product::VDX, "0100 Setup_FV/0100 Axes.htm", false},
      {Product::VDX, "0100 Setup_VDX/0100 Axes_FV.htm", true},
      {Product::VDX, "0100 Setup/0100 Axes_FV.HTM", false},
      {Product::VDX, "0100 Setup/0100 Axes.htm", true},
      {Product::FV, "0100 setup_fv/0100 Axes.htm", true},
      {Product::VDX, "0100 setup_fv/0100 Axes.htm", false},
      {Product::VDX, "0100 Setup_VDX_FV/0100 Axes.htm", false},
      {Product::FV, "0100 Setup_VDX_FV/0100 Axes.htm", true},
      {Product::FV, "0100 A_FV/0100 B_VDX/0100 Axes.htm", true},
      {Product::VDX, "0100 A_FV/0100 B_VDX/0100 Axes.htm", false},
      {Product::FV, "0100 Setup/0100 Axes_fv.htm", true},
      {Product::VDX, "0100 Setup/0100 Axes_vdx.Htm", true},
      {Product::FV, "0100 Setup/0100 Axes_vdx.Htm", false},
      {Product::FV, "0100 Setup_FVX/0100 Axes.htm", true},
      {Product::None, "0100 Setup/0100 Axes.htm", false},
      {Product::None, "0100 Setup_VDX/0100 Axes.htm", false},
  };
  for (const Case& c : cases) {
    CollectionFixture f(c.product);
    f.Page("0000 Main.htm");  // common page: the root is never empty of the product
    f.Page(c.page);
    FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
    EXPECT_EQ(Found(f, c.page), c.taken) << c.page << " product " << static_cast<int>(c.product);
    // The bool adds 0 or 1 to the main page: a taken case counts 2, a refused one 1.
    EXPECT_EQ(f.state.settings.HelpFileCount, c.product == Product::None ? 0 : 1 + c.taken)
        << c.page;
  }
}

// The mark is looked for in the full path. "Help_FV" lies above the root, yet it decides before
// the page name does, so a page marked _VDX is taken for FV. Folder names chosen for a fixture
// therefore influence the result.
TEST(Scan, FolderAboveHelpRootCarriesTheMarkToo) {
  CollectionFixture f(Product::FV, "Help_FV");
  f.Page("0000 Main_VDX.htm");
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.FoundBelowRoot(), std::vector<std::string>{"0000 Main_VDX.htm"});
}

// Only the exact lower-case ".html" is an error; ".HTML" passes as a normal page. The report
// ignores the product, so the page in the _FV folder is named although VDX is chosen.
TEST(Scan, LowerCaseHtmlPagesAreReportedNotTaken) {
  CollectionFixture f(Product::VDX);
  f.Page("0000 Main.htm");
  f.Page("0100 Intro.html");
  f.Page("0200 Other_FV/0100 Old.html");
  f.Page("0300 Upper.HTML");
  f.Page("notes.txt");
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_TRUE(f.state.scan.BuildErrorFlag);
  EXPECT_EQ(f.state.scan.BuildErrorText,
            f.root + "/0100 Intro.html\r\n" + f.root + "/0200 Other_FV/0100 Old.html\r\n");
  EXPECT_EQ(f.FoundBelowRoot(), (std::vector<std::string>{"0000 Main.htm", "0300 Upper.HTML"}));
}

// A name that the lists would read back cut, or without a title, costs its
// page: it is left out and named in the report, under its own heading, for
// either product. The folders above the help root are not judged.
TEST(Scan, PagesWhoseNamesBreakTheRulesAreReportedNotTaken) {
  struct Case {
    std::string page;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"0000 Main.htm", true},
      {"(draft).htm", false},
      {"0100 Intro (old).htm", false},
      {"0110 \303\234berblick.htm", false},  // UTF-8
      {"0120 \334bersicht.htm", false},      // an 8-bit code page
      {"0130 Setup, Part 2.htm", false},
      {"0140 2024.htm", false},  // no title after the number
      {"0150 Old (x)_FV.htm", false},
      {"0160 Q&A - it's #1 [v2] ~ok~ 50% $5 @home!.htm", true},
      {"0200 Notes (old)/000 Notes.htm", false},
      {"0300 2024/010 A.htm", false},
      {"0400 Setup/010 A.htm", true},
      {"0200 Notes (old)/0100 Deep/010 A.htm", false},  // breadth first: last
  };
  CollectionFixture f(Product::VDX, "prog (copy) \xC3\xA9t\xC3\xA9");
  std::vector<std::string> taken;
  // The expected report grows in the order of the cases, so refused pages must be listed in the
  // order the walk meets them. The taken pages must likewise stand in sorted order, as they are
  // compared with the sorted result.
  std::string report = std::string(kBadNamesHeading) + "\r\n";
  for (const Case& c : cases) {
    f.Page(c.page);
    if (c.taken)
      taken.push_back(c.page);
    else
      report += f.Path(c.page) + "\r\n";
  }
  // The report shows the line break as "?", which keeps this name on a single line of the report.
  f.Page("0500 Line\nBreak.htm");
  f.Page("0600 Old (x).html");  // cut before ".html": a name that breaks the rules
  f.tmp.Write(f.RootRel("0700 images (old)/a.png"), "png");  // no page, nothing to report
  // A folder whose name ends in ".htm" is not a page, so its brackets are not reported either.
  f.tmp.MakeDir(f.RootRel("0800 Folder (x).htm"));

  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.FoundBelowRoot(), taken);
  EXPECT_EQ(f.state.settings.HelpFileCount, static_cast<int>(taken.size()));
  EXPECT_TRUE(f.state.scan.BuildErrorFlag);
  EXPECT_EQ(f.state.scan.BuildErrorText, "") << "no \".html\" page among them";
  // The walk's order: the root's own pages, then each folder's.
  report.insert(report.find(f.Path("0200 ")),
                f.Path("0500 Line?Break.htm") + "\r\n" + f.Path("0600 Old (x).html") + "\r\n");
  // BuildErrorText stays empty, but the flag is set and the full report still lists the bad names
  // under their heading.
  EXPECT_EQ(BuildErrorReport(f.state.scan), report);
}

TEST(Scan, FoundPagesAreSortedIgnoringCaseAcrossTheBreadthFirstWalk) {
  CollectionFixture f(Product::VDX);
  for (const char* p : {"b.htm", "A.htm", "0200 Setup/z.htm", "0200 Setup/0100 Deep/c.htm",
                        "100 Axes/a.htm", "0200 setup.htm"})
    f.Page(p);
  // The scan adds to this count and does not reset it, so the starting value matters for the check
  // below.
  f.state.settings.HelpFileCount = 0;
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  // Names compare as text, so "0200" sorts before "100". With case ignored, "0200 setup.htm" and
  // "0200 Setup/" first differ at "." and "/", and "." is the lower character. A comparison that
  // respected case would put the folder's pages first. The walk meets "0200 Setup/z.htm" before
  // the deeper "c.htm", so the order comes from sorting.
  EXPECT_EQ(f.FoundBelowRoot(),
            (std::vector<std::string>{"0200 setup.htm", "0200 Setup/0100 Deep/c.htm",
                                      "0200 Setup/z.htm", "100 Axes/a.htm", "A.htm", "b.htm"}));
  EXPECT_EQ(f.state.settings.HelpFileCount, 6);
  EXPECT_TRUE(f.state.scan.FindFilesTmpDirs.empty());
  EXPECT_TRUE(f.host.messages.empty());
}

// The count stops at the 16-bit maximum of 32767. It starts at 32766, the first page brings it to
// 32767 and the second leaves it there. The page list is not affected and holds both.
TEST(Scan, PageCountSaturatesInsteadOfOverflowing) {
  CollectionFixture f(Product::VDX);
  f.Page("a.htm");
  f.Page("b.htm");
  f.state.settings.HelpFileCount = std::numeric_limits<std::int16_t>::max() - 1;
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.state.settings.HelpFileCount, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(f.FoundBelowRoot().size(), 2u);
}

// Pages in subfolders do not help: "0100 Setup/0100 Axes.htm" fits either product, but the root is
// judged before its folders are scanned. The root holds only a page of the other product and a
// text file, which count as nothing.
TEST(Scan, NoPageInTheRootEndsTheProgramAfterTheRootScan) {
  struct Case {
    Product product;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {Product::VDX,
            "There were no Vendrix help files found. Please place files in help folder and "
            "restart help system"},
           {Product::FV,
            "There were no Ferravon help files found. Please place files in help folder and "
            "restart help system"}}) {
    CollectionFixture f(c.product);
    f.Page("0100 Setup/0100 Axes.htm");
    f.Page(c.product == Product::VDX ? "0300 Only_FV.htm" : "0300 Only_VDX.htm");
    f.Page("notes.txt");
    // The files must exist beforehand, otherwise the missing settings file at the end would prove
    // nothing.
    f.WriteDataFiles();
    try {
      FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
      // Reached only if the scan returns. It records a failure without leaving the test, so the
      // checks below still run.
      ADD_FAILURE() << "the program did not end";
    } catch (const ProgramEnded& e) {
      EXPECT_NE(e.exitCode, 0);
    }
    // Must stop the test on a mismatch, because the next lines index the first message.
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, c.message);
    EXPECT_EQ(f.host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(f.host.messages[0].title, "ZANT Help");
    EXPECT_EQ(f.host.splashMessages, std::vector<std::string>{"Closing ZANT Help..."});
    EXPECT_EQ(f.host.splashCaptions, std::vector<std::string>{"ZANT Help Shut Down..."});
    EXPECT_EQ(f.host.delays, 1);
    EXPECT_FALSE(test::Exists(f.state.paths.SettingsFile));
    EXPECT_TRUE(f.state.scan.FindFilesResults2.empty());
  }
}

// The root check applies only to a chosen product. Here a common page lies in the root and is
// still not taken, yet the scan returns normally and shows no message.
TEST(Scan, NoChosenProductFindsNothingAndGoesOn) {
  CollectionFixture f(Product::None);
  f.Page("0000 Main.htm");
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_TRUE(f.state.scan.FindFilesResults2.empty());
  EXPECT_TRUE(f.host.messages.empty());
}

// Lays out the root page plus pages spread over folders a, b and c.
void MakeManyPages(CollectionFixture& f, int inA, int inB, int inC) {
  // The pages are empty, as the scan goes by names here. The total is 1 + inA + inB + inC, and a
  // folder with count 0 is not created at all.
  f.Page("0000 Main.htm", "");
  const std::pair<const char*, int> folders[] = {{"a", inA}, {"b", inB}, {"c", inC}};
  for (const auto& [folder, count] : folders)
    for (int i = 0; i < count; ++i)
      f.Page(std::string(folder) + "/p" + std::to_string(i) + ".htm", "");
}

TEST(Scan, FileLimitIsTestedAfterEachSubfolder) {
  {
    CollectionFixture f(Product::VDX);
    // 1 + 1249 + 1250 gives exactly 2500, which is still allowed: no message appears and the
    // content list file survives.
    MakeManyPages(f, 1249, 1250, 0);
    f.WriteDataFiles();
    FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
    EXPECT_EQ(f.state.scan.FindFilesResults2.size(), 2500u);
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_TRUE(test::Exists(f.state.paths.ContentListFile));
  }
  {
    CollectionFixture f(Product::VDX);
    // After folder a there are 1250 pages, after b 2501. The limit is noticed only then, so b
    // stays in the list completely and the result is not cut back to 2500.
    MakeManyPages(f, 1249, 1251, 5);
    f.WriteDataFiles();
    FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");  // returns: the build goes on
    EXPECT_EQ(f.host.MessageTexts(),
              std::vector<std::string>{"Number of entries exceeds ZANT Help file limit of 2500"});
    EXPECT_EQ(f.host.delays, 1);
    // Folder c, queued after b, is never scanned.
    EXPECT_EQ(f.state.scan.FindFilesResults2.size(), 2501u);
    EXPECT_FALSE(Found(f, "c/p0.htm"));
    // Breaking off the walk must not skip the sorting.
    EXPECT_TRUE(std::is_sorted(f.state.scan.FindFilesResults2.begin(),
                               f.state.scan.FindFilesResults2.end(), LessIgnoringCase));
    // Going over the limit deletes the content list, the navigation list and the settings, but
    // leaves the search index alone.
    EXPECT_FALSE(test::Exists(f.state.paths.ContentListFile));
    EXPECT_FALSE(test::Exists(f.state.paths.NavListFile));
    EXPECT_FALSE(test::Exists(f.state.paths.SettingsFile));
    EXPECT_TRUE(test::Exists(f.state.paths.SearchIndexFile));
  }
}

// The lists hold one path per line, so a folder name with CR or LF would split the paths of its
// pages. Either character alone is enough to keep the folder out.
TEST(Scan, FoldersWithLineBreaksInTheirNamesAreNotWalked) {
  CollectionFixture f(Product::VDX);
  f.Page("0000 Main.htm");
  f.Page("0100 Setup\nx/000 A.htm");
  f.Page("0200 Tools\r/000 B.htm");
  f.Page("0300 Fine/000 C.htm");
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.FoundBelowRoot(), (std::vector<std::string>{"0000 Main.htm", "0300 Fine/000 C.htm"}));
}

// "back" leads up to the root, "self" to its own folder and "0200 Again" to a sibling. Each target
// is a folder the scan walks anyway, so the page appears once, under "0100 Setup", and the loops
// end.
TEST(Scan, FolderLinksThatLoopAreEnteredOnce) {
  CollectionFixture f(Product::VDX);
  f.Page("0000 Main.htm");
  f.Page("0100 Setup/0100 Axes.htm");
  fs::create_directory_symlink(f.root, f.Path("0100 Setup/back"));
  // A relative link target is resolved from the folder that holds the link, so "." means "0100
  // Setup" itself.
  fs::create_directory_symlink(".", f.Path("0100 Setup/self"));
  fs::create_directory_symlink(f.Path("0100 Setup"), f.Path("0200 Again"));
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.FoundBelowRoot(),
            (std::vector<std::string>{"0000 Main.htm", "0100 Setup/0100 Axes.htm"}));
}

// The pattern "*.htm" admits ".htm" and ".html" endings in other cases too, but nothing after
// them: "0150 F.htmx" and "0130 D.htm.bak" stay out. Names with a leading dot and temporary file
// names are refused as well.
TEST(Scan, OnlyHtmAndHtmlNamesAreListed) {
  struct Case {
    std::string name;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"0100 A.htm", true},
      {"0110 B.HTM", true},
      {"0120 C.Html", true},  // not the lower-case ".html" the error test catches
      {"0130 D.htm.bak", false},
      {"0140 E.htm~", false},
      {"0150 F.htmx", false},
      {"0160 G.html.orig", false},
      {".0170 Hidden.htm", false},
      {TempFileNameFor("0000 Main.htm", 0x1234), false},
      {"0180 H.htm.0123456789abcdef.tmp", false},
  };
  CollectionFixture f(Product::VDX);
  f.Page("0000 Main.htm");
  f.Page("0190 Old.html");
  for (const Case& c : cases) f.Page("0200 Sub/" + c.name);
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  for (const Case& c : cases) EXPECT_EQ(Found(f, "0200 Sub/" + c.name), c.taken) << c.name;
  // Only the true ".html" ending is reported; "0160 G.html.orig" and "0120 C.Html" are not.
  EXPECT_EQ(f.state.scan.BuildErrorText, f.root + "/0190 Old.html\r\n");
}

// The kind of file is judged behind a link: a link to a page is listed under its own name, while a
// link to a pipe or to nothing is skipped. Opening a pipe that has no writer blocks, so taking one
// as a page could stall later reading.
TEST(Scan, OnlyRegularFilesAndLinksToThemArePages) {
  CollectionFixture f(Product::VDX);
  f.Page("0000 Main.htm");
  const std::string page = f.Page("0100 Page.htm");
  ASSERT_TRUE(test::MakeFifo(f.Path("0200 Pipe.htm")));
  ASSERT_TRUE(test::MakeFifo(f.Path("0210 Pipe.html")));
  ASSERT_TRUE(test::MakeSocketFile(f.Path("0300 Socket.htm")));
  fs::create_symlink(page, f.Path("0400 Link.htm"));
  fs::create_symlink(f.Path("0200 Pipe.htm"), f.Path("0500 Pipe Link.htm"));
  fs::create_symlink(f.Path("gone.htm"), f.Path("0600 Dangling.htm"));
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.FoundBelowRoot(),
            (std::vector<std::string>{"0000 Main.htm", "0100 Page.htm", "0400 Link.htm"}));
  // "0210 Pipe.html" has the reported ending but is no regular file, so it raises no error.
  EXPECT_FALSE(f.state.scan.BuildErrorFlag);
}

TEST(Scan, FolderLinkToOutsideIsWalkedAndNamedInTheReport) {
  CollectionFixture f(Product::VDX);
  f.Page("0000 Main.htm");
  f.Page("0100 Setup/000 Setup.htm");
  // "elsewhere" lies beside the program folder, so links to it lead out of the help root.
  f.tmp.Write("elsewhere/ext/000 Ext.htm", "shared");
  f.tmp.Write("elsewhere/ext/010 Sub/010 Deep.htm", "shared");
  fs::create_directory_symlink(f.tmp / "elsewhere/ext", f.Path("0300 Ext"));
  // Same target as "0300 Ext", but one level deeper. The breadth-first walk reaches the root's
  // link first, so the shared pages are listed under "0300 Ext" only.
  fs::create_directory_symlink(f.tmp / "elsewhere/ext", f.Path("0100 Setup/0400 Ext Again"));
  fs::create_directory_symlink(f.Path("0100 Setup"), f.Path("0500 Inside"));
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_EQ(f.FoundBelowRoot(),
            (std::vector<std::string>{"0000 Main.htm", "0100 Setup/000 Setup.htm",
                                      "0300 Ext/000 Ext.htm", "0300 Ext/010 Sub/010 Deep.htm"}));
  // The link that leads out is named once; its subfolder, the second link to
  // the same folder (not entered again) and a link inside the root are not.
  EXPECT_TRUE(f.state.scan.BuildErrorFlag);
  EXPECT_EQ(BuildErrorReport(f.state.scan),
            std::string(kLinkedFoldersHeading) + "\r\n" + f.Path("0300 Ext") + "\r\n");
}

// Four conditions are tried in turn: age, folder depth, the exact form of the name and the place.
// Only old files with a name of the program's own form, in folders really inside the root, are
// deleted.
TEST(Scan, StaleTemporaryFilesGoFromTheFoldersInsideTheRoot) {
  CollectionFixture f(Product::VDX);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  f.Page("0000 Main.htm");
  const auto temp = [&](const std::string& rel, fs::file_time_type written) {
    std::string path = f.tmp.Write(rel, "x");
    // The time is set after writing, because writing sets it to the present.
    fs::last_write_time(path, written);
    return path;
  };
  const std::string inRoot = temp(f.RootRel(TempFileNameFor("0000 Main.htm", 1)), old);
  const std::string inFolder = temp(f.RootRel("0100 A/" + TempFileNameFor("000 A.htm", 2)), old);
  const std::string young =
      temp(f.RootRel(TempFileNameFor("0000 Main.htm", 3)), fs::file_time_type::clock::now());
  // The same pattern with upper-case hex digits is not recognised, so the file stays although it
  // is an hour old.
  const std::string notOurs = temp(f.RootRel(".0000 Main.htm.0123456789ABCDEF.tmp"), old);
  const std::string outside = temp("elsewhere/" + TempFileNameFor("000 Ext.htm", 4), old);
  // The scan walks into this link for pages, but does not clean up behind it.
  fs::create_directory_symlink(f.tmp / "elsewhere", f.Path("0300 Ext"));
  FindHelpFiles(f.ScanPartsOf(), f.host, f.host, f.root, "*.htm");
  EXPECT_FALSE(test::Exists(inRoot));
  EXPECT_FALSE(test::Exists(inFolder));
  EXPECT_TRUE(test::Exists(young));
  EXPECT_TRUE(test::Exists(notOurs));
  EXPECT_TRUE(test::Exists(outside));
  // Temporary files that were kept must not show up as pages either.
  EXPECT_EQ(f.FoundBelowRoot(), std::vector<std::string>{"0000 Main.htm"});
}

}  // namespace
}  // namespace zant
