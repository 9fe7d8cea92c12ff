#pragma once
// "Jump to Web" (frmWeb): shows a typed internet address in the main viewer.
// The main window's mnuURL calls Open(); the dialog reaches the main window
// only through its port (enable, focus) and its viewer's port
// (ViewerNavigate, ViewerBusy).

#include <QDialog>
#include <QPointer>

#include "platform/qt/WindowPlacement.h"
#include "viewer/MainWindowPort.h"
#include "viewer/ViewerPort.h"

class QLineEdit;
class QPushButton;

namespace zant {

// How long "OK" waits at most for the viewer to finish loading.
inline constexpr int kViewerWaitLimitMs = 30000;

class WebDialog : public QDialog {
  Q_OBJECT

 public:
  WebDialog(MainWindowPort& mainWindow, ViewerPort& viewer, QWidget* owner = nullptr);

  // mnuURL: disables the main window and shows the dialog, empty, without
  // blocking.
  void Open();

  // "OK": the viewer goes to the text exactly as typed; the dialog waits
  // while the viewer is busy (events go on), then closes and hands the focus
  // back to the main window. The wait also ends when the dialog is closed
  // meanwhile (Cancel, the close box, Escape) and after the wait limit, so a
  // page that never finishes loading keeps loading in the viewer, and the
  // main window is given back.
  void Ok();
  // The wait limit of OK, kViewerWaitLimitMs unless changed.
  void SetWaitLimitMs(int ms) { waitLimitMs_ = ms; }
  // "Cancel" and the close box.
  void Cancel();

 signals:
  // The dialog has closed (after OK or Cancel) and the main window is enabled.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void WaitWhileViewerBusy();
  void Finish();

  ViewerPort& viewer_;
  QPointer<QWidget> owner_;
  qt::OwnerModal modal_;
  bool navigating_ = false;
  int waitLimitMs_ = kViewerWaitLimitMs;
  QLineEdit* txtWeb_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace zant
