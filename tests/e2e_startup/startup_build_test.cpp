// The real program's start-up build, run without a display: "-rebuild"
// builds everything and ends; a normal start reuses what is there, rebuilds
// the lists when one is missing, rebuilds everything when the stored main
// page is gone; a collection without its main page stops the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fulltext/FullTextQuery.h"
#include "platform/FileSystem.h"
#include "state/DataPaths.h"
#include "support/Installation.h"

namespace {

using zant::test::Exists;
using zant::test::Installation;
using zant::test::ReadAll;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

bool Has(const std::string& err, const std::string& splashText) {
  return err.find("ZANT Help Loading...: " + splashText + "\n") != std::string::npos;
}

std::string FirstLine(const std::string& path) {
  std::vector<std::string> lines;
  zant::ReadTextLines(path, lines);
  return lines.empty() ? std::string() : lines[0];
}

// The keys of the settings lines, in file order, up to the first empty line.
Texts SettingKeys(const std::string& path) {
  std::vector<std::string> lines;
  zant::ReadTextLines(path, lines);
  Texts keys;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    if (line[0] == '#') continue;
    keys.push_back(line.substr(0, line.find('=')));
  }
  return keys;
}

// Replaces the value of one setting in the file.
void SetSetting(const std::string& path, const std::string& key, const std::string& value) {
  std::string text = ReadAll(path);
  const std::size_t at = text.find("\r\n" + key + "=");
  ASSERT_NE(at, std::string::npos) << key;
  const std::size_t from = at + 2 + key.size() + 1;
  text.replace(from, text.find("\r\n", from) - from, value);
  ASSERT_TRUE(zant::WriteFileWhole(path, text));
}

class StartupBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    paths = install.Paths();
    ASSERT_FALSE(paths.DataFolder.empty());
    std::string err;
    ASSERT_EQ(install.Run({"-rebuild"}, err), 0) << err;
    ASSERT_TRUE(Has(err, "Building Search Index...")) << err;
  }

  Installation install;
  zant::DataPaths paths;
};

TEST_F(StartupBuild, RebuildRunWritesEveryArtefactAndTheSavedSettings) {
  EXPECT_TRUE(Exists(paths.ContentListFile));
  EXPECT_TRUE(Exists(paths.NavListFile));
  EXPECT_TRUE(Exists(paths.SearchIndexFile));
  EXPECT_NE(ReadAll(install.MainPage()).find("Welcome"), std::string::npos)
      << "the main page is a directory page now";
  EXPECT_EQ(FirstLine(paths.NavListFile), "ZANT Help Content");
  EXPECT_EQ(SettingKeys(paths.SettingsFile),
            (Texts{"MAINPAGE", "NAVROOTNAME", "NUMHELPFILES", "FONTRED",  "FONTGREEN",
                   "FONTBLUE", "BACKRED",     "BACKGREEN",    "BACKBLUE", "WIDTH",
                   "HEIGHT",   "TOP",         "LEFT",         "SPLIT",    "RIGHT",
                   "SCALEH",   "SCALEW",      "LEFTSIDE",     "WINSTATE", "PRODUCT"}));
  const std::string settings = ReadAll(paths.SettingsFile);
  EXPECT_NE(settings.find("\r\nMAINPAGE=" + install.MainPage() + "\r\n"), std::string::npos);
  EXPECT_NE(settings.find("\r\nNAVROOTNAME=ZANT Help Content\r\n"), std::string::npos);
  EXPECT_NE(settings.find("\r\nNUMHELPFILES=5\r\n"), std::string::npos);
  EXPECT_NE(settings.find("\r\nPRODUCT=VDX\r\n"), std::string::npos);
}

TEST_F(StartupBuild, RebuildRunLeavesTheFullTextIndexInTheDataFolder) {
  const std::string db = paths.DataFolder + "/~ZANTFullText.db";
  ASSERT_TRUE(Exists(db));
  zant::FullTextReader reader(db);
  auto found = [&](const std::string& query) {
    const zant::FullTextResult result = reader.Search(query);
    EXPECT_EQ(result.status, zant::FullTextStatus::Ok) << query;
    Texts pages;
    for (const zant::FullTextHit& hit : result.hits) pages.push_back(hit.path);
    return pages;
  };
  // The page by its text (and its folder's directory page, which lists it);
  // a Ferravon page is not among the Vendrix program's pages.
  const Texts spindle = found("spindle");
  EXPECT_NE(
      std::find(spindle.begin(), spindle.end(), install.Docs() + "/0100 Setup/0120 Spindle.htm"),
      spindle.end());
  EXPECT_EQ(found("drives"), Texts{});
}

TEST_F(StartupBuild, SecondStartWithNothingChangedBuildsNothing) {
  ASSERT_TRUE(zant::WriteFileWhole(paths.SearchIndexFile, "untouched"));
  const std::string navList = ReadAll(paths.NavListFile);
  const std::string err = install.StartAndStop();
  ASSERT_FALSE(err.empty()) << "the start-up did not finish";
  EXPECT_TRUE(Has(err, "Gathering File Information...")) << err;
  EXPECT_FALSE(Has(err, "Organizing Help Files...")) << err;
  EXPECT_FALSE(Has(err, "Cannot find main page...Rebuilding...")) << err;
  EXPECT_EQ(ReadAll(paths.SearchIndexFile), "untouched");
  EXPECT_EQ(ReadAll(paths.NavListFile), navList);
}

TEST_F(StartupBuild, MissingNavigationListRebuildsTheListsUnderTheDefaultRoot) {
  SetSetting(paths.SettingsFile, "NAVROOTNAME", "Stored Root");
  ASSERT_TRUE(zant::DeleteFileAt(paths.NavListFile));
  ASSERT_TRUE(zant::WriteFileWhole(paths.SearchIndexFile, "stale"));
  const std::string err = install.StartAndStop();
  ASSERT_FALSE(err.empty()) << "the start-up did not finish";
  EXPECT_TRUE(Has(err, "Organizing Help Files...")) << err;
  EXPECT_TRUE(Has(err, "Building Web Navigation...")) << err;
  EXPECT_TRUE(Has(err, "Loading Navigation Panel...")) << err;
  EXPECT_FALSE(Has(err, "Building Search Index...")) << err;
  EXPECT_EQ(FirstLine(paths.NavListFile), "ZANT Help Content");
  EXPECT_EQ(FirstLine(paths.ContentListFile), "ZANT Help Content");
  EXPECT_NE(ReadAll(paths.SearchIndexFile), "stale");
}

TEST_F(StartupBuild, MissingMainPageRebuildsEverythingUnderTheStoredRoot) {
  SetSetting(paths.SettingsFile, "NAVROOTNAME", "Stored Root");
  SetSetting(paths.SettingsFile, "MAINPAGE", install.MainPage() + ".gone");
  const std::string err = install.StartAndStop();
  ASSERT_FALSE(err.empty()) << "the start-up did not finish";
  EXPECT_TRUE(Has(err, "Cannot find main page...Rebuilding...")) << err;
  EXPECT_TRUE(Has(err, "Reorganizing Help Files...")) << err;
  EXPECT_TRUE(Has(err, "Rebuilding Web Navigation...")) << err;
  EXPECT_TRUE(Has(err, "Building Search Index...")) << err;
  EXPECT_EQ(FirstLine(paths.NavListFile), "Stored Root");
  EXPECT_EQ(FirstLine(paths.ContentListFile), "Stored Root");
}

TEST_F(StartupBuild, CollectionWithoutItsMainPageStopsAndLeavesNothingBehind) {
  ASSERT_TRUE(zant::DeleteFileAt(install.MainPage()));
  std::string err;
  const int status = install.Run({"-rebuild"}, err);
  EXPECT_NE(status, 0) << err;
  EXPECT_NE(status, -1) << "the run must end by itself: " << err;
  EXPECT_NE(err.find("There is no Main 000. Please create one and rebuild"), std::string::npos)
      << err;
  EXPECT_FALSE(Exists(paths.ContentListFile));
  EXPECT_FALSE(Exists(paths.NavListFile));
  EXPECT_FALSE(Exists(paths.SettingsFile));
}

// Started through a link in another folder, as an installation's bin/ holds
// them: the link's name picks the product and names the data folder, and the
// program works in its own folder, where the link leads.
TEST(StartupThroughLink, LinkNamePicksTheProductAndTheProgramKeepsItsFolder) {
  Installation install;
  const std::string link = install.Link("bin/zanthelpfv");
  std::string err;
  ASSERT_EQ(install.Run({"-rebuild"}, err, link), 0) << err;
  const zant::DataPaths paths = install.Paths("zanthelpfv");
  ASSERT_TRUE(Exists(paths.SettingsFile)) << paths.SettingsFile;
  EXPECT_FALSE(Exists(install.Paths("zanthelp").SettingsFile));
  const std::string settings = ReadAll(paths.SettingsFile);
  EXPECT_NE(settings.find("\r\nPRODUCT=FV\r\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("\r\nMAINPAGE=" + install.MainPage() + "\r\n"), std::string::npos)
      << settings;
  const std::string setup =
      ReadAll((fs::path(install.MainPage()).parent_path() / "0100 Setup/000 Setup.htm").string());
  EXPECT_NE(setup.find("Drives"), std::string::npos) << "a Ferravon page is listed: " << setup;
  EXPECT_EQ(setup.find("Axes"), std::string::npos) << "a Vendrix page is not: " << setup;
}

// Eighteen nested folders, all numbered 100, each with a 000 page and one
// other: the build ends well; every folder below the second level gets its
// directory page; the navigation list shows the folders down to the
// fifteenth level and the pages of the deeper ones in its branch.
TEST(DeepCollection, RebuildOfEighteenNestedFoldersEndsWell) {
  Installation install;
  const zant::DataPaths paths = install.Paths();
  std::string folder;
  std::string outline;
  std::vector<std::string> zeroPages;
  for (int k = 1; k <= 18; ++k) {
    const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
    folder += std::string(k > 1 ? "/" : "") + "100 L" + n;
    install.Page(folder + "/000 L" + n + ".htm", "L" + n);
    install.Page(folder + "/010 P" + n + ".htm", "P" + n);
    const std::string path = install.Docs() + "/" + folder;
    const std::size_t depth = static_cast<std::size_t>(std::min(k, 15));
    if (k <= 15) outline += std::string(depth, '\t') + "L" + n + "\r\n";
    outline += std::string(depth + 1, '\t') + "L" + n + ".htm," + path + "/000 L" + n + ".htm\r\n";
    outline += std::string(depth + 1, '\t') + "P" + n + ".htm," + path + "/010 P" + n + ".htm\r\n";
    zeroPages.push_back(path + "/000 L" + n + ".htm");
  }

  std::string err;
  ASSERT_EQ(install.Run({"-rebuild"}, err), 0) << err;
  EXPECT_EQ(err.find("same number"), std::string::npos) << err;
  EXPECT_TRUE(Exists(paths.SettingsFile));
  EXPECT_NE(ReadAll(paths.NavListFile).find(outline), std::string::npos)
      << ReadAll(paths.NavListFile);
  const std::string second = ReadAll(zeroPages[1]);
  for (std::size_t k = 2; k < zeroPages.size(); ++k) {
    const std::string n = (k < 9 ? "0" : "") + std::to_string(k + 1);
    EXPECT_NE(ReadAll(zeroPages[k]).find("L" + n + " Directory"), std::string::npos) << n;
    EXPECT_NE(second.find(zeroPages[k] + "\">L" + n + "<"), std::string::npos) << n;
  }
}

}  // namespace
