/*
 * Passes a book to the engine module for printing; when Engine() gives no module, the caller gets
 * an outcome with an error text and nothing is written.
 */
#include "platform/qt/BookPdf.h"

#include "platform/qt/EngineLoader.h"

namespace zant::qt {

BookOutcome WriteBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title,
                         const QString& pdfPath, QWidget* owner) {
  EngineModule* engine = Engine();
  if (!engine) return {false, false, "The web engine could not be loaded."};
  return engine->WriteBookPdf(html, folder, chapters, title, pdfPath, owner);
}

}  // namespace zant::qt
