#pragma once
// The engine's page view behind a WebView: Qt WebEngine's view showing a
// help page (links that lead outside go to the opener, see PageLinks.h),
// with find in page, zoom, scripts and printing.

#include <QWebEngineView>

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
  HelpPage* page_;
  EngineViewEvents events_;
};

}  // namespace zant::qt
