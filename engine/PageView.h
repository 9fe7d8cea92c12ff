#pragma once
// The engine's page view behind a WebView: Qt WebEngine's view showing a
// help page (links that lead outside go to the opener, see PageLinks.h),
// with find in page, zoom, scripts and printing.
//
// Find in page gives the engine one search at a time, in the order given:
// the engine ends a search still running when the next one comes and goes on
// past the match it had, so a box searched at every key would step onward
// at every key. While a search runs, the next ones wait; a new text waiting
// takes the place of a new text before it, as both are looked for from the
// same place. Only the outcome of the last search given is told.

#include <QWebEngineView>
#include <deque>

#include "platform/qt/EngineView.h"

namespace zant::qt {

class HelpPage;

class PageView : public QWebEngineView, public EngineView {
  Q_OBJECT

 public:
  PageView(QWidget* parent, EngineViewEvents events);

  QWidget* Widget() override { return this; }
  void Load(const QUrl& url) override { load(url); }
  void Back() override { back(); }
  void Forward() override { forward(); }
  void Stop() override { stop(); }
  void Reload() override { reload(); }
  bool CanGoBack() const override;
  bool CanGoForward() const override;
  QUrl Url() const override { return url(); }
  QString Title() const override { return title(); }
  double ZoomFactor() const override { return zoomFactor(); }
  void SetZoomFactor(double factor) override { setZoomFactor(factor); }
  void FindText(const QString& text, bool backward) override;
  void SetOpener(std::function<void(const QUrl&)> opener) override;
  bool RunScript(const QString& code, QVariant* value) override;
  QString MenuSelectedText() const override;
  QUrl MenuLink() const override;
  ExecResult Print(PageCommandOption option, const QString& title, bool withoutScreen) override;
  ExecResult PrintOn(QPrinter& printer) override;
  ExecResult PrintToPdf(const QString& path, const QString& title) override;

 private:
  struct FindRequest {
    QString text;
    bool backward = false;
    bool newText = false;  // other than the text of the search before
  };
  // Gives the engine the next waiting search, if none runs.
  void GiveFind();
  void Search(const FindRequest& request);
  // Forgets the searches waiting and running, and that the engine has a
  // current match.
  void ForgetFind();

  HelpPage* page_;
  EngineViewEvents events_;
  std::deque<FindRequest> findWaiting_;
  QString findText_;          // the text of the last search given
  bool findBusy_ = false;     // a search (or the script before it) runs
  bool findMatched_ = false;  // the engine has a current match
  int findSerial_ = 0;        // the last work given; older answers are dropped
};

}  // namespace zant::qt
