#include "engine/PageView.h"

#include <QEventLoop>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <memory>

#include "engine/PageLinks.h"
#include "engine/PagePrinter.h"
#include "engine/PrintProgress.h"
#include "platform/qt/OfferedFiles.h"

namespace zant::qt {

namespace {

constexpr int kScriptTimeoutMs = 5000;

}  // namespace

PageView::PageView(QWidget* parent, EngineViewEvents events)
    : QWebEngineView(parent), page_(new HelpPage(this)), events_(std::move(events)) {
  setPage(page_);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (events_.menuRequested) events_.menuRequested(at);
  });
  connect(this, &QWebEngineView::loadStarted, this, [this] {
    if (events_.loadStarted) events_.loadStarted();
  });
  connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
    if (events_.loadFinished) events_.loadFinished();
  });
  connect(this, &QWebEngineView::titleChanged, this, [this] {
    if (events_.titleChanged) events_.titleChanged();
  });
  connect(page_, &QWebEnginePage::findTextFinished, this,
          [this](const QWebEngineFindTextResult& result) {
            if (events_.findFinished) {
              events_.findFinished(result.activeMatch(), result.numberOfMatches());
            }
          });
}

bool PageView::CanGoBack() const {
  return history()->canGoBack();
}

bool PageView::CanGoForward() const {
  return history()->canGoForward();
}

void PageView::FindText(const QString& text, bool backward) {
  page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void PageView::SetOpener(std::function<void(const QUrl&)> opener) {
  page_->SetOpener(std::move(opener));
}

bool PageView::RunScript(const QString& code, QVariant* value) {
  struct Result {
    bool done = false;
    QVariant value;
  };
  auto result = std::make_shared<Result>();
  QEventLoop loop;
  QPointer<QEventLoop> guard(&loop);
  page_->runJavaScript(code, QWebEngineScript::ApplicationWorld,
                       [result, guard](const QVariant& answer) {
                         result->done = true;
                         result->value = answer;
                         if (guard) guard->quit();
                       });
  if (!result->done) {
    QTimer::singleShot(kScriptTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (value) *value = result->value;
  return result->done;
}

QString PageView::MenuSelectedText() const {
  const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
  return request ? request->selectedText() : QString();
}

QUrl PageView::MenuLink() const {
  const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
  return request ? request->linkUrl() : QUrl();
}

ExecResult PageView::Print(int option, const QString& title, bool withoutScreen) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
  if (option == kExecOptDontPromptUser) {
    if (noPrinter) return {false, "No printer is available."};
  } else {
    if (withoutScreen) return {false, "There is no display to show the print dialog on."};
    if (noPrinter) {
      // Without a printer the dialog offers a PDF file, named after the page.
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(DefaultPdfPath(title));
    }
    // The dialog's page setup shows the margins the sheets get at least.
    printer.setPageLayout(WithMinimumMargins(printer.pageLayout()));
    QPrintDialog dialog(&printer, parentWidget());
    if (dialog.exec() != QDialog::Accepted) return {};  // the person chose not to print
  }
  return PrintOn(printer);
}

ExecResult PageView::PrintOn(QPrinter& printer) {
  const bool toFile =
      printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  PrintProgress progress(parentWidget(), toFile
                                             ? QStringLiteral("Writing the PDF file...")
                                             : QStringLiteral("Preparing the pages to print..."));
  // Margins narrower than half an inch (the printer's own, or set so in the
  // print dialog) are widened to it.
  const PdfResult result =
      PdfOfPage(*page_, WithMinimumMargins(printer.pageLayout()), printer.pageRanges(), progress);
  if (result.status == PrintStatus::Cancelled) return {};
  if (result.status == PrintStatus::Failed) return {false, "The page could not be printed."};
  if (toFile) {
    if (!WriteFileAtomically(printer.outputFileName(), result.pdf)) {
      return {false,
              "The file " + printer.outputFileName().toStdString() + " could not be written."};
    }
    return {};
  }
  progress.Restart(QStringLiteral("Printing..."));
  switch (PrintPdfOnPrinter(result.pdf, printer, RasterResolution(printer.supportedResolutions()),
                            progress)) {
    case PrintStatus::Done:
    case PrintStatus::Cancelled:
      return {};
    case PrintStatus::Failed:
      break;
  }
  return {false, "The page could not be printed."};
}

ExecResult PageView::PrintToPdf(const QString& path, const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(title);
  return PrintOn(printer);
}

}  // namespace zant::qt
