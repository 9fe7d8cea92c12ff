#pragma once
// The zoom of a window's page view: Ctrl+plus (or Ctrl+=), Ctrl+minus,
// Ctrl+0 and Ctrl with the wheel step through the zoom levels. The level is
// one for every page and every window: it is kept in the preferences, which
// are written whenever it changes, and a window takes it up again whenever
// it is activated (another window may have changed it meanwhile).

#include <QKeySequence>
#include <QList>
#include <QObject>

#include "platform/Preferences.h"

class QWidget;

namespace zant::qt {

class WebView;

class PageZoom : public QObject {
  Q_OBJECT

 public:
  // Shows the view at the kept level and takes the wheel over from the
  // engine's own zoom.
  PageZoom(QWidget& window, WebView& view, Preferences& prefs);

  void ZoomIn();
  void ZoomOut();
  // Back to 100 %.
  void ActualSize();
  int Percent() const;

  // The keys: Ctrl+plus and Ctrl+= (keyboards without a plus key of its
  // own), Ctrl+minus, Ctrl+0.
  static QList<QKeySequence> ZoomInKeys();
  static QList<QKeySequence> ZoomOutKeys();
  static QList<QKeySequence> ActualSizeKeys();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetPercent(int percent);

  WebView& view_;
  Preferences& prefs_;
  int kept_;  // the kept level as this window last saw it
};

}  // namespace zant::qt
