/*
 * Asks for a web address and sends the main viewer to it. Open disables the main window through
 * modal_; Ok navigates and then runs a nested event loop until the viewer is idle, the dialog is
 * closed or the limit expires. OK, Cancel, Escape and the close box all end in Finish, which gives
 * the main window back. Because events run during the wait, any of these handlers, and even the
 * dialog's destruction, can happen inside Ok.
 */
#include "options/ui/WebDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "options/DialogTexts.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace zant {

namespace {

// While waiting for the viewer the event loop wakes at least this often to
// look at its busy state again.
constexpr int kBusyRecheckMs = 100;

QLabel* MakeBoldLabel(QWidget* parent, const QString& text, double left, double top, double width,
                      double height) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setWordWrap(true);
  qt::MoveInTwips(*label, left, top, width, height);
  return label;
}

}  // namespace

WebDialog::WebDialog(MainWindowPort& mainWindow, ViewerPort& viewer, QWidget* owner)
    : QDialog(nullptr, qt::FixedDialogFlags(true)),
      viewer_(viewer),
      owner_(owner),
      modal_([&mainWindow](bool enabled) { mainWindow.SetMainWindowEnabled(enabled); },
             [&mainWindow] { mainWindow.FocusMainWindow(); }) {
  setObjectName(QStringLiteral("frmWeb"));
  setWindowTitle(QStringLiteral("Jump to Web"));
  qt::UseDialogFont(*this);
  setFixedSize(qt::TwipsToPixelsX(5475), qt::TwipsToPixelsY(2100));

  MakeBoldLabel(this, qt::ToQ(WebInvitationText()), 120, 120, 5175, 255)
      ->setObjectName(QStringLiteral("lblVisit"));
  MakeBoldLabel(this, QStringLiteral("http://"), 120, 480, 735, 255);
  txtWeb_ = new QLineEdit(this);
  txtWeb_->setObjectName(QStringLiteral("txtWeb"));
  txtWeb_->setAccessibleName(QStringLiteral("Web address"));
  qt::MoveInTwips(*txtWeb_, 840, 450, 4335, 315);
  QLabel* warning = MakeBoldLabel(this,
                                  QStringLiteral("A connection to the internet is required. The "
                                                 "ZANT Help System does not check your "
                                                 "connection status. "),
                                  120, 840, 5175, 495);
  warning->setObjectName(QStringLiteral("lblConnection"));
  warning->setStyleSheet(QStringLiteral("QLabel { color: #FF0000; }"));

  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setAutoDefault(false);
  cmdOK_->setEnabled(false);
  qt::MoveInTwips(*cmdOK_, 1320, 1440, 1215, 375);
  cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setAutoDefault(false);
  qt::MoveInTwips(*cmdCancel_, 2880, 1440, 1215, 375);

  connect(txtWeb_, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdOK_->setEnabled(!text.isEmpty()); });
  // Neither button is an auto-default one, so Enter needs its own connection; it obeys the same
  // enabled state as a click on OK.
  connect(txtWeb_, &QLineEdit::returnPressed, this, [this] {
    if (cmdOK_->isEnabled()) Ok();
  });
  connect(cmdOK_, &QPushButton::clicked, this, &WebDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &WebDialog::Cancel);
}

void WebDialog::Open() {
  txtWeb_->clear();
  // clear() emits no textChanged when the box is already empty, so the button's state is set
  // directly.
  cmdOK_->setEnabled(false);
  modal_.Open();
  qt::TieToOwner(*this, owner_);
  qt::CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
  txtWeb_->setFocus();
}

void WebDialog::Ok() {
  // The wait below delivers events, so a second click or Enter can re-enter here; navigating_
  // makes it do nothing.
  if (navigating_ || txtWeb_->text().isEmpty()) return;
  navigating_ = true;
  viewer_.ViewerNavigate(qt::FromQ(txtWeb_->text()));
  const QPointer<WebDialog> self(this);
  WaitWhileViewerBusy();
  if (!self) return;  // the dialog went with its owner while it waited
  navigating_ = false;
  Finish();
}

void WebDialog::WaitWhileViewerBusy() {
  if (!viewer_.ViewerBusy()) return;
  const QPointer<WebDialog> self(this);
  // The limit is read once, so changing it during a wait has no effect on that wait. A limit of -1
  // never expires.
  const QDeadlineTimer deadline(waitLimitMs_);
  // Without this timer, WaitForMoreEvents could sleep through the deadline or the end of loading
  // when no other event arrives.
  QTimer wake;
  wake.start(kBusyRecheckMs);
  // self is tested first because modal_ and viewer_ are members and must not be touched once an
  // event has deleted the dialog.
  while (self && modal_.IsOpen() && viewer_.ViewerBusy() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void WebDialog::Cancel() {
  Finish();
}

void WebDialog::Finish() {
  hide();
  // Finish can run twice for one opening: Cancel during the wait runs it, then Ok runs it again
  // afterwards. Closed is emitted only when modal_.Close() returns true.
  if (modal_.Close()) emit Closed();
}

void WebDialog::reject() {
  Cancel();
}

void WebDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  Finish();
}

}  // namespace zant
