#pragma once
// The seam between the program and its web engine. Everything that uses Qt
// WebEngine (and Qt Quick beneath it, the printing of pages and the PDF of a
// book) lives in a module of its own, zanthelp-engine.so beside the program,
// which the program loads at run time (EngineLoader.h): a start shows its
// window while the engine's libraries are still being loaded, and a run that
// never shows a page (the "-rebuild" run) never loads them at all.
//
// The module exports one C function, kEngineEntryName, of type EngineEntry;
// it hands out the module's EngineModule. Both sides are built together from
// the same sources: the entry refuses a program of another interface
// version.

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <string>
#include <utility>

#include "platform/PageCommand.h"

class QByteArray;
class QPoint;
class QPrinter;
class QWidget;

namespace zant::qt {

// The outcome of a command of the view.
struct ExecResult {
  bool ok = true;
  std::string description;  // why it failed; empty on success
};

// A chapter of a book printed to PDF: its title, the named destination the
// engine made for its start, and its level in the bookmarks (0 at the top;
// a chapter goes under the nearest one before it of a lower level).
struct PdfChapter {
  QString title;
  QString anchor;
  int level = 0;
};

struct BookOutcome {
  bool ok = true;  // also when the person cancelled
  bool cancelled = false;
  std::string description;  // why it failed
  QByteArray pdf;           // the finished book, as the engine made it
};

// A book the person cancelled.
inline BookOutcome BookCancelled() {
  BookOutcome outcome;
  outcome.cancelled = true;
  return outcome;
}

// A book that failed for the reason described.
inline BookOutcome BookFailed(std::string description) {
  BookOutcome outcome;
  outcome.ok = false;
  outcome.description = std::move(description);
  return outcome;
}

// What an engine view tells the WebView around it.
struct EngineViewEvents {
  std::function<void()> loadStarted;
  std::function<void()> loadFinished;
  std::function<void()> titleChanged;
  // A find in page ended: the current match (from 1) of how many.
  std::function<void(int activeMatch, int matchCount)> findFinished;
  // A right click at this point of the view's widget.
  std::function<void(const QPoint& at)> menuRequested;
};

// The engine's page view. Its widget belongs to the parent it was made for
// and takes the view with it when it goes.
class EngineView {
 public:
  virtual QWidget* Widget() = 0;

  virtual void Load(const QUrl& url) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Stop() = 0;
  virtual void Reload() = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual QUrl Url() const = 0;
  virtual QString Title() const = 0;

  virtual double ZoomFactor() const = 0;
  virtual void SetZoomFactor(double factor) = 0;
  // Find in page, as WebView::FindText has it; only the outcome of the last
  // search given goes to findFinished.
  virtual void FindText(const QString& text, bool backward) = 0;
  // What opens the links of help pages that lead outside.
  virtual void SetOpener(std::function<void(const QUrl&)> opener) = 0;

  // Runs a script where the page's own scripts cannot interfere, waiting
  // (events go on) for its value; false when the page did not answer.
  virtual bool RunScript(const QString& code, QVariant* value) = 0;
  // The selected text and the link under the pointer at the last right
  // click.
  virtual QString MenuSelectedText() const = 0;
  virtual QUrl MenuLink() const = 0;

  // Prints the page shown: on the default printer (DontPromptUser)
  // or through the print dialog, whose PDF file is named after `title` where
  // no printer exists; `withoutScreen`: no dialog can be shown.
  virtual ExecResult Print(PageCommandOption option, const QString& title, bool withoutScreen) = 0;
  // Prints the page shown on a printer set up as the print dialog leaves it.
  virtual ExecResult PrintOn(QPrinter& printer) = 0;
  // Prints the page shown into a PDF file named `title` inside.
  virtual ExecResult PrintToPdf(const QString& path, const QString& title) = 0;

 protected:
  ~EngineView() = default;
};

// The module's services.
class EngineModule {
 public:
  // A new page view, a child of `parent` (also the owner of its dialogs).
  virtual EngineView* MakeView(QWidget* parent, EngineViewEvents events) = 0;

  // Lays `html` down in `folder` (a hidden temporary file, removed again;
  // the system's temporary folder when `folder` cannot take it), prints it
  // and gives the finished PDF, with sheet numbers, the chapters' sheets on
  // the contents and a bookmark per chapter, in the outcome's `pdf`. `title`
  // names the document; `owner` owns the progress dialog.
  virtual BookOutcome MakeBookPdf(const QByteArray& html, const QString& folder,
                                  const QList<PdfChapter>& chapters, const QString& title,
                                  QWidget* owner) = 0;

 protected:
  ~EngineModule() = default;
};

// Changes with every change of the classes above.
inline constexpr int kEngineInterfaceVersion = 3;
inline constexpr const char* kEngineModuleFile = "zanthelp-engine.so";
inline constexpr const char* kEngineEntryName = "zant_engine_module";
// Called once, on the thread of the application object, before the first
// view. `software`: Qt Quick draws in software (set up before any of its
// windows exists). Null when the module was built for another interface
// version.
using EngineEntry = EngineModule* (*)(int interfaceVersion, bool software);

}  // namespace zant::qt
