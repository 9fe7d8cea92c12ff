#pragma once
// Printing a web page. A PDF file is written with the web engine's own PDF
// output: vector text that can be selected and searched, links kept, a few
// kilobytes a sheet. A real printer gets the same PDF rendered sheet by
// sheet at the printer's resolution in a worker thread, since the printer
// takes pictures of sheets only; the window stays responsive, progress shows
// the sheet, and Cancel stops between sheets.

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>

class QPrinter;
class QWebEnginePage;

namespace zant::qt {

class PrintProgress;

enum class PrintStatus { Done, Cancelled, Failed };

struct PdfResult {
  PrintStatus status = PrintStatus::Failed;
  QByteArray pdf;
};

// The page laid out on `layout` (only the sheets in `ranges`, all when
// empty) as PDF data from the engine, waiting with `progress` until it is
// there or Cancel is pressed.
PdfResult PdfOfPage(QWebEnginePage& page, const QPageLayout& layout, const QPageRanges& ranges,
                    PrintProgress& progress);

// Prints PDF data on a printer: every sheet rendered at `resolution` dots
// per inch (in grey when the printer is set to grey), the printer's page
// order and, where the printer cannot make copies itself, its copy count
// honoured. Cancel stops between sheets; what was already handed to the
// printer is printed where its print system cannot abort a job.
PrintStatus PrintPdfOnPrinter(const QByteArray& pdf, QPrinter& printer, int resolution,
                              PrintProgress& progress);

// The resolution sheets are rendered at for a printer that lists
// `supported` resolutions: its highest one up to 600 dpi (finer gains
// nothing visible and costs a quarter of a gigabyte a sheet); 300 dpi when
// it lists none of at least 150.
int RasterResolution(const QList<int>& supported);

// Writes data to a file whole (a temporary file renamed over it), so a
// failed write leaves an existing file as it was.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const QByteArray& data);

// The narrowest margin a printed sheet gets: half an inch, clear of what
// printers cannot print on and of the fingers holding the sheet.
inline constexpr double kMinimumMarginMm = 12.7;

// The layout with every margin at least kMinimumMarginMm; wider margins are
// kept.
QPageLayout WithMinimumMargins(const QPageLayout& layout);

// The page layout of a new sheet: the locale's paper (Letter where
// measurements are in US units, else A4) with the given margins in
// millimetres.
QPageLayout DefaultPageLayout(const QMarginsF& marginsMm);

}  // namespace zant::qt
