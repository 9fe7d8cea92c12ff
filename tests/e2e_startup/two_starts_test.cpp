// Two runs of the real program at once on one data folder whose
// single-instance lock cannot be taken (a folder stands at its name): each
// says so once on standard error, and the full-text index both build ends
// whole, whatever their order.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <string>

#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "platform/InstanceLock.h"
#include "state/DataPaths.h"
#include "support/Installation.h"

namespace {

using zant::test::Installation;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TwoStarts, WithoutTheLockBothSaySoAndOneWholeIndexIsLeft) {
  Installation install;
  // Enough pages that the two builds of the index overlap.
  install.Page("0200 More/000 More.htm", "More");
  for (int i = 0; i < 150; ++i)
    install.Page("0200 More/0" + std::to_string(100 + i) + " Extra.htm", "Gasket");
  const zant::DataPaths paths = install.Paths();
  std::filesystem::create_directories(paths.LockFile);

  QProcess first, second;
  install.Start(first, {"-rebuild"});
  install.Start(second, {"-rebuild"});
  std::string firstErr, secondErr;
  const int firstStatus =
      Installation::Finish(first, first.waitForFinished(zant::test::kRunTimeoutMs), firstErr);
  const int secondStatus =
      Installation::Finish(second, second.waitForFinished(zant::test::kRunTimeoutMs), secondErr);
  EXPECT_EQ(firstStatus, 0) << firstErr;
  EXPECT_EQ(secondStatus, 0) << secondErr;

  const std::string told = std::string(zant::kProgramTitle) + ": " +
                           zant::InstanceLockFailedMessage(paths.LockFile, "Is a directory") + "\n";
  EXPECT_EQ(Count(firstErr, told), 1u) << firstErr;
  EXPECT_EQ(Count(secondErr, told), 1u) << secondErr;

  const std::string index = zant::FullTextIndexPath(paths.DataFolder);
  {
    zant::SqliteDb db;
    ASSERT_EQ(db.Open(index, SQLITE_OPEN_READWRITE), SQLITE_OK);
    EXPECT_EQ(zant::CheckFullTextSchema(db, true), zant::SchemaCheck::Trusted);
  }
  zant::FullTextReader reader(index);
  const zant::FullTextResult gaskets = reader.Search("gasket", zant::kFullTextMaxLimit);
  EXPECT_EQ(gaskets.status, zant::FullTextStatus::Ok);
  EXPECT_EQ(gaskets.hits.size(), 150u);
}

}  // namespace
