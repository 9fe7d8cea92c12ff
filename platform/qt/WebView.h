#pragma once
// The web browser view: a widget around the web engine offering the
// operations the help system drives and nothing more. The system hands it an
// address or an "about:" text and reads back the address and title shown.
//
// Addresses:
// - a full file path shows that file; LocationURL and DocumentComplete give
//   back the same path text (blanks at the end of a path that names no file
//   are dropped, as the file system drops them, and the path shown is
//   reported);
// - a text beginning with "about:" shows the rest of the text as HTML and is
//   reported as that same "about:" text;
// - anything else is taken as a URL (a file:// URL is reported as its local
//   path).
//
// A link the person follows in a help page to a web address or a mailto:
// address goes to the desktop's browser or mail program (see PageLinks.h);
// a right click offers Back, Forward, Reload, Copy, Copy Link Address and
// Select All.
//
// The engine's own view comes from the web engine module (EngineView.h).
// Where the module cannot be loaded the view stays an empty placeholder, its
// commands fail, and the failure handler of EngineLoader.h is told once.

#include <QHash>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/EngineView.h"

class QColor;
class QPrinter;
class QTemporaryDir;

namespace zant::qt {

class PendingEngineView;

class WebView : public QWidget {
  Q_OBJECT

 public:
  // When the engine's own view (and with the first one, the engine) is made.
  // AfterFirstPaint: once the widget has been painted, so the window around
  // it is on screen before the engine starts; until then the widget is a
  // plain placeholder (SetPlaceholderColor). Where the windows are
  // composited with OpenGL it is made at once all the same: the first
  // OpenGL-drawn child of a window on screen makes Qt create the window
  // again, which flickers.
  enum class EngineStart { Now, AfterFirstPaint };

  explicit WebView(QWidget* parent = nullptr, EngineStart start = EngineStart::Now);
  ~WebView() override;

  // Until the engine's view is ready, the commands that need it (Navigate,
  // Navigate2, GoBack, GoForward, Stop, Refresh, FindText and the print of
  // ExecWB) wait in a queue and are carried out in order once it is, each
  // navigation after the one before has finished loading, so each is done
  // once and the history comes out as if the view had been there all along
  // (PendingEngineView.h). GoBack and GoForward answer from the history the
  // queued commands lead to; LocationURL gives the address the last queued
  // navigation leads to.
  // True once the engine's view exists and no command waits.
  bool EngineReady() const { return pending_ == nullptr; }
  // Makes the engine's view now, if it is not there yet (loading the engine
  // module first when it is not loaded yet).
  void CreateEngineView();
  // The colour of the placeholder shown until the engine's view exists.
  void SetPlaceholderColor(const QColor& color);

  // Starts showing the address; returns at once, loading goes on while
  // events are processed.
  void Navigate(const std::string& address);
  void Navigate2(const std::string& address);
  // Moves in the view's history; false (and nothing happens) when there is
  // no page in that direction.
  bool GoBack();
  bool GoForward();
  void Stop();
  void Refresh();

  // Print: prints the page shown (DontPromptUser: on the default
  // printer without the dialog; otherwise the print dialog, which offers a
  // PDF file where no printer exists, named after the page in the Documents
  // folder, or the home folder when there is none). A PDF file is the
  // engine's own PDF output; a printer gets the sheets rendered at its
  // resolution. Long work shows progress with Cancel; a cancelled print
  // counts as done. A print given while the queue waits (see above) joins
  // it and counts as done. SelectAll: selects the whole page. Copy: puts
  // the selection on the clipboard and returns once the clipboard holds it.
  // Other commands fail.
  ExecResult ExecWB(PageCommand command, PageCommandOption option);

  // The address of the page shown ("" before the first navigation).
  std::string LocationURL() const;
  // The page's title as the page declares it; a page without a title gives
  // its address.
  std::string LocationName() const;
  // True while a navigation is still loading.
  bool Busy() const;

  // Prints the page shown into a PDF file through the same path the print
  // dialog's PDF choice takes, waiting (events go on) until it is written.
  [[nodiscard]] bool PrintToPdf(const QString& path);
  // Prints the page shown on a printer set up as the print dialog leaves it:
  // a PDF printer with a file name writes that file, any other printer
  // prints.
  ExecResult PrintOn(QPrinter& printer);

  QString LocationQ() const;
  QString TitleQ() const;

  // Find in page: highlights every match of the text (ignoring case) and
  // makes the next one (backward: the previous one) the current match,
  // going round at the ends; FindFinished tells the outcome of the last
  // search given. A text other than the one before is looked for from the
  // start of the current match; where there is none, from the reader's
  // place: the start of the selected text in view, else the first text at
  // the top of the view. An empty text ends the search and takes the
  // highlight away, leaving the current match selected.
  void FindText(const QString& text, bool backward);

  // The page zoom in percent; it holds for every page the view shows.
  void SetZoomPercent(int percent);
  int ZoomPercent() const { return zoomPercent_; }
  // With wheel zoom on, turning the wheel with Ctrl held gives ZoomWheel
  // instead of the engine's own zoom.
  void SetWheelZoom(bool on) { wheelZoom_ = on; }

  // Places a bar below the page, inside the view, at its bottom edge: the
  // bar takes the height it asks for, the page all the rest; hidden, it takes
  // no room.
  void AddBarBelowPage(QWidget* bar);

  // What opens the links of help pages that lead outside (web addresses in
  // the desktop's browser, mailto: in the mail program); the desktop's
  // handler by default.
  void SetLinkOpener(std::function<void(const QUrl&)> opener);

 signals:
  // The engine's view is there and every command queued before it has been
  // carried out.
  void EngineViewReady();
  // A page has finished loading; the address as LocationURL reports it.
  void DocumentComplete(const QString& address);
  // The title of the page shown changed (LocationName's text).
  void TitleChanged(const QString& title);
  // A search of FindText ended: the current match (from 1) of how many;
  // 0 of 0 when the text is not on the page.
  void FindFinished(int activeMatch, int matchCount);
  // The wheel turned with Ctrl held by this many notches (up: more than 0).
  void ZoomWheel(int notches);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct PrintGuard;
  void PageLoaded();
  // The queue has been carried out: the commands go to the engine's view.
  void TakeEngineView();
  // Makes the engine's view once the events queued now are handled.
  void PostCreation();

  QUrl TargetFor(const QString& address);
  QUrl AboutTextFile(const QString& html);
  QString ReportedAddress(const QUrl& url) const;
  // A page is shown, or will be once the queue has been carried out.
  bool HasDocument() const;
  // A page is shown now.
  bool ShowsDocument() const;
  ExecResult Print(PageCommandOption option);
  ExecResult Copy();

  // The right click's menu (Back, Forward, Reload, Copy, Copy Link Address,
  // Select All), shown at `at` in the engine view.
  void ShowPageMenu(const QPoint& at);
  // The engine's widget, watched for the wheel (and its children).
  void WatchEngineWidget(QWidget* widget);

  // The queue, until it has been carried out.
  std::unique_ptr<PendingEngineView> pending_;
  // Where the commands go: the queue, then the engine's view (a child
  // widget).
  EngineView* view_ = nullptr;
  bool engineFailed_ = false;  // the module could not be loaded
  bool creationPosted_ = false;
  bool busy_ = false;
  bool printing_ = false;
  int zoomPercent_ = 100;
  bool wheelZoom_ = false;
  int wheelRest_ = 0;                        // wheel turns short of a notch
  std::unique_ptr<QTemporaryDir> aboutDir_;  // the files of "about:" texts
  // The text each loaded URL was navigated by, to report it back.
  QHash<QUrl, QString> reported_;
};

}  // namespace zant::qt
