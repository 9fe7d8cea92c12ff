#pragma once
// Finishing the web engine's PDF output for a book. The engine (Qt 6.4,
// Chromium 102) writes no header or footer of its own and knows no page
// margin boxes, so the sheet numbers are added afterwards, straight into
// each sheet's content: a few text operators in the standard Helvetica font
// that every PDF reader has, so no font is embedded, the numbers stay vector
// text, and nothing of the engine's drawing is redrawn or re-encoded. The
// same pass lists each chapter's sheet on the contents sheets, adds a
// bookmark (outline entry) per chapter, nested by the chapters' levels, and
// names the document. The PDF is
// read and written with qpdf.

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/qt/EngineView.h"

namespace zant::qt {

struct PdfFinish {
  QList<PdfChapter> chapters;
  QString title;                   // the document's title
  double footerBaseline = 28.0;    // points above the sheet's lower edge
  double rightMargin = 42.0;       // points: where contents numbers end
  double fontSize = 9.0;           // points, of the sheet numbers
  double contentsFontSize = 11.0;  // points, of the numbers on the contents
};

struct PdfFinished {
  bool ok = false;
  QByteArray pdf;
  QString error;
  // The 1-based sheet each chapter starts on (0: not found), in chapter order.
  QList<int> chapterSheets;
};

PdfFinished FinishBookPdf(const QByteArray& data, const PdfFinish& finish);

}  // namespace zant::qt
