#include "platform/qt/WebView.h"

#include <QChildEvent>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

#include "platform/qt/Display.h"
#include "platform/qt/PageLinks.h"
#include "platform/qt/PageMenu.h"
#include "platform/qt/PagePrinter.h"
#include "platform/qt/PrintProgress.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

namespace zant::qt {

namespace {

const QString kAboutPrefix = QStringLiteral("about:");
const QString kDataPrefix = QStringLiteral("data:text/html;charset=UTF-8,");

constexpr int kScriptTimeoutMs = 5000;
// The wheel's turn of one notch.
constexpr int kWheelNotch = 120;
// The zoom range the engine takes, in percent.
constexpr int kZoomMin = 25;
constexpr int kZoomMax = 500;

// A path the file system knows: the text itself, or the text without blanks
// at its end when only that names a file.
QString ExistingPath(const QString& path) {
  if (QFileInfo::exists(path)) return path;
  QString trimmed = path;
  while (!trimmed.isEmpty() && trimmed.back() == QLatin1Char(' ')) trimmed.chop(1);
  if (trimmed != path && QFileInfo::exists(trimmed)) return trimmed;
  return path;
}

bool HasUrlScheme(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  // A one-letter "scheme" is a drive letter.
  return url.isValid() && url.scheme().size() > 1;
}

// Runs a script in an isolated world (page scripts cannot interfere) and
// waits for its result while events go on.
QVariant RunScript(QWebEnginePage& page, const QString& code, bool* finished) {
  struct Result {
    bool done = false;
    QVariant value;
  };
  auto result = std::make_shared<Result>();
  QEventLoop loop;
  QPointer<QEventLoop> guard(&loop);
  page.runJavaScript(code, QWebEngineScript::ApplicationWorld,
                     [result, guard](const QVariant& value) {
                       result->done = true;
                       result->value = value;
                       if (guard) guard->quit();
                     });
  if (!result->done) {
    QTimer::singleShot(kScriptTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (finished) *finished = result->done;
  return result->value;
}

}  // namespace

WebView::WebView(QWidget* parent, EngineStart start) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setAutoFillBackground(true);
  if (start == EngineStart::Now || !DrawnInSoftware()) CreateEngineView();
}

bool WebView::DrawnInSoftware() {
  // The scene graph's backend, not QQuickWindow::graphicsApi(), which names
  // the accelerated API even while the software backend is chosen.
  return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}

void WebView::CreateEngineView() {
  if (view_) return;
  view_ = new QWebEngineView(this);
  page_ = new HelpPage(view_);
  if (opener_) page_->SetOpener(opener_);
  view_->setPage(page_);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &WebView::ShowPageMenu);
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, view_);
  setFocusProxy(view_);
  if (zoomPercent_ != 100) view_->setZoomFactor(zoomPercent_ / 100.0);

  connect(view_, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool) { PageLoaded(); });
  connect(view_, &QWebEngineView::titleChanged, this, [this] { emit TitleChanged(TitleQ()); });
  connect(view_->page(), &QWebEnginePage::findTextFinished, this,
          [this](const QWebEngineFindTextResult& result) {
            emit FindFinished(result.activeMatch(), result.numberOfMatches());
          });
  // The wheel reaches the engine's own widget inside the view; it is watched
  // for Ctrl held (see eventFilter), whenever the engine makes it.
  view_->installEventFilter(this);
  for (QWidget* child : view_->findChildren<QWidget*>()) child->installEventFilter(this);

  RunPending();
}

void WebView::SetLinkOpener(std::function<void(const QUrl&)> opener) {
  opener_ = std::move(opener);
  if (page_) page_->SetOpener(opener_);
}

void WebView::ShowPageMenu(const QPoint& at) {
  const QWebEngineContextMenuRequest* request = view_->lastContextMenuRequest();
  PageMenuState menuState;
  menuState.canGoBack = view_->history()->canGoBack();
  menuState.canGoForward = view_->history()->canGoForward();
  if (request) {
    menuState.hasSelection = !request->selectedText().isEmpty();
    menuState.link = request->linkUrl();
  }
  PageMenuCommands commands;
  commands.back = [this] { GoBack(); };
  commands.forward = [this] { GoForward(); };
  commands.reload = [this] { Refresh(); };
  commands.copy = [this] { Copy(); };
  commands.selectAll = [this] { ExecWB(kExecSelectAll, kExecOptDontPromptUser); };
  MakePageMenu(menuState, commands, this)->popup(view_->mapToGlobal(at));
}

void WebView::PageLoaded() {
  busy_ = false;
  // The engine keeps the zoom from page to page; should it ever fall back
  // (a new renderer process, another site), the next page gets it again.
  if (qRound(view_->zoomFactor() * 100) != zoomPercent_) {
    view_->setZoomFactor(zoomPercent_ / 100.0);
  }
  emit DocumentComplete(LocationQ());
  emit TitleChanged(TitleQ());
  if (awaitingLoad_) {
    awaitingLoad_ = false;
    RunPending();
  }
}

void WebView::SetPlaceholderColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void WebView::PostCreation() {
  if (view_ || creationPosted_) return;
  creationPosted_ = true;
  QTimer::singleShot(0, this, &WebView::CreateEngineView);
}

void WebView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Made once this paint has reached the screen: the event loop runs the
  // call after the window's drawing is flushed.
  PostCreation();
}

void WebView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window shown minimised paints nothing until it is restored; there is
  // nothing to put on screen first, and what it is asked to show meanwhile
  // (a page handed over, which restores it) must not wait for that.
  if (window()->isMinimized()) PostCreation();
}

void WebView::Queue(Pending command) {
  switch (command.kind) {
    case Pending::Kind::Load: {
      // Loading the address shown again replaces its entry.
      const bool same = plannedIndex_ >= 0 &&
                        plannedHistory_[static_cast<std::size_t>(plannedIndex_)] == command.url;
      if (!same) {
        plannedHistory_.resize(static_cast<std::size_t>(plannedIndex_ + 1));
        plannedHistory_.push_back(command.url);
        ++plannedIndex_;
      }
      busy_ = true;
      break;
    }
    case Pending::Kind::Back:
      --plannedIndex_;
      busy_ = true;
      break;
    case Pending::Kind::Forward:
      ++plannedIndex_;
      busy_ = true;
      break;
    case Pending::Kind::Stop:
      busy_ = false;
      break;
    case Pending::Kind::Reload:
      break;
  }
  pending_.push_back(std::move(command));
  // In a window on screen, a view that is hidden (or in a minimised window)
  // paints nothing, so nothing can come first: the engine starts now.
  if (window()->isVisible() && (!isVisible() || window()->isMinimized())) PostCreation();
}

void WebView::RunPending() {
  if (!view_ || awaitingLoad_) return;
  while (!pending_.empty()) {
    const Pending command = pending_.front();
    pending_.pop_front();
    switch (command.kind) {
      case Pending::Kind::Load:
        view_->load(command.url);
        break;
      case Pending::Kind::Back:
        view_->back();
        break;
      case Pending::Kind::Forward:
        view_->forward();
        break;
      case Pending::Kind::Reload:
        view_->reload();
        break;
      case Pending::Kind::Stop:
        view_->stop();
        continue;
    }
    busy_ = true;
    awaitingLoad_ = true;
    return;
  }
  plannedHistory_.clear();
  plannedIndex_ = -1;
  emit EngineViewReady();
}

WebView::~WebView() = default;

QUrl WebView::TargetFor(const QString& address) {
  if (address.startsWith(kAboutPrefix)) {
    if (address == QLatin1String("about:blank")) return QUrl(address);
    const QString html = address.mid(kAboutPrefix.size());
    const QUrl url = AboutTextFile(html);
    if (url.isEmpty()) {
      return QUrl(kDataPrefix + QString::fromLatin1(QUrl::toPercentEncoding(html)));
    }
    reported_.insert(url, address);
    return url;
  }
  if (QDir::isAbsolutePath(address)) {
    const QString path = ExistingPath(address);
    const QUrl url = QUrl::fromLocalFile(path);
    reported_.insert(url, path);
    return url;
  }
  if (HasUrlScheme(address)) return QUrl(address, QUrl::StrictMode);
  return QUrl::fromUserInput(address, QDir::currentPath());
}

// An "about:" text is shown from a file of its own in a temporary folder, not
// from a data: address: the help pages are files too, so the engine keeps
// showing everything in one renderer process instead of starting a second
// one for the first page after an "about:" text (a fifth of a second at
// start-up, and its memory). The file is named after the text, so the same
// text takes the same file; the files go with the view.
QUrl WebView::AboutTextFile(const QString& html) {
  if (!aboutDir_) aboutDir_ = std::make_unique<QTemporaryDir>();
  if (!aboutDir_->isValid()) return {};
  const QByteArray bytes = html.toUtf8();
  const QString name =
      QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()) +
      QStringLiteral(".html");
  const QString path = aboutDir_->filePath(name);
  if (!QFileInfo::exists(path)) {
    QFile file(path);
    // The byte order mark makes the engine read the text as UTF-8.
    if (!file.open(QIODevice::WriteOnly) || file.write("\xEF\xBB\xBF") != 3 ||
        file.write(bytes) != bytes.size() || !file.flush()) {
      file.remove();
      return {};
    }
  }
  return QUrl::fromLocalFile(path);
}

QString WebView::ReportedAddress(const QUrl& url) const {
  if (url.isEmpty()) return {};
  if (url.scheme() == QLatin1String("data")) {
    const QString text = url.toString(QUrl::FullyEncoded);
    if (text.startsWith(kDataPrefix)) {
      return kAboutPrefix + QUrl::fromPercentEncoding(text.mid(kDataPrefix.size()).toLatin1());
    }
  }
  const auto found = reported_.constFind(url);
  if (found != reported_.constEnd()) return *found;
  if (url.isLocalFile()) return url.toLocalFile();
  return url.toString();
}

void WebView::Navigate(const std::string& address) {
  if (!EngineReady()) {
    Queue({Pending::Kind::Load, TargetFor(ToQ(address))});
    return;
  }
  busy_ = true;
  view_->load(TargetFor(ToQ(address)));
}

void WebView::Navigate2(const std::string& address) {
  Navigate(address);
}

bool WebView::GoBack() {
  if (!EngineReady()) {
    if (plannedIndex_ <= 0) return false;
    Queue({Pending::Kind::Back, {}});
    return true;
  }
  if (!view_->history()->canGoBack()) return false;
  view_->back();
  return true;
}

bool WebView::GoForward() {
  if (!EngineReady()) {
    if (plannedIndex_ + 1 >= static_cast<int>(plannedHistory_.size())) return false;
    Queue({Pending::Kind::Forward, {}});
    return true;
  }
  if (!view_->history()->canGoForward()) return false;
  view_->forward();
  return true;
}

void WebView::Stop() {
  if (!EngineReady()) {
    Queue({Pending::Kind::Stop, {}});
    return;
  }
  view_->stop();
  busy_ = false;
}

void WebView::Refresh() {
  if (!EngineReady()) {
    if (plannedIndex_ >= 0) Queue({Pending::Kind::Reload, {}});
    return;
  }
  view_->reload();
}

QString WebView::LocationQ() const {
  if (view_) return ReportedAddress(view_->url());
  if (plannedIndex_ < 0) return {};
  return ReportedAddress(plannedHistory_[static_cast<std::size_t>(plannedIndex_)]);
}

QString WebView::TitleQ() const {
  if (!view_) return LocationQ();
  const QString title = view_->title();
  const QUrl url = view_->url();
  // The engine names a page without a title after its address, or a local
  // file after the file's name.
  if (title.isEmpty() || title == url.toString() || title == url.toDisplayString() ||
      title == url.toString(QUrl::FullyEncoded) || (url.isLocalFile() && title == url.fileName())) {
    return LocationQ();
  }
  return title;
}

std::string WebView::LocationURL() const {
  return FromQ(LocationQ());
}

std::string WebView::LocationName() const {
  return FromQ(TitleQ());
}

bool WebView::Busy() const {
  return busy_;
}

void WebView::Move(double left, double top, double width, double height) {
  MoveInTwips(*this, left, top, width, height);
}

bool WebView::HasDocument() const {
  return view_ && !view_->url().isEmpty();
}

ExecResult WebView::ExecWB(int command, int option) {
  switch (command) {
    case kExecPrint:
      return Print(option);
    case kExecSelectAll: {
      if (!HasDocument()) return {false, "There is no document to select."};
      bool finished = false;
      RunScript(*view_->page(), QStringLiteral("document.execCommand('selectAll'); true;"),
                &finished);
      if (!finished) return {false, "The page did not answer."};
      return {};
    }
    case kExecCopy:
      return Copy();
    default:
      return {false, "The command is not supported."};
  }
}

ExecResult WebView::Copy() {
  if (!HasDocument()) return {false, "There is no document to copy from."};
  // The selection is read from the page and placed on the clipboard here, as
  // text and as HTML, so the copy is done when the call returns and does not
  // depend on where the keyboard focus is.
  bool finished = false;
  const QVariantList selection =
      RunScript(*view_->page(),
                QStringLiteral("(function() {"
                               "  var s = window.getSelection();"
                               "  if (!s || s.rangeCount === 0) return [];"
                               "  var text = String(s);"
                               "  if (!text) return [];"
                               "  var box = document.createElement('div');"
                               "  for (var i = 0; i < s.rangeCount; ++i)"
                               "    box.appendChild(s.getRangeAt(i).cloneContents());"
                               "  return [text, box.innerHTML];"
                               "})()"),
                &finished)
          .toList();
  if (!finished) return {false, "The page did not answer."};
  if (selection.size() != 2) return {};  // nothing selected: nothing to copy
  auto* mime = new QMimeData;
  mime->setText(selection.at(0).toString());
  mime->setHtml(selection.at(1).toString());
  QGuiApplication::clipboard()->setMimeData(mime);
  return {};
}

ExecResult WebView::Print(int option) {
  if (!HasDocument()) return {false, "There is no document to print."};
  if (printing_) return {false, "The page is still being printed."};
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(TitleQ());
  const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
  if (option == kExecOptDontPromptUser) {
    if (noPrinter) return {false, "No printer is available."};
  } else {
    if (RunningWithoutScreen()) return {false, "There is no display to show the print dialog on."};
    if (noPrinter) {
      // Without a printer the dialog offers a PDF file, named after the page.
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(DefaultPdfPath(TitleQ()));
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return {};  // the person chose not to print
  }
  return PrintOn(printer);
}

ExecResult WebView::PrintOn(QPrinter& printer) {
  if (!HasDocument()) return {false, "There is no document to print."};
  if (printing_) return {false, "The page is still being printed."};
  printing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{printing_};

  const bool toFile =
      printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  PrintProgress progress(this, toFile ? QStringLiteral("Writing the PDF file...")
                                      : QStringLiteral("Preparing the pages to print..."));
  const PdfResult result =
      PdfOfPage(*view_->page(), printer.pageLayout(), printer.pageRanges(), progress);
  if (result.status == PrintStatus::Cancelled) return {};
  if (result.status == PrintStatus::Failed) return {false, "The page could not be printed."};
  if (toFile) {
    if (!WriteFileAtomically(printer.outputFileName(), result.pdf)) {
      return {false, "The file " + FromQ(printer.outputFileName()) + " could not be written."};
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

void WebView::FindText(const QString& text, bool backward) {
  if (!view_) return;
  view_->page()->findText(text,
                          backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void WebView::SetZoomPercent(int percent) {
  zoomPercent_ = std::clamp(percent, kZoomMin, kZoomMax);
  if (view_) view_->setZoomFactor(zoomPercent_ / 100.0);
}

void WebView::AddBarBelowPage(QWidget* bar) {
  layout()->addWidget(bar);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded && watched == view_) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType()) child->installEventFilter(this);
  } else if (event->type() == QEvent::Wheel && wheelZoom_) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      wheelRest_ += wheel->angleDelta().y();
      const int notches = wheelRest_ / kWheelNotch;
      wheelRest_ -= notches * kWheelNotch;
      if (notches != 0) emit ZoomWheel(notches);
      return true;  // never the engine's own zoom
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool WebView::PrintToPdf(const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(TitleQ());
  return PrintOn(printer).ok;
}

}  // namespace zant::qt
