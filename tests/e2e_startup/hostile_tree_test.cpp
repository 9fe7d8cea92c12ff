// "-rebuild" on a help tree with hostile things in it: the run ends by
// itself with status 0 (none of them is a build fault), standard error holds
// the build error report, and nothing outside the help root changes. Each
// hostile thing is one entry of Hazards(): how it is laid out, and what must
// hold after the run; a new one is one more entry.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/TempFiles.h"
#include "state/DataPaths.h"
#include "support/HangGuard.h"
#include "support/Installation.h"

namespace {

namespace fs = std::filesystem;
using zant::test::Exists;
using zant::test::Installation;
using zant::test::ReadAll;

// The label of the build error window, as the run without a display writes it.
constexpr const char* kReportStart =
    "Error on Build: The following file(s) could not be compiled. The common cause is because "
    "they have a \".html\" extension, when the ZANT Help only allows \".htm\".  Please locate "
    "these files and adjust them. And go to the \"Tools\" \\ \"Options\" and rebuild if you "
    "would like for these files to be included in your collection. \n";

// One tree carries the hazards together, so a run meets them side by side. Member order matters:
// `paths` and `outside` are initialised from `install`, which must therefore be declared before
// them.
struct HostileTree {
  Installation install;
  zant::DataPaths paths = install.Paths();
  // A folder beside the program folder, linked into the help tree.
  std::string outside = install.Around().MakeDir("Shared/Ext");

  std::string Docs(const std::string& rel) const { return install.Docs() + "/" + rel; }
  // Writes a file that was last written an hour ago.
  void OldFile(const std::string& path) const {
    // An ofstream creates no folders, so the parent must exist before the file is opened.
    fs::create_directories(fs::path(path).parent_path());
    { std::ofstream(path) << "x"; }
    // Set only after the inner block above has closed the stream; the flush on closing would
    // otherwise give the file a fresh write time again.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
};

// Filled once after the run and then passed to each hazard's check. The -1 stands until a run has
// set a status, and the test treats it as a run that did not end by itself.
struct RunResult {
  int status = -1;
  std::string err;
  std::string report;       // standard error from the build error report on
  std::string contentList;  // the content list written
  bool Lists(const std::string& path) const {
    // Matches a whole line, so "010 Welcome.htm.bak" in the list does not count as "010
    // Welcome.htm". A path on the very first line would not be found, as it has no line break
    // before it.
    return contentList.find("\r\n" + path + "\r\n") != std::string::npos;
  }
};

// The `lay` steps all run before the one rebuild and the `check` steps all after it, so a new
// entry must not reuse a file name or upset a report section that another entry expects.
struct Hazard {
  std::string what;
  std::function<void(HostileTree&)> lay;
  std::function<void(const HostileTree&, const RunResult&)> check;
};

// "100 L01/100 L02/.../100 Lnn": a folder path of the given depth.
std::string Level(int k) {
  // Pads to two digits: 7 gives "07", 18 gives "18".
  return (k < 10 ? "0" : "") + std::to_string(k);
}
std::string DeepFolder(int depth) {
  std::string folder;
  for (int k = 1; k <= depth; ++k) folder += (k > 1 ? "/100 L" : "100 L") + Level(k);
  return folder;
}

// In the walk's order: the root's pages, then a folder's.
std::vector<std::string> BadlyNamed() {
  // The octal escapes are the UTF-8 bytes of two accented capitals. An octal escape stops after
  // three digits, whereas a hex one would swallow the "be" of the word after it. The third entry
  // has a good page name inside a badly named folder.
  return {"040 Notes (old).htm", "040 \303\234berblick.htm", "0500 \304rger/000 A.htm"};
}

std::vector<Hazard> Hazards() {
  return {
      {"a FIFO named like a page: passed over, never opened",
       [](HostileTree& t) { ASSERT_TRUE(zant::test::MakeFifo(t.Docs("020 Pipe.htm"))); },
       [](const HostileTree& t, const RunResult& r) {
         // Opening a FIFO for reading blocks until a writer comes, so a build that opened it would
         // hang, and the test would stop at its status check before getting here.
         EXPECT_FALSE(r.Lists(t.Docs("020 Pipe.htm")));
       }},
      {"a folder link to a folder outside the help root: listed, never written into",
       [](HostileTree& t) {
         t.install.Around().Write("Shared/Ext/000 Ext.htm", "<html>shared main page</html>\r\n");
         t.install.Around().Write("Shared/Ext/010 Part.htm", "<html>shared part</html>\r\n");
         t.install.Around().Write("Shared/Ext/020 Sub/010 A.htm", "<html>a</html>\r\n");
         t.install.Around().Write("Shared/Ext/020 Sub/020 B.htm", "<html>b</html>\r\n");
         fs::create_directory_symlink(t.outside, t.Docs("0300 Ext"));
       },
       [](const HostileTree& t, const RunResult& r) {
         EXPECT_TRUE(r.Lists(t.Docs("0300 Ext/010 Part.htm")));
         EXPECT_TRUE(r.Lists(t.Docs("0300 Ext/020 Sub/020 B.htm")));
         // The link's path must follow the heading directly, so this expects it to be the first
         // folder named in that section.
         EXPECT_NE(r.report.find("\n\nThese folders are links to folders outside the help "
                                 "folder. Their pages are listed, but no directory page is "
                                 "written into them:\n" +
                                 t.Docs("0300 Ext") + "\n"),
                   std::string::npos);
       }},
      {"editor backups: never pages, left alone",
       [](HostileTree& t) {
         for (const char* name : {"010 Welcome.htm.bak", "010 Welcome.htm~", "010 Welcome.htmx"})
           t.install.Page(name, "backup");
       },
       [](const HostileTree& t, const RunResult& r) {
         for (const char* name : {"010 Welcome.htm.bak", "010 Welcome.htm~", "010 Welcome.htmx"}) {
           EXPECT_FALSE(r.Lists(t.Docs(name))) << name;
           EXPECT_TRUE(Exists(t.Docs(name))) << name;
         }
       }},
      {"stale temporary files of an interrupted write: removed",
       [](HostileTree& t) {
         // The check forms these names again from the same arguments, so both places must change
         // together. The three files cover the help root, a subfolder and the data folder.
         t.OldFile(t.Docs(zant::TempFileNameFor("000 ZANT Help.htm", 0xfeed)));
         t.OldFile(t.Docs("0100 Setup/" + zant::TempFileNameFor("000 Setup.htm", 0xbeef)));
         t.OldFile(t.paths.DataFolder + "/" + zant::TempFileNameFor("~ZANTSearch.znt", 0xcafe));
       },
       [](const HostileTree& t, const RunResult&) {
         EXPECT_FALSE(Exists(t.Docs(zant::TempFileNameFor("000 ZANT Help.htm", 0xfeed))));
         EXPECT_FALSE(
             Exists(t.Docs("0100 Setup/" + zant::TempFileNameFor("000 Setup.htm", 0xbeef))));
         EXPECT_FALSE(
             Exists(t.paths.DataFolder + "/" + zant::TempFileNameFor("~ZANTSearch.znt", 0xcafe)));
       }},
      {"eighteen nested folders: built, no page taken for another",
       [](HostileTree& t) {
         // The levels repeat the numbers 100, 000 and 010, and only the label tells them apart, so
         // a build that mixed up levels would lose or swap pages.
         for (int k = 1; k <= 18; ++k) {
           t.install.Page(DeepFolder(k) + "/000 L" + Level(k) + ".htm", "L" + Level(k));
           t.install.Page(DeepFolder(k) + "/010 P" + Level(k) + ".htm", "P" + Level(k));
         }
       },
       [](const HostileTree& t, const RunResult& r) {
         // Searches the whole of standard error, not just the report, as the message could come
         // before it.
         EXPECT_EQ(r.err.find("same number"), std::string::npos);
         for (int k = 1; k <= 18; ++k)
           EXPECT_TRUE(r.Lists(t.Docs(DeepFolder(k) + "/010 P" + Level(k) + ".htm"))) << k;
         // The deepest folder's "000" page is a directory page now.
         EXPECT_NE(ReadAll(t.Docs(DeepFolder(18) + "/000 L18.htm")).find("P18"), std::string::npos);
       }},
      {"badly named pages and folders: left out, named under their own heading",
       [](HostileTree& t) {
         for (const std::string& rel : BadlyNamed()) t.install.Page(rel, "Bad");
       },
       [](const HostileTree& t, const RunResult& r) {
         std::string section =
             "\n\nThese pages are left out because their names, or the names of their folders, "
             "break the naming rules: a name holds only letters, digits, the blank and . ' & - _ "
             "! @ # % * $ ? ~ ` [ ], and at least one letter. Rename them and rebuild if you "
             "would like for them to be included:\n";
         // The section is matched as one block, so the order of BadlyNamed() counts. The inner
         // search cuts each name after its first blank: "0500 " for the folder entry, "040 " for
         // the pages. No other listed path in the help root may begin with those.
         for (const std::string& rel : BadlyNamed()) {
           section += t.Docs(rel) + "\n";
           // Not even cut to its number.
           EXPECT_EQ(r.contentList.find(t.Docs(rel.substr(0, rel.find(' ') + 1))),
                     std::string::npos)
               << rel;
         }
         EXPECT_NE(r.report.find(section), std::string::npos);
       }},
      {"a \".html\" page: reported first, as always",
       [](HostileTree& t) { t.install.Page("030 Old.html", "Old"); },
       [](const HostileTree& t, const RunResult& r) {
         // Searching backwards from position 0 tests only the start of the report, so this page
         // must come straight after the label.
         EXPECT_EQ(r.report.rfind(kReportStart + t.Docs("030 Old.html") + "\n", 0), 0u);
       }},
  };
}

TEST(HostileTree, RebuildEndsWithAReportAndChangesNothingOutsideTheHelpRoot) {
  HostileTree tree;
  const std::vector<Hazard> hazards = Hazards();
  for (const Hazard& h : hazards) {
    // An ASSERT inside `lay` leaves only that lambda, so the check after it is needed to stop the
    // test.
    h.lay(tree);
    ASSERT_FALSE(testing::Test::HasFatalFailure()) << h.what;
  }
  // Taken after the layout, which itself writes into Shared, and before the run, so a difference
  // later can only come from the rebuild.
  const auto outsideBefore = zant::test::Snapshot(tree.install.Around().path() + "/Shared");

  RunResult run;
  run.status = tree.install.Run({"-rebuild"}, run.err);
  ASSERT_NE(run.status, -1) << "the run did not end by itself:\n" << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  const std::size_t report = run.err.find(kReportStart);
  ASSERT_NE(report, std::string::npos) << run.err;
  run.report = run.err.substr(report);
  run.contentList = ReadAll(tree.paths.ContentListFile);
  // Shows that the content list was really read; with an empty one, the checks that a path is not
  // listed would pass without proving anything.
  EXPECT_TRUE(run.Lists(tree.install.MainPage())) << run.contentList;

  EXPECT_EQ(zant::test::Snapshot(tree.install.Around().path() + "/Shared"), outsideBefore);
  // A failed EXPECT does not end the loop, so one run can report several broken hazards, each
  // named by its trace.
  for (const Hazard& h : hazards) {
    SCOPED_TRACE(h.what);
    h.check(tree, run);
  }
}

}  // namespace
