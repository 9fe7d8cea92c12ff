// PDF output: a long reference page printed to a PDF file the way the print
// dialog's PDF choice does it, and a 50-page manual saved as a PDF book.
// Prints the median time of several runs, the size per ten sheets and
// whether pdftotext finds the page's words.
//
//   pdf_bench [runs] [folder]   (offscreen: QT_QPA_PLATFORM=offscreen)
//
// With a folder the two PDF files are kept there to look at.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "manual/ManualBook.h"
#include "manual/ui/BookChapters.h"
#include "platform/qt/BookPdf.h"
#include "platform/qt/WebView.h"

namespace {

using zant::bench::Median;

// The sheet count LongPage scales its page towards.
constexpr int kLongPageSheets = 43;
constexpr int kManualPages = 50;

// Runs a command line tool and returns what it wrote to standard output, waiting up to 120
// seconds. The exit code isn't looked at: a tool that can't be started gives empty text, which
// Sheets turns into 0 and the word checks into not found.
QString Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(120000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number from pdfinfo's "Pages:" line: the six characters of the label are skipped and
// the rest of that line is trimmed, so "Pages:   43" gives 43. 0 means that no count could be
// read.
int Sheets(const QString& pdf) {
  const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
  const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
  return at < 0 ? 0 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// A reference page of parameter sections: a heading, prose and a table each.
std::string ReferencePage(int sections) {
  std::string html =
      "<html><head><title>Parameter Reference</title></head><body><h1>Parameter Reference</h1>";
  for (int s = 0; s < sections; ++s) {
    html += "<h2>Group " + std::to_string(s) + "</h2>";
    html +=
        "<p>The parameters of this group set how the axis accelerates, how the spindle "
        "override limits the commanded speed and how the feed hold brings the axes to a "
        "stop. Change them only with the machine at rest.</p>";
    html += "<table border=\"1\"><tr><th>Parameter</th><th>Name</th><th>Default</th></tr>";
    for (int r = 0; r < 8; ++r) {
      // Each section has its own block of ten numbers, of which the eight rows use the first
      // eight: section 2 holds P1020 to P1027. More than ten rows would make numbers repeat
      // between sections.
      const int p = 1000 + s * 10 + r;
      html += "<tr><td>P" + std::to_string(p) + "</td><td>Setting " + std::to_string(p) +
              " of the axis group</td><td>" + std::to_string(r * 25) + " mm/min</td></tr>";
    }
    html += "</table>";
  }
  return html + "</body></html>";
}

// The spy must be connected before Navigate to see the signal. wait runs the event loop meanwhile,
// and the result is false if no DocumentComplete comes within 60 seconds.
bool Load(zant::qt::WebView& view, const std::string& path) {
  QSignalSpy done(&view, &zant::qt::WebView::DocumentComplete);
  view.Navigate(path);
  return done.wait(60000);
}

// Fits the page's length by printing and counting sheets, then times repeated prints of the page
// already loaded, so loading isn't part of the figures.
void LongPage(const QTemporaryDir& dir, int runs) {
  zant::qt::WebView view;
  view.resize(1000, 800);
  view.show();
  const QString pdf = dir.filePath(QStringLiteral("reference.pdf"));
  // Sections for about 43 sheets: measured once, then scaled.
  int sections = 60;
  std::string page;
  for (int attempt = 0; attempt < 3; ++attempt) {
    page = dir.filePath(QStringLiteral("reference.htm")).toStdString();
    std::ofstream(page, std::ios::binary) << ReferencePage(sections);
    if (!Load(view, page) || !view.PrintToPdf(pdf)) {
      std::printf("long page: printing failed\n");
      return;
    }
    const int sheets = Sheets(pdf);
    // Stops when the length fits, or when the sheets couldn't be counted, which also keeps the
    // division below from dividing by 0.
    if (sheets == kLongPageSheets || sheets == 0) break;
    // Scales in proportion, in whole numbers: if 60 sections gave 50 sheets, 60 * 43 / 50 leaves
    // 51. At least one section remains.
    sections = std::max(1, sections * kLongPageSheets / sheets);
  }
  std::vector<double> seconds;
  for (int r = 0; r < runs; ++r) {
    QElapsedTimer timer;
    timer.start();
    if (!view.PrintToPdf(pdf)) {
      std::printf("long page: printing failed\n");
      return;
    }
    seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  const int sheets = Sheets(pdf);
  const double mb = static_cast<double>(QFileInfo(pdf).size()) / 1e6;
  // The "-" sends pdftotext's text to standard output. simplified turns line breaks and runs of
  // spaces into single spaces, so a phrase wrapped on the sheet can still be found.
  const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
  const std::string last = "P" + std::to_string(1000 + (sections - 1) * 10 + 7);
  const bool words = text.contains(QStringLiteral("spindle override limits the commanded speed")) &&
                     text.contains(QString::fromStdString(last));
  // 0.86 MB on 43 sheets prints as 0.200 MB per 10 sheets. The lower bound of 1 covers an unknown
  // sheet count.
  std::printf(
      "long page: %d sheets, median %.2f s over %d runs (min %.2f, max %.2f), %.3f MB "
      "(%.3f MB per 10 sheets), pdftotext finds the words: %s\n",
      sheets, Median(seconds), runs, *std::min_element(seconds.begin(), seconds.end()),
      *std::max_element(seconds.begin(), seconds.end()), mb, mb * 10 / std::max(1, sheets),
      words ? "yes" : "NO");
}

// Assembles the manual's text in memory, turns it into a book once, and times only the writing of
// the PDF.
void ManualBook(const QTemporaryDir& dir, int runs) {
  // The manual as the builder assembles it: pages without their html tags,
  // one after another, each noted where it begins.
  zant::ManualState manual;
  for (int p = 1; p <= kManualPages; ++p) {
    // The word after the number keeps titles apart in the text search: "Chapter 1 Setup" isn't
    // contained in "Chapter 11 Setup".
    const std::string title = "Chapter " + std::to_string(p) + " Setup";
    zant::ManualPageStart start;
    // Taken before the page's text is appended, so it is the position of the page's first
    // character. The first page starts at 0.
    start.offset = manual.ManualText.size();
    start.title = title;
    manual.PageStarts.push_back(start);
    manual.ManualText +=
        "<head><title>" + title + "</title></head>\r\n<body>\r\n<h1>" + title + "</h1>\r\n";
    for (int k = 0; k < 12; ++k) {
      manual.ManualText += "<p>Step " + std::to_string(k) +
                           ": check the axis limits, home the axes and run the part program "
                           "in single block mode before the first cycle.</p>\r\n";
    }
    manual.ManualText += "</body>\r\n";
  }
  const zant::ManualBook book = zant::MakeManualBook(manual, dir.path().toStdString());
  const QList<zant::qt::PdfChapter> chapters = zant::ui::PdfChaptersOf(book);
  const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
  std::vector<double> seconds;
  for (int r = 0; r < runs; ++r) {
    QElapsedTimer timer;
    timer.start();
    // The conversion of the book's html to a byte array falls within the timed stretch as well.
    const zant::qt::BookOutcome outcome =
        zant::qt::WriteBookPdf(QByteArray::fromStdString(book.html), dir.path(), chapters,
                               QStringLiteral("Manual"), pdf, nullptr);
    if (!outcome.ok) {
      std::printf("manual book: %s\n", outcome.description.c_str());
      return;
    }
    seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  int listed = 0;
  // contains adds 1 or 0, so a title counts once however often it appears in the PDF.
  for (const auto& c : book.chapters) listed += text.contains(QString::fromStdString(c.title));
  std::printf(
      "manual book: %d pages, %d sheets, median %.2f s over %d runs (min %.2f, max "
      "%.2f), %.3f MB, titles found by pdftotext: %d of %d\n",
      kManualPages, Sheets(pdf), Median(seconds), runs,
      *std::min_element(seconds.begin(), seconds.end()),
      *std::max_element(seconds.begin(), seconds.end()),
      static_cast<double>(QFileInfo(pdf).size()) / 1e6, listed, kManualPages);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  // The folder and both PDF files are removed when main returns, hence the copying below.
  QTemporaryDir dir;
  LongPage(dir, runs);
  ManualBook(dir, runs);
  if (argc > 2) {
    for (const char* name : {"reference.pdf", "manual.pdf"}) {
      const QString target = QDir(QString::fromLocal8Bit(argv[2])).filePath(QLatin1String(name));
      // QFile::copy doesn't overwrite an existing file, so a PDF left from an earlier run has to
      // go first.
      QFile::remove(target);
      QFile::copy(dir.filePath(QLatin1String(name)), target);
    }
  }
  return 0;
}
