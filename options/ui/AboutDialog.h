#pragma once
// "About" (frmAbout): the program's title, version and the maker's notices.
// The main window's mnuAbout calls Open(); OK (Enter or Esc) closes it and
// hands the focus back to the main window.

#include <QDialog>
#include <QPointer>

#include "platform/ProgramInfo.h"
#include "platform/qt/WindowPlacement.h"
#include "viewer/MainWindowPort.h"

class QLabel;
class QPushButton;

namespace zant {

// The web-site invitation as rich text for its label: the address never
// breaks at its hyphen (it moves to the next line whole).
QString WebInvitationRichText();

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(const ProgramInfo& program, MainWindowPort& mainWindow, QWidget* owner = nullptr);

  // mnuAbout: disables the main window and shows the dialog without blocking.
  void Open();
  // "OK".
  void Ok();

 signals:
  void Closed();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> owner_;
  qt::OwnerModal modal_;
};

}  // namespace zant
