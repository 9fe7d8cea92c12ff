#pragma once
// A book as a PDF file: an HTML document laid out by the web engine in a
// page of its own (nothing on screen changes), printed with the engine's
// PDF output, then finished with sheet numbers, the contents' sheet numbers
// and bookmarks (PdfFinishing.h). Long work shows progress with Cancel.

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QString>

#include "platform/qt/EngineView.h"

class QWidget;

namespace zant::qt {

// The margins of a book sheet in millimetres; the lower one leaves room for
// the sheet number.
QMarginsF BookMarginsMm();

// EngineModule::MakeBookPdf.
BookOutcome PrintBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title, QWidget* owner);

}  // namespace zant::qt
