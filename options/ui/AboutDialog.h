#pragma once
// "About" (frmAbout): the program's title, version and the maker's notices.
// The main window's mnuAbout calls Open(); OK (Enter or Esc) closes it and
// hands the focus back to the main window.

#include <QDialog>
#include <QFont>
#include <QPointer>

#include "platform/ProgramInfo.h"
#include "platform/qt/WindowPlacement.h"
#include "viewer/MainWindowPort.h"

class QLabel;
class QPushButton;

namespace zant {

// The web-site invitation as rich text for a label `width` pixels wide in
// `font`: one line where it fits, else the address alone on a second line,
// which never breaks (not at its hyphen either). The text holds nothing but
// the invitation's own characters.
QString WebInvitationRichText(const QFont& font, int width);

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
