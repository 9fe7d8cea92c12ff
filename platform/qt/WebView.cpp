#include "platform/qt/WebView.h"

#include <QChildEvent>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

#include "platform/ZoomSteps.h"
#include "platform/qt/Display.h"
#include "platform/qt/EngineLoader.h"
#include "platform/qt/EngineSetup.h"
#include "platform/qt/PageMenu.h"
#include "platform/qt/PendingEngineView.h"
#include "platform/qt/QtText.h"

namespace zant::qt {

namespace {

const QString kAboutPrefix = QStringLiteral("about:");
const QString kDataPrefix = QStringLiteral("data:text/html;charset=UTF-8,");

// The wheel's turn of one notch.
constexpr int kWheelNotch = 120;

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

}  // namespace

WebView::WebView(QWidget* parent, EngineStart start) : QWidget(parent) {
  PendingViewEvents waiting;
  waiting.recorded = [this] {
    // In a window on screen, a view that is hidden (or in a minimised
    // window) paints nothing, so nothing can come first: the engine starts
    // now.
    if (window()->isVisible() && (!isVisible() || window()->isMinimized())) PostCreation();
  };
  waiting.loadStarted = [this] { busy_ = true; };
  waiting.printTitle = [this] { return TitleQ(); };
  pending_ = std::make_unique<PendingEngineView>(std::move(waiting));
  view_ = pending_.get();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setAutoFillBackground(true);
  if (start == EngineStart::Now || !DrawsInSoftware()) CreateEngineView();
}

void WebView::CreateEngineView() {
  if (!pending_ || pending_->Engine() || engineFailed_) return;
  EngineModule* module = Engine();
  if (!module) {
    // The placeholder stays; the commands waiting for the view are dropped.
    engineFailed_ = true;
    pending_->Drop();
    busy_ = false;
    return;
  }
  EngineViewEvents events;
  events.loadStarted = [this] { busy_ = true; };
  events.loadFinished = [this] { PageLoaded(); };
  events.titleChanged = [this] { emit TitleChanged(TitleQ()); };
  events.findFinished = [this](int active, int count) { emit FindFinished(active, count); };
  events.menuRequested = [this](const QPoint& at) { ShowPageMenu(at); };
  EngineView* engine = module->MakeView(this, std::move(events));
  // The page takes all the height a bar below it leaves.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, engine->Widget(), 1);
  setFocusProxy(engine->Widget());
  WatchEngineWidget(engine->Widget());
  // The link opener and the zoom given meanwhile go with the queue.
  if (pending_->Start(*engine)) TakeEngineView();
}

void WebView::TakeEngineView() {
  view_ = pending_->Engine();
  pending_.reset();
  emit EngineViewReady();
}

void WebView::WatchEngineWidget(QWidget* widget) {
  // The wheel reaches the engine's own widget inside the view; it is watched
  // for Ctrl held (see eventFilter), whenever the engine makes it.
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

void WebView::SetLinkOpener(std::function<void(const QUrl&)> opener) {
  view_->SetOpener(std::move(opener));
}

void WebView::ShowPageMenu(const QPoint& at) {
  PageMenuState menuState;
  menuState.canGoBack = view_->CanGoBack();
  menuState.canGoForward = view_->CanGoForward();
  menuState.hasSelection = !view_->MenuSelectedText().isEmpty();
  menuState.link = view_->MenuLink();
  PageMenuCommands commands;
  commands.back = [this] { GoBack(); };
  commands.forward = [this] { GoForward(); };
  commands.reload = [this] { Refresh(); };
  commands.copy = [this] { Copy(); };
  commands.selectAll = [this] {
    ExecWB(PageCommand::SelectAll, PageCommandOption::DontPromptUser);
  };
  MakePageMenu(menuState, commands, this)->popup(view_->Widget()->mapToGlobal(at));
}

void WebView::PageLoaded() {
  busy_ = false;
  // The engine keeps the zoom from page to page; should it ever fall back
  // (a new renderer process, another site), the next page gets it again.
  if (qRound(view_->ZoomFactor() * 100) != zoomPercent_) view_->SetZoomFactor(zoomPercent_ / 100.0);
  emit DocumentComplete(LocationQ());
  emit TitleChanged(TitleQ());
  // A load of the queue: the next commands follow.
  if (pending_ && pending_->LoadFinished()) TakeEngineView();
}

void WebView::SetPlaceholderColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void WebView::PostCreation() {
  if (!pending_ || pending_->Engine() || engineFailed_ || creationPosted_) return;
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

WebView::~WebView() {
  // The engine's view goes first, while everything it reports to is still
  // there.
  delete view_->Widget();
}

QUrl WebView::TargetFor(const QString& address) {
  if (address.startsWith(kAboutPrefix)) {
    if (address == QLatin1String("about:blank")) return QUrl(address);
    const QString html = address.mid(kAboutPrefix.size());
    QUrl url = AboutTextFile(html);
    if (url.isEmpty()) {
      return QUrl(kDataPrefix + QString::fromLatin1(QUrl::toPercentEncoding(html)));
    }
    reported_.insert(url, address);
    return url;
  }
  if (QDir::isAbsolutePath(address)) {
    const QString path = ExistingPath(address);
    QUrl url = QUrl::fromLocalFile(path);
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
  busy_ = true;
  view_->Load(TargetFor(ToQ(address)));
}

void WebView::Navigate2(const std::string& address) {
  Navigate(address);
}

bool WebView::GoBack() {
  if (!view_->CanGoBack()) return false;
  view_->Back();
  return true;
}

bool WebView::GoForward() {
  if (!view_->CanGoForward()) return false;
  view_->Forward();
  return true;
}

void WebView::Stop() {
  view_->Stop();
  busy_ = false;
}

void WebView::Refresh() {
  view_->Reload();
}

QString WebView::LocationQ() const {
  return ReportedAddress(view_->Url());
}

QString WebView::TitleQ() const {
  QString title = view_->Title();
  const QUrl url = view_->Url();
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
  // Nothing loads without the engine.
  return busy_ && !engineFailed_;
}

bool WebView::HasDocument() const {
  return !view_->Url().isEmpty();
}

bool WebView::ShowsDocument() const {
  return view_->Widget() != nullptr && HasDocument();
}

ExecResult WebView::ExecWB(PageCommand command, PageCommandOption option) {
  switch (command) {
    case PageCommand::Print:
      return Print(option);
    case PageCommand::SelectAll: {
      if (!ShowsDocument()) return {false, "There is no document to select."};
      if (!view_->RunScript(QStringLiteral("document.execCommand('selectAll'); true;"), nullptr)) {
        return {false, "The page did not answer."};
      }
      return {};
    }
    case PageCommand::Copy:
      return Copy();
    default:
      return {false, "The command is not supported."};
  }
}

ExecResult WebView::Copy() {
  if (!ShowsDocument()) return {false, "There is no document to copy from."};
  // The selection is read from the page and placed on the clipboard here, as
  // text and as HTML, so the copy is done when the call returns and does not
  // depend on where the keyboard focus is.
  QVariant value;
  const bool finished =
      view_->RunScript(QStringLiteral("(function() {"
                                      "  var s = window.getSelection();"
                                      "  if (!s || s.rangeCount === 0) return [];"
                                      "  var text = String(s);"
                                      "  if (!text) return [];"
                                      "  var box = document.createElement('div');"
                                      "  for (var i = 0; i < s.rangeCount; ++i)"
                                      "    box.appendChild(s.getRangeAt(i).cloneContents());"
                                      "  return [text, box.innerHTML];"
                                      "})()"),
                       &value);
  if (!finished) return {false, "The page did not answer."};
  const QVariantList selection = value.toList();
  if (selection.size() != 2) return {};  // nothing selected: nothing to copy
  auto* mime = new QMimeData;
  mime->setText(selection.at(0).toString());
  mime->setHtml(selection.at(1).toString());
  QGuiApplication::clipboard()->setMimeData(mime);
  return {};
}

// While a page is being printed (the progress runs events meanwhile), a
// second print waits its turn: the person is told.
struct WebView::PrintGuard {
  bool& flag;
  explicit PrintGuard(bool& printing) : flag(printing) { flag = true; }
  ~PrintGuard() { flag = false; }
};

ExecResult WebView::Print(PageCommandOption option) {
  if (!HasDocument()) return {false, "There is no document to print."};
  if (printing_) return {false, "The page is still being printed."};
  const PrintGuard guard(printing_);
  return view_->Print(option, TitleQ(), RunningWithoutScreen());
}

ExecResult WebView::PrintOn(QPrinter& printer) {
  if (!ShowsDocument()) return {false, "There is no document to print."};
  if (printing_) return {false, "The page is still being printed."};
  const PrintGuard guard(printing_);
  return view_->PrintOn(printer);
}

void WebView::FindText(const QString& text, bool backward) {
  view_->FindText(text, backward);
}

void WebView::SetZoomPercent(int percent) {
  zoomPercent_ = std::clamp(percent, kZoomMinPercent, kZoomMaxPercent);
  view_->SetZoomFactor(zoomPercent_ / 100.0);
}

void WebView::AddBarBelowPage(QWidget* bar) {
  // At the bottom edge also while the engine's page is not there yet.
  static_cast<QVBoxLayout*>(layout())->addWidget(bar, 0, Qt::AlignBottom);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded && watched == view_->Widget()) {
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
  if (!ShowsDocument() || printing_) return false;
  const PrintGuard guard(printing_);
  return view_->PrintToPdf(path, TitleQ()).ok;
}

}  // namespace zant::qt
