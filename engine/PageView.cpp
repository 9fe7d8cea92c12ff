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

// RunScript gives up after five seconds; the script itself is not stopped.
constexpr int kScriptTimeoutMs = 5000;

// Where a search with no current match to go on from starts: the engine
// looks from the page's selection on, or from the page's start where nothing
// is selected. Selected text in view (the match the last search left
// selected, or text the reader chose) is searched from its start, so it is
// found again; otherwise the search starts at the first text shown at the
// top of the view.
const char* const kPlaceFindStart = R"js((function() {
  var s = window.getSelection();
  var root = document.body || document.documentElement;
  if (!s || !root) return;
  var h = window.innerHeight;
  if (s.rangeCount > 0 && !s.isCollapsed) {
    var r = s.getRangeAt(0).getBoundingClientRect();
    if (r.bottom > 0 && r.top < h) {
      s.collapseToStart();
      return;
    }
  }
  s.removeAllRanges();
  if (window.scrollY <= 0) return;
  var walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  var range = document.createRange();
  for (var n = walk.nextNode(); n; n = walk.nextNode()) {
    range.selectNodeContents(n);
    var rects = range.getClientRects();
    for (var i = 0; i < rects.length; ++i) {
      if (rects[i].bottom > 0 && rects[i].width > 0) {
        s.collapse(n, 0);
        return;
      }
    }
  }
})())js";

}  // namespace

PageView::PageView(QWidget* parent, EngineViewEvents events)
    : QWebEngineView(parent), page_(new HelpPage(this)), events_(std::move(events)) {
  setPage(page_);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (events_.menuRequested) events_.menuRequested(at);
  });
  connect(this, &QWebEngineView::loadStarted, this, [this] {
    // The searches of the page that goes are not answered.
    ForgetFind();
    if (events_.loadStarted) events_.loadStarted();
  });
  connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
    // Nor are the searches of the page while it loaded; a search given from
    // now on goes to the page loaded.
    ForgetFind();
    if (events_.loadFinished) events_.loadFinished();
  });
  connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] { ForgetFind(); });
  connect(this, &QWebEngineView::titleChanged, this, [this] {
    if (events_.titleChanged) events_.titleChanged();
  });
}

bool PageView::CanGoBack() const {
  return history()->canGoBack();
}

bool PageView::CanGoForward() const {
  return history()->canGoForward();
}

void PageView::FindText(const QString& text, bool backward) {
  if (text.isEmpty()) {
    // The end of the search; the engine leaves its current match selected.
    ForgetFind();
    page_->findText(QString());
    return;
  }
  const QString& before = findWaiting_.empty() ? findText_ : findWaiting_.back().text;
  const FindRequest request{text, backward, text != before};
  if (request.newText && !findWaiting_.empty() && findWaiting_.back().newText) {
    findWaiting_.back() = request;
  } else {
    findWaiting_.push_back(request);
  }
  GiveFind();
}

void PageView::GiveFind() {
  if (findBusy_ || findWaiting_.empty()) return;
  const FindRequest request = findWaiting_.front();
  findWaiting_.pop_front();
  findBusy_ = true;
  // A new text goes on from the current match, as the engine starts it
  // there; without one it starts at the reader's place, set first.
  if (!request.newText || findMatched_) {
    Search(request);
    return;
  }
  const int serial = ++findSerial_;
  page_->runJavaScript(QString::fromLatin1(kPlaceFindStart), QWebEngineScript::ApplicationWorld,
                       [self = QPointer<PageView>(this), serial, request](const QVariant&) {
                         if (self && serial == self->findSerial_) self->Search(request);
                       });
}

void PageView::Search(const FindRequest& request) {
  findText_ = request.text;
  const int serial = ++findSerial_;
  page_->findText(
      request.text, request.backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
      [self = QPointer<PageView>(this), serial](const QWebEngineFindTextResult& result) {
        if (!self || serial != self->findSerial_) return;
        self->findBusy_ = false;
        self->findMatched_ = result.numberOfMatches() > 0;
        // A search waiting makes this outcome old news.
        if (self->findWaiting_.empty() && self->events_.findFinished) {
          self->events_.findFinished(result.activeMatch(), result.numberOfMatches());
        }
        if (self) self->GiveFind();
      });
}

void PageView::ForgetFind() {
  findWaiting_.clear();
  findText_.clear();
  findBusy_ = false;
  findMatched_ = false;
  ++findSerial_;
}

void PageView::SetOpener(std::function<void(const QUrl&)> opener) {
  page_->SetOpener(std::move(opener));
}

// Turns the engine's asynchronous answer into a return value. On a timeout it returns false and
// sets *value to an invalid QVariant, so callers must look at the result first.
bool PageView::RunScript(const QString& code, QVariant* value) {
  struct Result {
    bool done = false;
    QVariant value;
  };
  // The answer can arrive after the timeout, when this call has returned. The shared result is
  // then still there to write to, and guard has become null because the loop is gone.
  auto result = std::make_shared<Result>();
  QEventLoop loop;
  QPointer<QEventLoop> guard(&loop);
  page_->runJavaScript(code, QWebEngineScript::ApplicationWorld,
                       [result, guard](const QVariant& answer) {
                         result->done = true;
                         result->value = answer;
                         if (guard) guard->quit();
                       });
  // If the answer came during runJavaScript itself, its quit had no running loop to end, and exec
  // would wait out the whole timeout.
  if (!result->done) {
    QTimer::singleShot(kScriptTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (value) *value = result->value;
  return result->done;
}

// There is no request until a context menu was asked for; the text is empty then.
QString PageView::MenuSelectedText() const {
  const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
  return request ? request->selectedText() : QString();
}

QUrl PageView::MenuLink() const {
  const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
  return request ? request->linkUrl() : QUrl();
}

ExecResult PageView::Print(PageCommandOption option, const QString& title, bool withoutScreen) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
  if (option == PageCommandOption::DontPromptUser) {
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
