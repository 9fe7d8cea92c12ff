#pragma once
// "Jump to Web" (frmWeb): shows a typed internet address in the main viewer.
// The main window's mnuURL calls Open(); the dialog reaches the main window
// only through its WindowPort (enable, focus, ViewerNavigate, ViewerBusy).

#include <QDialog>
#include <QPointer>

#include "app/WindowPort.h"
#include "platform/qt/WindowPlacement.h"

class QLineEdit;
class QPushButton;

namespace zant {

class WebDialog : public QDialog {
  Q_OBJECT

 public:
  WebDialog(WindowPort& mainWindow, QWidget* owner = nullptr);

  // mnuURL: disables the main window and shows the dialog, empty, without
  // blocking.
  void Open();

  // "OK": the viewer goes to the text exactly as typed; the dialog waits
  // while the viewer is busy (events go on), then closes and hands the focus
  // back to the main window.
  void Ok();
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

  WindowPort& mainWindow_;
  QPointer<QWidget> owner_;
  qt::OwnerModal modal_;
  bool navigating_ = false;
  QLineEdit* txtWeb_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace zant
