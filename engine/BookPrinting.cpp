/*
 * Turns a book's HTML into a PDF file in stages: a temporary file takes the HTML, a web page
 * without a view loads it, PdfOfPage prints it to bytes, FinishBookPdf completes them and
 * WriteFileAtomically stores them. One PrintProgress serves both waits, with a Restart between
 * them. A stage runs only when the one before it succeeded, so a cancel or an earlier failure
 * leaves the target path untouched.
 */
#include "engine/BookPrinting.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <memory>

#include "engine/PagePrinter.h"
#include "engine/PdfFinishing.h"
#include "engine/PrintProgress.h"

namespace zant::qt {

namespace {

// A PDF point is 1/72 inch, so the 10 mm baseline comes to about 28.3 points and the 15 mm right
// margin to about 42.5.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kNumberBaselineMm = 10.0;

// Tries the given folder first, since relative addresses in the HTML resolve against the file's
// place, then the temporary folder. Null when neither takes the whole text. The file is deleted
// with the returned object, which must therefore outlive the loading.
std::unique_ptr<QTemporaryFile> LaidDown(const QByteArray& html, const QString& folder) {
  for (const QString& place : {folder, QDir::tempPath()}) {
    if (place.isEmpty()) continue;
    // The leading dot makes the collection scan pass the file over.
    auto file = std::make_unique<QTemporaryFile>(
        QDir(place).filePath(QStringLiteral(".~ZANTBook-XXXXXX.html")));
    if (file->open() && file->write(html) == html.size() && file->flush()) {
      file->close();
      return file;
    }
  }
  return nullptr;
}

// Loads the file into the page, waiting with the progress; false when it
// failed or was cancelled.
bool Load(QWebEnginePage& page, const QString& path, PrintProgress& progress) {
  // Shared with the handler, because the signal can still come after a cancel has ended the wait
  // and this function has returned.
  auto loaded = std::make_shared<bool>(false);
  QPointer<PrintProgress> waiting(&progress);
  QObject::connect(&page, &QWebEnginePage::loadFinished, &progress, [loaded, waiting](bool ok) {
    *loaded = ok;
    if (waiting) waiting->Finish();
  });
  page.load(QUrl::fromLocalFile(path));
  progress.Wait();
  return *loaded && !progress.Cancelled();
}

}  // namespace

QMarginsF BookMarginsMm() {
  return {15.0, 15.0, 15.0, 20.0};
}

BookOutcome PrintBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title,
                         const QString& pdfPath, QWidget* owner) {
  const std::unique_ptr<QTemporaryFile> file = LaidDown(html, folder);
  if (!file) return {false, false, "The manual could not be laid out for PDF."};

  PrintProgress progress(owner, QStringLiteral("Laying out the manual..."));
  // Declared after the file and the progress, so it is destroyed before both.
  QWebEnginePage page(QWebEngineProfile::defaultProfile());
  if (!Load(page, file->fileName(), progress)) {
    // A cancel goes back without an error text.
    if (progress.Cancelled()) return {true, true, {}};
    return {false, false, "The manual could not be laid out for PDF."};
  }

  progress.Restart(QStringLiteral("Writing the PDF file..."));
  const QMarginsF margins = BookMarginsMm();
  const PdfResult printed = PdfOfPage(page, DefaultPageLayout(margins), {}, progress);
  if (printed.status == PrintStatus::Cancelled) return {true, true, {}};
  if (printed.status == PrintStatus::Failed) {
    return {false, false, "The manual could not be printed to PDF."};
  }

  PdfFinish finish;
  finish.chapters = chapters;
  finish.title = title;
  finish.footerBaseline = kNumberBaselineMm * kPointsPerMm;
  finish.rightMargin = margins.right() * kPointsPerMm;
  const PdfFinished finished = FinishBookPdf(printed.pdf, finish);
  if (!finished.ok) {
    return {false, false, "The PDF file could not be finished: " + finished.error.toStdString()};
  }
  if (!WriteFileAtomically(pdfPath, finished.pdf)) {
    return {false, false,
            "The PDF file \"" + pdfPath.toStdString() +
                "\" could not be written. Check that the folder exists and that you may write "
                "to it."};
  }
  return {};
}

}  // namespace zant::qt
