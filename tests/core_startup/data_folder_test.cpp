/*
 * Checks where the program keeps its data and preferences. MakeFolderTag turns the program's
 * folder into a single folder name, FitFolderTag shortens that to the room left by the path before
 * it, and DeriveDataFolder joins the two and creates the folder. SetUpDataFolder takes the base
 * from the environment, stores the resulting file paths in the run state, and ends the program
 * with a message if no folder can be had. Tests that depend on the environment change it through
 * EnvOverride, which puts the old values back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DataFolder.h"
#include "app/RunState.h"
#include "app/Startup.h"
#include "platform/ProgramInfo.h"
#include "platform/TempFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant {
namespace {

using test::TempDir;

TEST(DataFolder, TagReplacesFirstColonAndEverySeparator) {
  EXPECT_EQ(MakeFolderTag("/opt/ZANT Help"), "~opt~ZANT Help");
  EXPECT_EQ(MakeFolderTag("D:/Apps/ZANT Help"), "D$~Apps~ZANT Help");
  EXPECT_EQ(MakeFolderTag("//srv/apps/help"), "~~srv~apps~help");
  // Only the first colon becomes '$'; a second one stays.
  EXPECT_EQ(MakeFolderTag("/a:b/c:d"), "~a$b~c:d");
}

TEST(DataFolder, ExampleFolderIsDerivedAndCreated) {
  TempDir tmp;
  const std::string appData = tmp.MakeDir("Roaming");
  std::optional<std::string> folder = DeriveDataFolder(appData, "ZANTHelp", "/opt/ZANT Help");
  ASSERT_TRUE(folder);
  // Only "Roaming" existed before, so all three levels below it have to be created.
  EXPECT_EQ(*folder, appData + "/ZANT/ZANTHelp/~opt~ZANT Help");
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

// The tags "~opt~a" and "~opt~b" keep two copies of the program from sharing one set of data
// files.
TEST(DataFolder, TwoProgramFoldersGetTwoDataFolders) {
  TempDir tmp;
  auto a = DeriveDataFolder(tmp.path(), "zanthelp", "/opt/a");
  auto b = DeriveDataFolder(tmp.path(), "zanthelp", "/opt/b");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
}

TEST(DataFolder, EmptyApplicationDataFolderFails) {
  // Joining an empty base would have given a path directly below the file system's root.
  EXPECT_FALSE(DeriveDataFolder("", "ZANTHelp", "/opt/ZANT Help"));
}

struct LengthCase {
  const char* name;
  std::size_t baseLength;
  std::string tag;
  // No value means that no tag fits behind the base at all.
  std::optional<std::string> expected;
};

std::string Repeat(char c, std::size_t n) {
  // The string constructor takes the count before the character, the reverse of this helper's
  // order.
  return std::string(n, c);
}

TEST(DataFolder, LengthRule) {
  // With a base of 100 characters the tag may have 136 characters; a longer
  // one is cut to its last 136 and then to its first '~'.
  const std::string fits = "~" + Repeat('a', 135);
  // 163 characters in all. The last 136 are five "b" and the final part of 131, and the cut to the
  // first "~" drops the "b"s.
  const std::string longTag =
      "~" + Repeat('x', 20) + "~" + Repeat('b', 10) + "~" + Repeat('c', 130);
  const std::string lastPart = "~" + Repeat('c', 130);
  // The last 136 characters of onTilde begin exactly at its second '~'.
  const std::string onTilde = "~" + Repeat('x', 9) + "~" + Repeat('d', 135);
  // The last 136 characters are all "e", so there is no "~" to cut to and they stay as they are.
  const std::string noTilde = "~" + Repeat('e', 200);
  // 167 characters, of which the last 136 begin with two "f"; cutting those leaves the tag
  // starting at "~g:h".
  const std::string colonTag = "C$~" + Repeat('f', 30) + "~g:h" + Repeat('h', 130);

  // The room is 260 - 24 - base length: 136 for a base of 100, 1 for 235 and 0 for 236. For 300 it
  // would be negative, which unsigned arithmetic would turn into a huge number, so the last case
  // guards against a plain subtraction.
  const LengthCase cases[] = {
      {"fits exactly", 100, fits, fits},
      {"cut to the first tilde", 100, longTag, lastPart},
      {"cut landing on a tilde keeps it all", 100, onTilde, "~" + Repeat('d', 135)},
      {"cut without a tilde stays", 100, noTilde, Repeat('e', 136)},
      {"second colon kept", 100, colonTag, "~g:h" + Repeat('h', 130)},
      {"one character of room", 235, "~" + Repeat('z', 40), std::string("z")},
      {"no room at all", 236, "~" + Repeat('z', 40), std::nullopt},
      {"far past the room", 300, "~z", std::nullopt},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = Repeat('B', c.baseLength);
    std::optional<std::string> got = FitFolderTag(base, c.tag);
    EXPECT_EQ(got, c.expected);
    if (got) {
      EXPECT_LE(base.size() + got->size() + 24, 260u);
    }
  }
}

TEST(DataFolder, LongProgramFolderIsCutAtAFolderBoundary) {
  TempDir tmp;
  const std::string appData = tmp.MakeDir("data");
  std::string programFolder;
  // Ten parts of 28 characters and two of 29 make 338, too long even without a base, so the tag
  // has to be cut.
  for (int i = 0; i < 12; ++i) programFolder += "/folder" + std::to_string(i) + Repeat('q', 20);
  auto folder = DeriveDataFolder(appData, "zanthelp", programFolder);
  ASSERT_TRUE(folder);
  EXPECT_LE(folder->size() + 24, 260u);
  const std::string base = appData + "/ZANT/zanthelp/";
  // Stops the test on a mismatch, because the next check looks at the character right behind the
  // base.
  ASSERT_EQ(folder->substr(0, base.size()), base);
  EXPECT_EQ((*folder)[base.size()], '~');
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

// Sets an environment variable for one scope.
class EnvOverride {
 public:
  // A null value removes the variable. The old value is copied before the change, since the
  // pointer from getenv need not stay valid after setenv. Only the pointer to the name is kept, so
  // the name must outlive the object, as a literal does.
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable that was not set before is removed again rather than left empty.
  ~EnvOverride() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // No value means the variable was not set, which is different from being set to an empty text.
  std::optional<std::string> old_;
};

TEST(DataFolder, SetUpFormsTheDataFilePaths) {
  TempDir tmp;
  EnvOverride xdg("XDG_DATA_HOME", tmp.path().c_str());
  RunState state;
  state.program.folder = "/opt/ZANT Help";
  state.program.fileName = "zanthelp";
  test::ScriptedHost host;
  SetUpDataFolder(state.program, state.paths, host);
  const std::string folder = tmp.path() + "/ZANT/zanthelp/~opt~ZANT Help";
  EXPECT_EQ(state.paths.DataFolder, folder);
  EXPECT_EQ(state.paths.SettingsFile, folder + "/~ZANTOptions.ini");
  EXPECT_EQ(state.paths.HandOffFile, folder + "/~NewLoc.znt");
  EXPECT_TRUE(host.messages.empty());
}

TEST(DataFolder, NoApplicationDataFolderEndsWithItsMessage) {
  EnvOverride xdg("XDG_DATA_HOME", nullptr);
  // HOME has to go as well, because it serves as the fallback when XDG_DATA_HOME is not set.
  EnvOverride home("HOME", nullptr);
  RunState state;
  state.program.folder = "/opt/ZANT Help";
  state.program.fileName = "zanthelp";
  test::ScriptedHost host;
  EXPECT_THROW(SetUpDataFolder(state.program, state.paths, host), ProgramEnded);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Could not create user 'Application Data' folder");
}

TEST(DataFolder, ApplicationDataPathTooLongEndsWithTheSameMessage) {
  TempDir tmp;
  std::string deep = tmp.path();
  while (deep.size() < 240) deep += "/" + Repeat('p', 40);
  // The folder really exists, so its length is the only reason left for the failure. At 240
  // characters or more it already exceeds the 236 at which no room is left for a tag.
  std::filesystem::create_directories(deep);
  EnvOverride xdg("XDG_DATA_HOME", deep.c_str());
  RunState state;
  state.program.folder = "/opt/ZANT Help";
  state.program.fileName = "zanthelp";
  test::ScriptedHost host;
  EXPECT_THROW(SetUpDataFolder(state.program, state.paths, host), ProgramEnded);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"Could not create user 'Application Data' folder"});
}

TEST(DataFolder, ConfigurationFolderComesFromTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  };
  // An absolute XDG_CONFIG_HOME wins and loses its trailing slash. A relative, empty or missing
  // one falls back to ".config" below HOME, and with neither variable the result is empty.
  const Case cases[] = {
      {"/x/conf/", "/home/ann", "/x/conf"},
      {"relative", "/home/ann", "/home/ann/.config"},
      {"", "/home/ann", "/home/ann/.config"},
      {nullptr, "/home/ann", "/home/ann/.config"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    EnvOverride xdg("XDG_CONFIG_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    // Streaming a null char pointer is undefined, hence the text "none" for a variable that is not
    // set.
    EXPECT_EQ(ConfigFolder(), c.folder) << (c.xdg ? c.xdg : "none");
  }
}

TEST(DataFolder, PreferencesAreReadAndInterruptedWritesClearedAway) {
  TempDir tmp;
  const std::string file = tmp.Write("conf/ZANT/zanthelp/preferences.conf", "zoom=150\n");
  const std::string stale =
      tmp.Write("conf/ZANT/zanthelp/" + TempFileNameFor("preferences.conf", 1), "");
  const std::string fresh =
      tmp.Write("conf/ZANT/zanthelp/" + TempFileNameFor("preferences.conf", 2), "");
  // Made an hour old, so that it counts as left behind by an interrupted write; the fresh one
  // might belong to a write still going on and must stay.
  std::filesystem::last_write_time(
      stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  Preferences prefs;
  LoadPreferences(prefs, tmp / "conf", "zanthelp");
  EXPECT_EQ(prefs.file, file);
  EXPECT_EQ(PreferenceValue(prefs, "zoom"), "150");
  EXPECT_FALSE(test::Exists(stale));
  EXPECT_TRUE(test::Exists(fresh));

  Preferences nowhere;
  // Without a configuration folder there is no file to read, and the preferences stay empty
  // instead of pointing to a path at the root.
  LoadPreferences(nowhere, "", "zanthelp");
  EXPECT_EQ(nowhere.file, "");
  EXPECT_TRUE(nowhere.entries.empty());
}

}  // namespace
}  // namespace zant
