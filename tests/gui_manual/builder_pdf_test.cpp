// "Save as PDF..." in the manual builder: a PDF book with a contents page,
// every added page on new sheets, numbered sheets and bookmarks, while the
// manual, its working file and a saved HTML file stay as they are.
#include <QAction>
#include <QLabel>
#include <QRegularExpression>

#include "builder_fixture.h"
#include "manual/ManualCommands.h"
#include "pdf_outline.h"
#include "support/PdfTools.h"

namespace zant::test {
namespace {

class BuilderPdfTest : public BuilderTest {
 protected:
  void SavePdf(const std::string& answer) {
    saveAnswer = answer;
    builder->MenuAction(QStringLiteral("mnuSavePdf"))->trigger();
  }
};

// The titles a book of Welcome, the Setup folder and Tools lists, in order,
// and a text of each page (Drives is the folder's directory page).
const std::vector<std::string> kChapters = {"Welcome", "Axes",    "Spindle", "Drives",
                                            "Servo",   "Encoder", "Tools"};
const std::vector<std::string> kChapterTexts = {"Page Welcome",     "Page Axes",  "Page Spindle",
                                                "Drives Directory", "Page Servo", "Page Encoder",
                                                "Page Tools"};

TEST_F(BuilderPdfTest, BookHasContentsThenEveryAddedPageOnItsOwnNumberedSheets) {
  Open();
  Add(kWelcome);
  Add(kSetup);
  Add(kTools);
  ASSERT_TRUE(PreviewShows(state.paths.WorkingManualFile));
  const std::string html = tmp / "manual.html";
  saveAnswer = html;
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  const std::string working = ReadAll(state.paths.WorkingManualFile);
  const std::string savedHtml = ReadAll(html);
  const std::string manualText = state.manual.ManualText;
  host.messages.clear();
  saveFilters.clear();

  SavePdf(tmp / "book");  // no extension: ".pdf" is added

  const std::string pdf = tmp / "book.pdf";
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_EQ(saveFilters, std::vector<std::string>{kManualPdfFilter});
  ASSERT_TRUE(Exists(pdf));
  const std::vector<std::string> sheets = PdfSheets(pdf);
  ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(kChapters.size()) + 1);
  ASSERT_EQ(sheets.size(), kChapters.size() + 1);

  // The contents sheet lists the titles in the order they were added, each
  // with the sheet it starts on.
  const std::string contents = PdfSheets(pdf, true)[0];
  std::size_t at = contents.find("Contents");
  ASSERT_NE(at, std::string::npos);
  for (std::size_t i = 0; i < kChapters.size(); ++i) {
    const QRegularExpression line(
        QString::fromStdString(kChapters[i] + "\\s+" + std::to_string(i + 2) + "\\s*\\n"));
    const QRegularExpressionMatch m =
        line.match(QString::fromStdString(contents), static_cast<qsizetype>(at));
    ASSERT_TRUE(m.hasMatch()) << kChapters[i] << " in\n" << contents;
    at = static_cast<std::size_t>(m.capturedEnd());
  }

  // Each added page starts a sheet of its own, in order; every sheet has
  // its number.
  for (std::size_t i = 0; i < kChapters.size(); ++i) {
    const std::string& sheet = sheets[i + 1];
    EXPECT_NE(sheet.find(kChapterTexts[i]), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(std::to_string(i + 2)), std::string::npos) << sheet;
  }
  EXPECT_NE(sheets[0].find('1'), std::string::npos);
  EXPECT_EQ(OutlineTitles(pdf), kChapters);

  // Only the printed document had the contents and the sheet breaks.
  EXPECT_EQ(ReadAll(state.paths.WorkingManualFile), working);
  EXPECT_EQ(ReadAll(html), savedHtml);
  EXPECT_EQ(state.manual.ManualText, manualText);
  EXPECT_TRUE(state.manual.ManualSaved);
  EXPECT_EQ(Panel(1), "Saved");
  // The printed document is gone from beside the working manual.
  for (const auto& entry : std::filesystem::directory_iterator(tmp / "data")) {
    EXPECT_EQ(entry.path().filename().string().find(".~ZANTBook"), std::string::npos);
  }
}

TEST_F(BuilderPdfTest, NothingIsWrittenForAnEmptyManualACancelledDialogOrAMissingFolder) {
  Open();
  SavePdf(tmp / "empty.pdf");
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kManualPdfEmpty});
  EXPECT_TRUE(saveFilters.empty());
  EXPECT_FALSE(Exists(tmp / "empty.pdf"));

  Add(kAxes);
  host.messages.clear();
  SavePdf("");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(saveFilters.size(), 1u);

  SavePdf(tmp / "missing/m.pdf");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find(tmp / "missing/m.pdf"), std::string::npos);
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(builder->isVisible());
}

}  // namespace
}  // namespace zant::test
