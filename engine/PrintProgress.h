#pragma once
// Progress of print work that may take a while (the web engine laying out a
// long page, sheets rendered for a printer): a window-modal dialog that
// appears once the work has run for a moment, shows a busy bar or "page i of
// n", and offers Cancel. The owner window keeps repainting meanwhile, and
// Wait runs the events while the work goes on.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QEventLoop;
class QWidget;

namespace zant::qt {

class PrintProgress : public QObject {
  Q_OBJECT

 public:
  // The dialog belongs to `owner`'s window (none: no dialog is shown).
  PrintProgress(QWidget* owner, QString label);
  ~PrintProgress() override;
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  void SetLabel(const QString& label);
  const QString& Label() const { return label_; }
  // Shows "done of total" on the bar (total 0: a busy bar).
  void SetPages(int done, int total);

  // Runs events until Finish is called or, with `untilCancel`, Cancel is
  // pressed; returns at once when that already happened.
  void Wait(bool untilCancel = true);
  // The work is over: a waiting Wait returns.
  void Finish();
  // Further work follows under a new label: Wait waits again.
  void Restart(const QString& label);

  // Cancel was pressed (or Cancel called).
  bool Cancelled() const { return cancelled_; }
  void Cancel();

  // The dialog, once it was created (for tests).
  QProgressDialog* Dialog() const { return dialog_; }

 signals:
  void CancelRequested();

 private:
  void Show();

  QPointer<QWidget> owner_;
  QString label_;
  QPointer<QProgressDialog> dialog_;
  QEventLoop* loop_ = nullptr;
  bool finished_ = false;
  bool cancelled_ = false;
  bool waitForCancel_ = true;
  int done_ = 0;
  int total_ = 0;
};

}  // namespace zant::qt
