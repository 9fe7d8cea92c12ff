#include "platform/qt/PageZoom.h"

#include <QEvent>
#include <QWidget>

#include "platform/ZoomSteps.h"
#include "platform/qt/WebView.h"

namespace zant::qt {

PageZoom::PageZoom(QWidget& window, WebView& view, Preferences& prefs)
    : QObject(&window), view_(view), prefs_(prefs), kept_(SavedZoomPercent(prefs)) {
  view_.SetZoomPercent(kept_);
  view_.SetWheelZoom(true);
  connect(&view_, &WebView::ZoomWheel, this,
          [this](int notches) { SetPercent(ZoomBySteps(Percent(), notches)); });
  window.installEventFilter(this);
}

QList<QKeySequence> PageZoom::ZoomInKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QList<QKeySequence> PageZoom::ZoomOutKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
}

QList<QKeySequence> PageZoom::ActualSizeKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_0)};
}

int PageZoom::Percent() const {
  return view_.ZoomPercent();
}

void PageZoom::ZoomIn() {
  SetPercent(ZoomBySteps(Percent(), 1));
}

void PageZoom::ZoomOut() {
  SetPercent(ZoomBySteps(Percent(), -1));
}

void PageZoom::ActualSize() {
  SetPercent(kZoomDefaultPercent);
}

void PageZoom::SetPercent(int percent) {
  view_.SetZoomPercent(percent);
  if (SavedZoomPercent(prefs_) != percent) {
    // Kept for the other windows and the next runs. A file that cannot be
    // written leaves the level to this run (and says so on standard error).
    if (SetPreferenceInt(prefs_, kZoomPreference, percent)) KeepPreferences(prefs_);
  }
  kept_ = SavedZoomPercent(prefs_);
}

bool PageZoom::eventFilter(QObject* watched, QEvent* event) {
  // Another window changed the kept level meanwhile: this one follows.
  if (event->type() == QEvent::WindowActivate && SavedZoomPercent(prefs_) != kept_) {
    kept_ = SavedZoomPercent(prefs_);
    view_.SetZoomPercent(kept_);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zant::qt
