/*
 * Keeps the label, page counts and finished or cancelled flags apart from the dialog, so progress
 * reported before a timer creates the dialog shows up in it. Wait holds its caller in a local
 * event loop; Finish and Cancel, reached through events that loop runs, set their flag and quit
 * it.
 */
#include "engine/PrintProgress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "platform/Host.h"

namespace zant::qt {

namespace {

// Short work shows no dialog at all.
constexpr int kShowAfterMs = 400;

}  // namespace

PrintProgress::PrintProgress(QWidget* owner, QString label)
    : owner_(owner), label_(std::move(label)) {
  if (owner_) QTimer::singleShot(kShowAfterMs, this, &PrintProgress::Show);
}

PrintProgress::~PrintProgress() {
  delete dialog_;
}

void PrintProgress::Show() {
  // The timer can fire after Finish, or a second time when Restart set another, so a late or
  // repeated call does nothing.
  if (dialog_ || finished_ || !owner_) return;
  dialog_ = new QProgressDialog(label_, QStringLiteral("Cancel"), 0, total_, owner_->window());
  dialog_->setWindowTitle(QString::fromUtf8(kProgramTitle));
  dialog_->setWindowModality(Qt::WindowModal);
  // Reaching the maximum, as with page 5 of 5, would otherwise reset and hide the dialog while
  // work may still follow.
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumDuration(0);
  dialog_->setValue(done_);
  connect(dialog_, &QProgressDialog::canceled, this, &PrintProgress::Cancel);
  dialog_->show();
}

void PrintProgress::SetLabel(const QString& label) {
  label_ = label;
  if (dialog_) dialog_->setLabelText(label_);
}

void PrintProgress::SetPages(int done, int total) {
  done_ = done;
  total_ = total;
  if (dialog_) {
    dialog_->setMaximum(total_);
    dialog_->setValue(done_);
  }
}

void PrintProgress::Wait(bool untilCancel) {
  waitForCancel_ = untilCancel;
  if (finished_ || (untilCancel && cancelled_) || loop_) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

void PrintProgress::Finish() {
  finished_ = true;
  if (dialog_) dialog_->hide();
  if (loop_) loop_->quit();
}

void PrintProgress::Restart(const QString& label) {
  // cancelled_ stays set, so after a cancel Wait(true) still returns at once.
  finished_ = false;
  SetLabel(label);
  SetPages(0, 0);
  if (dialog_) {
    dialog_->show();
  } else if (owner_) {
    QTimer::singleShot(kShowAfterMs, this, &PrintProgress::Show);
  }
}

void PrintProgress::Cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  if (dialog_) dialog_->setLabelText(QStringLiteral("Cancelling..."));
  emit CancelRequested();
  if (loop_ && waitForCancel_) loop_->quit();
}

}  // namespace zant::qt
