#include "engine/PagePrinter.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>
#include <QWebEnginePage>
#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/PrintProgress.h"

namespace zant::qt {

namespace {

constexpr int kMaxRasterDpi = 600;
constexpr int kMinRasterDpi = 150;
constexpr int kFallbackRasterDpi = 300;
constexpr double kPointsPerInch = 72.0;

// The sheets in the order they go to the printer, each as often as the
// printer cannot repeat it itself.
QList<int> SheetOrder(int sheets, const QPrinter& printer) {
  // Two sheets in two software copies give 0,1,0,1 collated and 0,0,1,1 uncollated; with the last
  // page first, collated, 1,0,1,0. A printer that repeats sheets itself gets each one once.
  QList<int> order;
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  const bool collate = printer.collateCopies();
  const bool lastFirst = printer.pageOrder() == QPrinter::LastPageFirst;
  QList<int> once;
  for (int i = 0; i < sheets; ++i) once.append(lastFirst ? sheets - 1 - i : i);
  if (collate) {
    for (int c = 0; c < copies; ++c) order.append(once);
  } else {
    for (int sheet : once) {
      for (int c = 0; c < copies; ++c) order.append(sheet);
    }
  }
  return order;
}

// The engine's PDF requests of one page.
class PendingPdf : public QObject {
  Q_OBJECT

 public:
  explicit PendingPdf(QObject* page) : QObject(page) {}
  // Set when a request goes out and cleared by its answer, which may come after the call that sent
  // it has returned.
  bool busy = false;

 signals:
  void Answered();
};

// Makes the tracker on first use and finds the same one afterwards. The page is its parent and
// deletes it.
PendingPdf& PendingOf(QWebEnginePage& page) {
  auto* pending = page.findChild<PendingPdf*>(QString(), Qt::FindDirectChildrenOnly);
  return pending ? *pending : *new PendingPdf(&page);
}

}  // namespace

PdfResult PdfOfPage(QWebEnginePage& page, const QPageLayout& layout, const QPageRanges& ranges,
                    PrintProgress& progress) {
  // The engine answers a request of a page only when no other is under way:
  // one dropped by an earlier Cancel is waited for first.
  PendingPdf& pending = PendingOf(page);
  if (pending.busy) {
    const QMetaObject::Connection answered =
        QObject::connect(&pending, &PendingPdf::Answered, &progress, &PrintProgress::Finish);
    progress.Wait();
    QObject::disconnect(answered);
    // Still busy means that the wait ended by Cancel and not by the old answer, so no new request
    // is sent.
    if (pending.busy) return {PrintStatus::Cancelled, {}};
    progress.Restart(progress.Label());
  }

  // The engine answers once; after a Cancel its answer is dropped.
  struct Answer {
    bool arrived = false;
    QByteArray pdf;
  };
  // The engine may hold the callback beyond this call, so the answer lives on the heap, and the
  // progress and the tracker are reached through pointers that turn null when their objects go.
  auto answer = std::make_shared<Answer>();
  QPointer<PrintProgress> waiting(&progress);
  QPointer<PendingPdf> tracker(&pending);
  auto done = [answer, waiting, tracker](const QByteArray& pdf) {
    answer->arrived = true;
    answer->pdf = pdf;
    if (tracker) {
      tracker->busy = false;
      emit tracker->Answered();
    }
    if (waiting) waiting->Finish();
  };
  // A renderer that ends meanwhile never answers.
  const QMetaObject::Connection ended = QObject::connect(
      &page, &QWebEnginePage::renderProcessTerminated, &pending, [done] { done({}); });
  pending.busy = true;
  page.printToPdf(done, layout, ranges);
  progress.Wait();
  QObject::disconnect(ended);
  // No answer means that Cancel ended the wait. An empty one, from the engine or from the handler
  // for a terminated renderer, is a failure.
  if (!answer->arrived) return {PrintStatus::Cancelled, {}};
  if (answer->pdf.isEmpty()) return {PrintStatus::Failed, {}};
  return {PrintStatus::Done, answer->pdf};
}

// A worker thread renders and paints the sheets while the calling thread waits in the progress.
// The worker uses this function's locals and the printer by reference, so no path may return
// between its start and worker->wait().
PrintStatus PrintPdfOnPrinter(const QByteArray& pdf, QPrinter& printer, int resolution,
                              PrintProgress& progress) {
  // QPdfDocument reads a file without waiting for events.
  QTemporaryFile file(QDir::temp().filePath(QStringLiteral("zant-print-XXXXXX.pdf")));
  if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) return PrintStatus::Failed;
  file.close();

  printer.setResolution(resolution);
  // The engine's sheets carry their margins already.
  printer.setFullPage(true);
  const bool grey = printer.colorMode() == QPrinter::GrayScale;

  // Starts from the present state, because a Cancel given before the signal is connected below
  // would otherwise go unnoticed.
  std::atomic<bool> stop{progress.Cancelled()};
  std::atomic<bool> ok{true};
  const QString path = file.fileName();
  QPointer<PrintProgress> shown(&progress);
  QThread* worker = QThread::create([&, path, shown] {
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() <= 0) {
      ok = false;
      return;
    }
    const QList<int> order = SheetOrder(document.pageCount(), printer);
    QPdfDocumentRenderOptions options;
    if (grey) options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Grayscale);
    QPainter painter;
    for (qsizetype i = 0; i < order.size(); ++i) {
      // Looked at between sheets only, so a sheet already being rendered is finished first.
      if (stop) {
        printer.abort();
        break;
      }
      const int sheet = order.at(i);
      const QSizeF points = document.pagePointSize(sheet);
      // Sheet sizes are in points: 595 by 842 at 300 dpi gives 2479 by 3508 pixels, one for each
      // printer dot.
      const QSize pixels = (points * resolution / kPointsPerInch).toSize();
      // Paper size and orientation follow the first sheet to be printed and must be set before the
      // painter starts the job. Starting it also opens the first page, so newPage is called from
      // the second sheet on.
      if (i == 0) {
        printer.setPageSize(
            QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyOrientationMatch));
        printer.setPageOrientation(points.width() > points.height() ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
        if (!painter.begin(&printer)) {
          ok = false;
          return;
        }
      } else if (!printer.newPage()) {
        ok = false;
        break;
      }
      QImage image = document.render(sheet, pixels, options);
      if (image.isNull()) {
        ok = false;
        break;
      }
      if (grey) image = image.convertToFormat(QImage::Format_Grayscale8);
      painter.drawImage(QRect(QPoint(0, 0), pixels), image);
      const int done = static_cast<int>(i + 1);
      const int total = static_cast<int>(order.size());
      // The progress belongs to the calling thread, so the worker queues the update there instead
      // of touching it.
      QMetaObject::invokeMethod(
          shown.data(),
          [shown, done, total] {
            if (!shown) return;
            shown->SetLabel(QStringLiteral("Printing page %1 of %2...").arg(done).arg(total));
            shown->SetPages(done, total);
          },
          Qt::QueuedConnection);
    }
    if (painter.isActive()) painter.end();
  });
  // The direct connection sets the flag at once in the emitting thread; the worker runs no event
  // loop that could deliver it.
  QObject::connect(
      &progress, &PrintProgress::CancelRequested, worker, [&stop] { stop = true; },
      Qt::DirectConnection);
  QObject::connect(worker, &QThread::finished, &progress, &PrintProgress::Finish);
  worker->start();
  // Cancel only asks the worker to stop: it still owns the printer until it
  // ends.
  progress.Wait(false);
  // The finished signal is emitted just before the thread really ends, and a QThread must not be
  // deleted while it runs.
  worker->wait();
  delete worker;
  // A failure is reported even when Cancel was asked for too.
  if (!ok) return PrintStatus::Failed;
  return stop ? PrintStatus::Cancelled : PrintStatus::Done;
}

// Takes the highest supported value from 150 to 600: {72, 300, 600, 1200} gives 600. {72, 1200}
// and an empty list give the fallback of 300.
int RasterResolution(const QList<int>& supported) {
  int best = 0;
  for (int dpi : supported) {
    if (dpi >= kMinRasterDpi && dpi <= kMaxRasterDpi && dpi > best) best = dpi;
  }
  return best > 0 ? best : kFallbackRasterDpi;
}

bool WriteFileAtomically(const QString& path, const QByteArray& data) {
  QSaveFile file(path);
  // Unbuffered, so a write that does not fit fails at once: a buffered one
  // left for commit() to flush can fail there and be committed all the same
  // (Qt 6.4), an empty or cut file in place of the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QPageLayout WithMinimumMargins(const QPageLayout& layout) {
  QPageLayout wide = layout;
  const QPageLayout::Unit units = layout.units();
  wide.setUnits(QPageLayout::Millimeter);
  const QMarginsF mm = wide.margins();
  wide.setMargins(
      QMarginsF(std::max(mm.left(), kMinimumMarginMm), std::max(mm.top(), kMinimumMarginMm),
                std::max(mm.right(), kMinimumMarginMm), std::max(mm.bottom(), kMinimumMarginMm)));
  wide.setUnits(units);
  return wide;
}

QPageLayout DefaultPageLayout(const QMarginsF& marginsMm) {
  // Only the US system selects Letter; the British imperial one gets A4, like the metric system.
  const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     marginsMm, QPageLayout::Millimeter);
}

}  // namespace zant::qt

#include "PagePrinter.moc"
