// Printing a page: a PDF file written by the web engine with real text, a
// printer fed with sheets rendered at its resolution, and where a PDF goes
// by default.
#include <gtest/gtest.h>

#include <QPageRanges>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <fstream>
#include <optional>
#include <string>

#include "engine/PagePrinter.h"
#include "engine/PrintProgress.h"
#include "platform/qt/OfferedFiles.h"
#include "platform/qt/WebView.h"
#include "support/PdfTools.h"
#include "support/SmallMount.h"
#include "support/TempDir.h"

namespace zant::test {
namespace {

using qt::PrintStatus;

// The longest a wait may take, 30 seconds. A wait ends as soon as its condition holds, so a large
// value costs time only when something fails.
constexpr int kLoadTimeoutMs = 30000;

// A page of several sheets: numbered paragraphs with words of their own.
std::string LongPage() {
  // The address stands only in the href while the visible text is "maker", so finding it in a PDF
  // proves that the link itself was kept.
  std::string html =
      "<html><head><title>Spindle Reference</title></head><body><h1>Spindle "
      "Reference</h1><p><a href=\"https://example.com/spindle\">maker</a></p>";
  // The numbers run from 0 to 119, so "Paragraph 119" marks the end of the page and shows that the
  // last sheet was written.
  for (int i = 0; i < 120; ++i) {
    html += "<p>Paragraph " + std::to_string(i) +
            ": the spindle override limits the commanded speed of the tool while the feed "
            "hold keeps the axes still.</p>";
  }
  return html + "</body></html>";
}

class PagePrinterTest : public ::testing::Test {
 protected:
  void Load(const std::string& html) {
    // The spy has to be connected before Navigate, so that the signal of this very load is the one
    // waited for.
    QSignalSpy done(&view, &qt::WebView::DocumentComplete);
    view.Navigate(dir.Write("page.htm", html));
    ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  }

  // Declared before the view and so destroyed after it: the files stay in place as long as the
  // view can show them.
  TempDir dir;
  qt::WebView view;
};

TEST_F(PagePrinterTest, PdfFileHoldsThePagesTextNotPicturesOfIt) {
  Load(LongPage());
  const std::string pdf = dir / "spindle.pdf";
  ASSERT_TRUE(view.PrintToPdf(QString::fromStdString(pdf)));
  const std::vector<std::string> sheets = PdfSheets(pdf);
  // At least three sheets make front() and back() different ones, so the heading and the last
  // paragraph are looked for at opposite ends of the page.
  ASSERT_GE(sheets.size(), 3u);
  EXPECT_NE(sheets.front().find("Spindle Reference"), std::string::npos);
  EXPECT_NE(sheets.back().find("Paragraph 119: the spindle override"), std::string::npos);
  const std::string bytes = ReadAll(pdf);
  EXPECT_EQ(bytes.find("/DCTDecode"), std::string::npos);  // no JPEG pictures of sheets
  EXPECT_NE(bytes.find("https://example.com/spindle"), std::string::npos);  // the link is kept
}

// A page without margins of its own, its lines set full width in a small
// face: the words reach the edges of what the sheet leaves them.
std::string EdgeToEdgePage() {
  std::string html =
      "<html><head><style>body { margin: 0; font-size: 8pt; text-align: justify; orphans: 1; "
      "widows: 1 } p { "
      "margin: 0 "
      "}</style></head><body>";
  for (int i = 0; i < 80; ++i) {
    html += "<p>Paragraph " + std::to_string(i) +
            ": the spindle override limits the commanded speed of the tool while the feed hold "
            "keeps the axes still, and the axis limits stop the travel before the "
            "end switches are reached.</p>";
  }
  return html + "</body></html>";
}

// Printed sheets keep half an inch (12.7 mm) clear on every side: the
// printer's own layout (a PDF printer's is 3.5 mm) and narrower margins left
// in the print dialog are widened to it, wider ones are kept.
TEST_F(PagePrinterTest, SheetsKeepAtLeastHalfAnInchOnEverySide) {
  Load(EdgeToEdgePage());
  constexpr double kHalfInchMm = 12.7;
  const struct {
    const char* name;
    std::optional<QMarginsF> printerMm;  // none: the printer as made
    QMarginsF expectedMm;
  } cases[] = {
      {"as made", std::nullopt, {kHalfInchMm, kHalfInchMm, kHalfInchMm, kHalfInchMm}},
      {"narrow", QMarginsF(5, 5, 5, 5), {kHalfInchMm, kHalfInchMm, kHalfInchMm, kHalfInchMm}},
      {"mixed", QMarginsF(25, 4, 20, 30), {25, kHalfInchMm, 20, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = dir / (std::string(c.name) + ".pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    if (c.printerMm) {
      ASSERT_TRUE(printer.setPageMargins(*c.printerMm, QPageLayout::Millimeter));
    }
    ASSERT_TRUE(view.PrintOn(printer).ok);
    const std::vector<PdfSheetWords> sheets = PdfWordBoxes(pdf);
    ASSERT_GE(sheets.size(), 2u);
    // A full sheet: lines from its top to its foot.
    const InkMargins m = MarginsOf(sheets[0]);
    EXPECT_NEAR(m.left, c.expectedMm.left(), 0.5);
    EXPECT_NEAR(m.right, c.expectedMm.right(), 1.0);
    EXPECT_GE(m.top, c.expectedMm.top() - 0.1);
    EXPECT_LE(m.top, c.expectedMm.top() + 1.5);
    EXPECT_GE(m.bottom, c.expectedMm.bottom() - 0.1);
    EXPECT_LE(m.bottom, c.expectedMm.bottom() + 5.0);  // at most a line short
  }
}

TEST_F(PagePrinterTest, PdfPrinterFromTheDialogWritesItsFileWithTheChosenSheets) {
  Load(LongPage());
  const std::string all = dir / "all.pdf";
  ASSERT_TRUE(view.PrintToPdf(QString::fromStdString(all)));
  const int sheets = PdfPageCount(all);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string second = dir / "second sheet.pdf";
  printer.setOutputFileName(QString::fromStdString(second));
  QPageRanges ranges;
  // Page ranges count from 1 and the list of sheets from 0, so page 2 is compared with element 1
  // of the full print below.
  ranges.addPage(2);
  printer.setPageRanges(ranges);
  EXPECT_TRUE(view.PrintOn(printer).ok);
  ASSERT_EQ(PdfPageCount(second), 1);
  EXPECT_EQ(PdfSheets(second)[0], PdfSheets(all)[1]);
  // With three sheets or more the second is neither the first nor the last, so a range that was
  // ignored or cut short would show.
  EXPECT_GE(sheets, 3);
}

TEST_F(PagePrinterTest, PrinterGetsEverySheetAsAPictureAndCancelStopsBeforeTheNext) {
  Load(LongPage());
  qt::PrintProgress progress(nullptr, QString());
  auto* engine = view.findChild<QWebEngineView*>();
  // Printing on paper takes two steps: the engine first makes a PDF in memory, then
  // PrintPdfOnPrinter draws its sheets on the printer. Both report through a PrintProgress.
  const qt::PdfResult pdf =
      qt::PdfOfPage(*engine->page(), qt::DefaultPageLayout({10, 10, 10, 10}), {}, progress);
  ASSERT_EQ(pdf.status, PrintStatus::Done);
  const std::string source = dir / "source.pdf";
  // The file is needed only to count the sheets the printer should get.
  ASSERT_TRUE(qt::WriteFileAtomically(QString::fromStdString(source), pdf.pdf));

  // A PDF printer stands in for a real one: it keeps the pictures it gets.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string printed = dir / "printed.pdf";
  printer.setOutputFileName(QString::fromStdString(printed));
  qt::PrintProgress printing(nullptr, QString());
  // At 50 dots per inch a side of 10 inches is just 500 dots, which keeps the pictures small. The
  // call sets this on the printer, replacing the HighResolution default, as checked below.
  EXPECT_EQ(qt::PrintPdfOnPrinter(pdf.pdf, printer, 50, printing), PrintStatus::Done);
  EXPECT_EQ(PdfPageCount(printed), PdfPageCount(source));
  EXPECT_EQ(printer.resolution(), 50);

  QPrinter cancelled(QPrinter::HighResolution);
  cancelled.setOutputFormat(QPrinter::PdfFormat);
  cancelled.setOutputFileName(QString::fromStdString(dir / "cancelled.pdf"));
  qt::PrintProgress stopped(nullptr, QString());
  // Cancelled before the call, so the check has to come before the first sheet. A fresh progress
  // is used for each print because a cancel stays in force.
  stopped.Cancel();
  EXPECT_EQ(qt::PrintPdfOnPrinter(pdf.pdf, cancelled, 50, stopped), PrintStatus::Cancelled);
  EXPECT_EQ(PdfPageCount(dir / "cancelled.pdf"), 0);

  qt::PrintProgress broken(nullptr, QString());
  // Nobody cancelled here, so bytes that cannot be read as a PDF have to give Failed and not
  // Cancelled.
  EXPECT_EQ(qt::PrintPdfOnPrinter("not a pdf", printer, 50, broken), PrintStatus::Failed);
}

TEST_F(PagePrinterTest, CancelledPdfIsDroppedAndTheNextPrintWorks) {
  Load(LongPage());
  auto* engine = view.findChild<QWebEngineView*>();
  qt::PrintProgress progress(nullptr, QString());
  // With the cancel already given, PdfOfPage has to return Cancelled instead of waiting for the
  // engine's result.
  progress.Cancel();
  EXPECT_EQ(qt::PdfOfPage(*engine->page(), qt::DefaultPageLayout({}), {}, progress).status,
            PrintStatus::Cancelled);
  // The engine may still be busy with the dropped one for a moment.
  const std::string pdf = dir / "after.pdf";
  // Each look is a whole new attempt to print, with events processed in between, and the first one
  // that succeeds ends the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.PrintToPdf(QString::fromStdString(pdf)); },
                              kLoadTimeoutMs));
  EXPECT_GE(PdfPageCount(pdf), 3);
}

TEST(PrintProgress, DialogAppearsOverItsWindowAndItsCancelEndsTheWait) {
  QWidget owner;
  owner.show();
  qt::PrintProgress progress(&owner, QStringLiteral("Writing the PDF file..."));
  // The dialog does not exist right after the constructor, so its pointer is polled until it
  // appears.
  ASSERT_TRUE(QTest::qWaitFor([&] { return progress.Dialog() != nullptr; }, kLoadTimeoutMs));
  QProgressDialog* dialog = progress.Dialog();
  EXPECT_TRUE(dialog->isVisible());
  // Window modality blocks the owner's window only and leaves other windows of the program usable.
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dialog->parentWidget(), &owner);
  EXPECT_EQ(dialog->labelText(), QStringLiteral("Writing the PDF file..."));
  QSignalSpy asked(&progress, &qt::PrintProgress::CancelRequested);
  auto* cancel = dialog->findChild<QPushButton*>();
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
  cancel->click();
  EXPECT_TRUE(progress.Cancelled());
  // One click has to give one request, although both the dialog and the progress take part in the
  // cancel.
  EXPECT_EQ(asked.size(), 1);
  progress.Wait();  // returns at once
  // The dialog outlives its cancel: progress may still be reported, here 2 of 5 sheets, and the
  // same pointer shows it.
  progress.SetPages(2, 5);
  EXPECT_EQ(dialog->value(), 2);
  EXPECT_EQ(dialog->maximum(), 5);
}

// A PDF file written on a full disk: false, and the older file of the name
// stays whole, for a file small enough for a write buffer and a larger one.
TEST(WriteFileAtomically, AFullDiskFailsAndKeepsTheOldFile) {
  SmallMount mount(64);
  if (!mount.Usable()) GTEST_SKIP() << mount.Why();
  const std::string path = mount / "page.pdf";
  std::ofstream(path, std::ios::binary) << "an older page";
  mount.Fill();
  for (const qsizetype size : {qsizetype{100}, qsizetype{200000}}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(qt::WriteFileAtomically(QString::fromStdString(path), QByteArray(size, 'x')));
    EXPECT_EQ(ReadAll(path), "an older page");
  }
}

// The finest listed resolution not above 600 wins, so 300, 600 and 1200 give 600. An empty list, a
// lone 72 or a list that starts at 1200 falls back to 300.
TEST(RasterResolution, PrintersOwnResolutionUpTo600Dpi) {
  const struct {
    QList<int> supported;
    int expected;
  } cases[] = {
      {{}, 300},          // nothing known
      {{72}, 300},        // a generic engine's placeholder
      {{150, 300}, 300},  // the finest it has
      {{300, 600, 1200}, 600},
      {{1200, 2400}, 300},  // finer than useful: the printer scales
  };
  for (const auto& c : cases) EXPECT_EQ(qt::RasterResolution(c.supported), c.expected);
}

TEST(DefaultPdfPath, PageTitleInDocumentsOrElseHome) {
  TempDir dir;
  const QString home = QString::fromStdString(dir.MakeDir("home"));
  const QString documents = QString::fromStdString(dir.MakeDir("home/Documents"));
  const QString missing = QString::fromStdString(dir / "home/Dokumente");
  const struct {
    QString title;
    QString documents;
    QString expected;
  } cases[] = {
      {QStringLiteral("Homing"), documents, documents + QStringLiteral("/Homing.pdf")},
      {QStringLiteral("Homing"), missing, home + QStringLiteral("/Homing.pdf")},
      {QStringLiteral("Homing"), QString(), home + QStringLiteral("/Homing.pdf")},
      {QStringLiteral("A/B: C\\D"), documents, documents + QStringLiteral("/A_B_ C_D.pdf")},
      {QStringLiteral("  "), documents, documents + QStringLiteral("/page.pdf")},
      {QString::fromUtf8("25.1.\u00A0Routine Vacuuming"), documents,
       documents + QStringLiteral("/25.1. Routine Vacuuming.pdf")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qt::DefaultPdfPath(c.title, c.documents, home), c.expected) << c.title.toStdString();
  }
}

// A title's no-break spaces, line ends and invisible characters never reach
// the file name offered.
TEST(OfferedFileName, PlainBlanksAndNothingInvisible) {
  const QString pdf = QStringLiteral(".pdf");
  const struct {
    QString title;
    QString expected;
  } cases[] = {
      {QString::fromUtf8("25.1.\u00A0Routine Vacuuming"),
       QStringLiteral("25.1. Routine Vacuuming.pdf")},
      {QString::fromUtf8("Feed\tHold\r\nLimits"), QStringLiteral("Feed Hold Limits.pdf")},
      {QString::fromUtf8("\u2003Axes \u202F \u3000Limits\u00A0"),
       QStringLiteral("Axes Limits.pdf")},
      {QString::fromUtf8("Spin\u00ADdle\u200B\u2060\u200E\uFEFF\u007F\u0085"),
       QStringLiteral("Spindle.pdf")},
      {QString::fromUtf8("\u00A0\u2060\u0007"), QStringLiteral("Untitled.pdf")},
      {QString::fromUtf8("Achse \u00FCber \U0001F527"),
       QString::fromUtf8("Achse \u00FCber \U0001F527.pdf")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qt::OfferedFileName(c.title, QStringLiteral("Untitled"), pdf), c.expected)
        << c.title.toStdString();
  }
  // A name never takes more than a file name may (255 bytes), nor ends in
  // half a character.
  for (const QString& piece :
       {QStringLiteral("a"), QString::fromUtf8("\u00FC"), QString::fromUtf8("\U0001F527")}) {
    const QString name = qt::OfferedFileName(piece.repeated(300), QString(), pdf);
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_GE(name.toUtf8().size(), 250);
    EXPECT_TRUE(name.endsWith(piece + pdf));
  }
}

TEST(OfferedFolder, TheFolderAskedForElseDocumentsElseHome) {
  TempDir dir;
  const QString home = QString::fromStdString(dir.MakeDir("home"));
  const QString documents = QString::fromStdString(dir.MakeDir("home/Documents"));
  const QString saved = QString::fromStdString(dir.MakeDir("manuals"));
  const QString gone = QString::fromStdString(dir / "gone");
  const QString file = QString::fromStdString(dir.Write("manuals/book.pdf", "%PDF"));
  const struct {
    QString preferred, documents, expected;
  } cases[] = {
      {saved, documents, saved},         {gone, documents, documents}, {file, documents, documents},
      {QString(), documents, documents}, {gone, gone, home},           {QString(), QString(), home},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qt::OfferedFolder(c.preferred, c.documents, home), c.expected)
        << c.preferred.toStdString();
  }
}

}  // namespace
}  // namespace zant::test
