#pragma once
// A book as a PDF file, written by the web engine module (EngineView.h):
// an HTML document laid out by the engine in a page of its own (nothing on
// screen changes), printed with the engine's PDF output, then finished with
// sheet numbers, the contents' sheet numbers and bookmarks. Long work shows
// progress with Cancel.

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/qt/EngineView.h"

class QWidget;

namespace zant::qt {

// Lays `html` down in `folder` (a hidden temporary file, removed again; the
// system's temporary folder when `folder` cannot take it), prints it and
// writes the finished PDF to `pdfPath` whole (WriteFileWhole). `title`
// names the document. Fails when the engine could not be loaded; a file that
// could not be written is described by PdfNotWrittenMessage, with the
// system's reason.
BookOutcome WriteBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title,
                         const QString& pdfPath, QWidget* owner);

}  // namespace zant::qt
