// The real program with its data folder on a small mount of its own, run
// without a display: a read-only data folder is named on standard error by
// "-rebuild" and by a first start, and a full disk fails the build that
// cannot write its search index, the old index whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/WriteFailure.h"
#include "state/DataPaths.h"
#include "support/Installation.h"
#include "support/SmallMount.h"

namespace {

using zant::test::Installation;
using zant::test::ReadAll;

bool Told(const std::string& err, const std::string& message) {
  return err.find(std::string(zant::kProgramTitle) + ": " + message + "\n") != std::string::npos;
}

constexpr const char* kNoMainPage = "There is no Main 000. Please create one and rebuild";

class DataOnSmallMount : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mount.Usable()) GTEST_SKIP() << mount.Why();
    install.UseDataHome(mount.path());
  }

  zant::test::SmallMount mount{2048};
  Installation install;
};

TEST_F(DataOnSmallMount, ReadOnlyDataFolderIsNamedByRebuildAndByAFirstStart) {
  ASSERT_TRUE(mount.MakeReadOnly());
  const zant::DataPaths paths = install.Paths();
  const std::string message =
      zant::DataFolderNotWritableMessage(paths.DataFolder, "Read-only file system");
  for (const QStringList& arguments : {QStringList{"-rebuild"}, QStringList{}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    std::string err;
    EXPECT_EQ(install.Run(arguments, err), 1) << err;
    EXPECT_TRUE(Told(err, message)) << err;
    EXPECT_EQ(err.find(kNoMainPage), std::string::npos) << err;
  }
}

TEST_F(DataOnSmallMount, RebuildWithoutRoomForTheSearchIndexFailsAndKeepsTheOldIndex) {
  const zant::DataPaths paths = install.Paths();
  std::string err;
  ASSERT_EQ(install.Run({"-rebuild"}, err), 0) << err;
  const std::string oldIndex = ReadAll(paths.SearchIndexFile);
  ASSERT_FALSE(oldIndex.empty());
  // A page whose keyword line, standing in for each of the sixteen lines
  // the page lacks, makes the new index some 64 KB larger; the disk keeps
  // room for everything else the build writes.
  install.Around().Write("Programs/ZANT Help/ZANT Docs/020 Heavy.htm",
                         "<!" + std::string(4000, 'k') + "/!>\r\n");
  mount.FillLeaving(std::size_t{16} * 1024);

  EXPECT_EQ(install.Run({"-rebuild"}, err), 1) << err;
  EXPECT_TRUE(
      Told(err, zant::FileNotWrittenMessage(paths.SearchIndexFile, "No space left on device")))
      << err;
  EXPECT_EQ(ReadAll(paths.SearchIndexFile), oldIndex);
}

}  // namespace
