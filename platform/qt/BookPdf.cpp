#include "platform/qt/BookPdf.h"

#include "platform/FileSystem.h"
#include "platform/WriteFailure.h"
#include "platform/qt/EngineLoader.h"
#include "platform/qt/QtText.h"

namespace zant::qt {

BookOutcome WriteBookPdf(const QByteArray& html, const QString& folder,
                         const QList<PdfChapter>& chapters, const QString& title,
                         const QString& pdfPath, QWidget* owner) {
  EngineModule* engine = Engine();
  if (!engine) return BookFailed("The web engine could not be loaded.");
  BookOutcome outcome = engine->MakeBookPdf(html, folder, chapters, title, owner);
  if (!outcome.ok || outcome.cancelled) return outcome;
  // Written as the manual's HTML file is, so a failure has the system's
  // reason and an older file of the name stays whole.
  const std::string path = FromQ(pdfPath);
  std::string reason;
  const bool written =
      WriteFileWhole(path, std::string(outcome.pdf.constData(), outcome.pdf.size()), reason);
  outcome.pdf.clear();
  if (!written) return BookFailed(PdfNotWrittenMessage(path, reason));
  return outcome;
}

}  // namespace zant::qt
