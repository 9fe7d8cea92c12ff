// The real program's start-up build, run without a display: "-rebuild"
// builds everything and ends; a normal start reuses what is there, rebuilds
// the lists when one is missing, rebuilds everything when the stored main
// page is gone; a collection without its main page stops the build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataPaths.h"
#include "installation.h"
#include "platform/FileSystem.h"

namespace {

using zant::test::Exists;
using zant::test::Installation;
using zant::test::ReadAll;
using Texts = std::vector<std::string>;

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

}  // namespace
