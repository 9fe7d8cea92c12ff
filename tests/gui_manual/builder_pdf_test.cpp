// "Save as PDF..." in the manual builder: a PDF book with a contents page,
// every added page on new sheets, numbered sheets and bookmarks, while the
// manual, its working file and a saved HTML file stay as they are.
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <fstream>

#include "builder_fixture.h"
#include "manual/ManualBook.h"
#include "manual/ManualCommands.h"
#include "manual/ui/BookChapters.h"
#include "pdf_outline.h"
#include "platform/WriteFailure.h"
#include "platform/qt/BookPdf.h"
#include "support/PdfTools.h"
#include "support/SmallMount.h"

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

// Where the word begins on the sheet, from its left edge in points.
double LeftOf(const PdfSheetWords& sheet, const std::string& word) {
  for (const PdfWord& w : sheet.words) {
    if (w.text == word) return w.left;
  }
  ADD_FAILURE() << word << " is not on the sheet";
  return -1;
}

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

  // The added folder is a heading with its sheet, its pages and its
  // subfolder indented below it as the tree shows them; so are the bookmarks.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\s*Setup\\s+3\\s*\\n"))
                  .match(QString::fromStdString(contents))
                  .hasMatch())
      << contents;
  const PdfSheetWords contentsWords = PdfWordBoxes(pdf)[0];
  const double top = LeftOf(contentsWords, "Welcome");
  EXPECT_NEAR(LeftOf(contentsWords, "Setup"), top, 0.5);
  EXPECT_NEAR(LeftOf(contentsWords, "Tools"), top, 0.5);
  const double inFolder = LeftOf(contentsWords, "Axes");
  EXPECT_GT(inFolder, top + 10);
  EXPECT_NEAR(LeftOf(contentsWords, "Drives"), inFolder, 0.5);
  EXPECT_GT(LeftOf(contentsWords, "Servo"), inFolder + 10);
  EXPECT_NEAR(LeftOf(contentsWords, "Encoder"), LeftOf(contentsWords, "Servo"), 0.5);
  EXPECT_EQ(OutlineTitles(pdf),
            (std::vector<std::string>{"Welcome", "Setup", "  Axes", "  Spindle", "  Drives",
                                      "    Servo", "    Encoder", "Tools"}));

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

// A PDF file that cannot be written is told with the system's reason, and a
// file of that name that was there stays as it was.
TEST_F(BuilderPdfTest, AFailedWriteNamesTheSystemsReasonAndKeepsTheOldFile) {
  test::SmallMount mount(64);
  if (!mount.Usable()) GTEST_SKIP() << mount.Why();
  Open();
  Add(kAxes);
  const std::string old = "an older book";
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"missing folder", tmp / "missing/m.pdf", "No such file or directory"},
      {"full disk", mount / "m.pdf", "No space left on device"},
      {"read-only folder", mount / "m.pdf", "Read-only file system"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "full disk") {
      std::ofstream(c.path, std::ios::binary) << old;
      mount.Fill();
    }
    if (std::string(c.name) == "read-only folder") {
      ASSERT_TRUE(mount.MakeReadOnly());
    }
    host.messages.clear();
    SavePdf(c.path);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, PdfNotWrittenMessage(c.path, c.reason));
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
    if (Exists(c.path)) {
      EXPECT_EQ(ReadAll(c.path), old);
    }
  }
}

// A page of the manual as the builder imports it.
std::string ImportedPage(const std::string& title, const std::string& body) {
  return "<head><title>" + title + "</title></head>\r\n<body>\r\n" + body + "\r\n</body>\r\n";
}

std::string Prose(const std::string& word) {
  std::string text = "<p>";
  for (int i = 0; i < 60; ++i) text += word + std::to_string(i) + " keeps the axes still ";
  return text + "</p>";
}

// The book of the pages, written to `pdf`; its sheets' words.
std::vector<PdfSheetWords> Book(const std::vector<std::pair<std::string, std::string>>& pages,
                                const TempDir& dir, const std::string& pdf) {
  ManualState manual;
  for (const auto& [title, body] : pages) {
    ManualPageStart start;
    start.offset = manual.ManualText.size();
    start.title = title;
    manual.PageStarts.push_back(start);
    manual.ManualText += ImportedPage(title, body);
  }
  const ManualBook book = MakeManualBook(manual, dir.path());
  const QList<qt::PdfChapter> chapters = ui::PdfChaptersOf(book);
  const qt::BookOutcome outcome =
      qt::WriteBookPdf(QByteArray::fromStdString(book.html), QString::fromStdString(dir.path()),
                       chapters, QStringLiteral("Book"), QString::fromStdString(pdf), nullptr);
  EXPECT_TRUE(outcome.ok) << outcome.description;
  return PdfWordBoxes(pdf);
}

// The height of the words on the sheet that begin so, the middle one.
double WordHeight(const PdfSheetWords& sheet, const std::string& prefix) {
  std::vector<double> heights;
  for (const PdfWord& w : sheet.words) {
    if (w.text.rfind(prefix, 0) == 0) heights.push_back(w.Height());
  }
  if (heights.empty()) return 0;
  std::sort(heights.begin(), heights.end());
  return heights[heights.size() / 2];
}

// Every word that begins so, over all sheets.
std::vector<std::string> WordsOf(const std::vector<PdfSheetWords>& sheets,
                                 const std::string& prefix) {
  std::vector<std::string> words;
  for (const PdfSheetWords& sheet : sheets) {
    for (const PdfWord& w : sheet.words) {
      if (w.text.rfind(prefix, 0) == 0) words.push_back(w.text);
    }
  }
  return words;
}

// A page wider than the sheet (a wide table, a long line of code) is fitted
// to its own sheets, scaled or wrapped, whole and inside the margins; the
// other pages keep the text size they have in a book without it.
TEST(BookPdf, AWidePageIsFittedOnItsOwnSheetsAndTheOthersKeepTheirTextSize) {
  TempDir dir;
  std::string table = "<table border=\"1\" style=\"width: 1800px\"><tr>";
  for (int i = 10; i < 30; ++i) table += "<td>Cell" + std::to_string(i) + " of the axis table</td>";
  table += "</tr></table>";
  std::string code = "<pre>";
  for (int i = 10; i < 60; ++i) code += "Op" + std::to_string(i) + " ";
  code += "</pre>";

  const std::vector<PdfSheetWords> plain =
      Book({{"Small", Prose("Small")}}, dir, dir / "plain.pdf");
  ASSERT_EQ(plain.size(), 2u);
  const double normal = WordHeight(plain[1], "Small");
  ASSERT_GT(normal, 0);

  // Also when a page leaves an element open, which then holds the pages
  // after it.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> pages;
  } cases[] = {
      {"closed",
       {{"Small", Prose("Small")}, {"Wide", table}, {"Code", code}, {"After", Prose("After")}}},
      {"left open",
       {{"Small", Prose("Small")},
        {"Unclosed", "<div><p>Unclosed text"},
        {"Wide", table},
        {"Code", code},
        {"After", Prose("After")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PdfSheetWords> mixed =
        Book(c.pages, dir, dir / (std::string(c.name) + ".pdf"));
    ASSERT_GE(mixed.size(), c.pages.size() + 1);
    EXPECT_NEAR(WordHeight(mixed[1], "Small"), normal, normal * 0.02);
    EXPECT_NEAR(WordHeight(mixed.back(), "After"), normal, normal * 0.02);

    // Every cell and every word of the code line is there, inside the
    // margins.
    EXPECT_EQ(WordsOf(mixed, "Cell").size(), 20u);
    EXPECT_EQ(WordsOf(mixed, "Op").size(), 50u);
    for (std::size_t i = 2; i + 1 < mixed.size(); ++i) {
      const InkMargins m = MarginsOf(mixed[i]);
      EXPECT_GE(m.left, 12.7) << i;
      EXPECT_GE(m.right, 12.7) << i;
    }
  }
}

}  // namespace
}  // namespace zant::test
