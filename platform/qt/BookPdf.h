#pragma once
// A book as a PDF file: an HTML document laid out by the web engine in a
// page of its own (nothing on screen changes), printed with the engine's
// PDF output, then finished with sheet numbers, the contents' sheet numbers
// and bookmarks. Long work shows progress with Cancel.

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <string>

#include "platform/qt/PdfFinishing.h"

class QWidget;

namespace zant::qt {

struct BookOutcome {
  bool ok = true;  // also when the person cancelled
  bool cancelled = false;
  std::string description;  // why it failed
};

// The margins of a book sheet in millimetres; the lower one leaves room for
// the sheet number.
QMarginsF BookMarginsMm();

// Lays `html` down in `folder` (a hidden temporary file, removed again; the
// system's temporary folder when `folder` cannot take it), prints it and
// writes the finished PDF to `pdfPath` whole. `title` names the document.
BookOutcome WriteBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title,
                         const QString& pdfPath, QWidget* owner);

}  // namespace zant::qt
