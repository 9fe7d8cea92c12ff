#include "engine/BookPrinting.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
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

constexpr double kCssPixelsPerMm = 96.0 / 25.4;

// Fits the chapters wider than the sheet, each on its own: preformatted
// lines and overlong words wrap, and a chapter still wider than the sheet
// (a wide table or picture) is scaled down until it fits. Laid out at the
// sheet's width, each chapter's widest part is measured from its outermost
// elements, those between its start and the next (a chapter whose page left
// an element open holds the next start: that element is passed over). Left
// alone, the engine would shrink the whole book to its widest page. Gives
// how many chapters were scaled.
const char* const kFitChaptersScript = R"(
(function (starts, width) {
  var style = document.createElement('style');
  style.textContent = 'pre { white-space: pre-wrap; } body { overflow-wrap: break-word; }';
  document.head.appendChild(style);
  var root = document.documentElement;
  var before = root.style.width;
  root.style.width = width + 'px';
  var body = document.body;
  var marks = new Map();
  starts.forEach(function (id) {
    var mark = document.getElementById(id);
    if (mark) marks.set(mark, marks.size);
  });
  var holding = new Set();
  marks.forEach(function (n, mark) {
    for (var e = mark; e; e = e.parentElement) holding.add(e);
  });
  // The body's content box (clientWidth would give the window's width in
  // the quirks mode the manual is laid out in).
  var box = body.getBoundingClientRect(), css = getComputedStyle(body);
  var left = box.left + parseFloat(css.paddingLeft) + parseFloat(css.borderLeftWidth);
  var avail = box.right - parseFloat(css.paddingRight) - parseFloat(css.borderRightWidth) - left;
  // In document order, without going into what holds no start.
  var parts = [], chapter = -1, stack = [body.firstElementChild];
  marks.forEach(function () { parts.push([]); });
  while (stack.length) {
    var e = stack.pop();
    if (!e) continue;
    stack.push(e.nextElementSibling);
    if (marks.has(e)) chapter = marks.get(e);
    else if (holding.has(e)) stack.push(e.firstElementChild);
    else if (chapter >= 0) parts[chapter].push(e);
  }
  var scaled = 0;
  parts.forEach(function (elements) {
    var need = 0;
    elements.forEach(function (e) {
      var r = e.getBoundingClientRect();
      need = Math.max(need, r.right - left, r.left - left + e.scrollWidth);
    });
    if (need <= avail + 0.5) return;
    var factor = Math.max(0.01, Math.floor((avail - 1) / need * 1000) / 1000);
    elements.forEach(function (e) { e.style.zoom = factor; });
    ++scaled;
  });
  root.style.width = before;
  return scaled;
})
)";

// Runs the fitting script for the chapters' anchors on a sheet `widthMm`
// wide, waiting with the progress; false when the page did not answer or
// Cancel was pressed.
bool FitChapters(QWebEnginePage& page, const QList<PdfChapter>& chapters, double widthMm,
                 PrintProgress& progress) {
  // The starts once each (a folder's heading leads to its first page's).
  QJsonArray anchors;
  QSet<QString> listed;
  for (const PdfChapter& chapter : chapters) {
    if (!listed.contains(chapter.anchor)) anchors.append(chapter.anchor);
    listed.insert(chapter.anchor);
  }
  const QString code =
      QString::fromLatin1(kFitChaptersScript).trimmed() +
      QStringLiteral("(%1, %2)")
          .arg(QString::fromUtf8(QJsonDocument(anchors).toJson(QJsonDocument::Compact)))
          .arg(widthMm * kCssPixelsPerMm);
  auto answered = std::make_shared<bool>(false);
  QPointer<PrintProgress> waiting(&progress);
  page.runJavaScript(code, QWebEngineScript::ApplicationWorld,
                     [answered, waiting](const QVariant&) {
                       *answered = true;
                       if (waiting) waiting->Finish();
                     });
  // A renderer that ends meanwhile never answers.
  const QMetaObject::Connection ended = QObject::connect(
      &page, &QWebEnginePage::renderProcessTerminated, &progress, &PrintProgress::Finish);
  if (!*answered) progress.Wait();
  QObject::disconnect(ended);
  return *answered && !progress.Cancelled();
}

}  // namespace

QMarginsF BookMarginsMm() {
  return {15.0, 15.0, 15.0, 20.0};
}

BookOutcome PrintBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title, QWidget* owner) {
  const std::unique_ptr<QTemporaryFile> file = LaidDown(html, folder);
  if (!file) return BookFailed("The manual could not be laid out for PDF.");

  PrintProgress progress(owner, QStringLiteral("Laying out the manual..."));
  QWebEnginePage page(QWebEngineProfile::defaultProfile());
  if (!Load(page, file->fileName(), progress)) {
    if (progress.Cancelled()) return BookCancelled();
    return BookFailed("The manual could not be laid out for PDF.");
  }

  const QMarginsF margins = BookMarginsMm();
  const QPageLayout layout = DefaultPageLayout(margins);
  progress.Restart(QStringLiteral("Laying out the manual..."));
  if (!FitChapters(page, chapters, layout.paintRect(QPageLayout::Millimeter).width(), progress) &&
      progress.Cancelled()) {
    return BookCancelled();
  }

  progress.Restart(QStringLiteral("Writing the PDF file..."));
  const PdfResult printed = PdfOfPage(page, layout, {}, progress);
  if (printed.status == PrintStatus::Cancelled) return BookCancelled();
  if (printed.status == PrintStatus::Failed) {
    return BookFailed("The manual could not be printed to PDF.");
  }

  PdfFinish finish;
  finish.chapters = chapters;
  finish.title = title;
  finish.footerBaseline = kNumberBaselineMm * kPointsPerMm;
  finish.rightMargin = margins.right() * kPointsPerMm;
  PdfFinished finished = FinishBookPdf(printed.pdf, finish);
  if (!finished.ok) {
    return BookFailed("The PDF file could not be finished: " + finished.error.toStdString());
  }
  BookOutcome outcome;
  outcome.pdf = std::move(finished.pdf);
  return outcome;
}

}  // namespace zant::qt
