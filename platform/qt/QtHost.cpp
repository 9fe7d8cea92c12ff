#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/ProgramInfo.h"
#include "platform/qt/Display.h"
#include "platform/qt/QtText.h"

namespace zant::qt {

namespace {
// Length of one Delay count in milliseconds: Delay(3) waits 6000 ms.
constexpr int kDelayUnitMs = 2000;

// The window a box belongs to: the active one, unless it is disabled (a box
// parented to a disabled window could not be answered).
QWidget* BoxParent() {
  QWidget* active = QApplication::activeWindow();
  return active && active->isEnabled() ? active : nullptr;
}

// A message box that only its buttons answer when it has no Cancel button:
// Escape and the close box would otherwise answer a Yes/No question No.
class AnsweredBox : public QMessageBox {
 public:
  AnsweredBox(QWidget* parent, bool buttonsOnly) : QMessageBox(parent), buttonsOnly_(buttonsOnly) {
    if (buttonsOnly_) {
      setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (buttonsOnly_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (buttonsOnly_ && clickedButton() == nullptr) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool buttonsOnly_;
};
}  // namespace

void ReportOnStderr(const std::string& title, const std::string& text) {
  // Built whole and written in one call, then flushed, so the line is out even if the process ends
  // abruptly afterwards.
  const std::string line = title + ": " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

QtHost::QtHost() : withoutScreen_(RunningWithoutScreen()) {}

// OkCancel also gives Ok. These answers match the default buttons MessageBox sets, so both ways
// agree.
MsgAnswer QtHost::DefaultAnswer(MsgButtons buttons) {
  return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

MsgAnswer QtHost::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) {
  if (withoutScreen_) {
    ReportOnStderr(title, text);
    return DefaultAnswer(buttons);
  }
  // A Yes/No question has no Cancel: Escape and the close box leave it
  // waiting for Yes or No.
  AnsweredBox box(BoxParent(), buttons == MsgButtons::YesNo);
  box.setWindowTitle(ToQ(title));
  box.setText(ToQ(text));
  switch (icon) {
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  switch (buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MsgButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    default:
      return MsgAnswer::Ok;
  }
}

std::optional<std::string> QtHost::InputBox(const std::string& prompt, const std::string& title) {
  if (withoutScreen_) {
    ReportOnStderr(title, prompt);
    // An empty string means OK with nothing typed; a cancelled dialog gives nullopt instead, so
    // callers must tell the two apart.
    return std::string();
  }
  bool ok = false;
  const QString answer = QInputDialog::getText(BoxParent(), ToQ(title), ToQ(prompt),
                                               QLineEdit::Normal, QString(), &ok);
  if (!ok) return std::nullopt;
  return FromQ(answer);
}

// Handles the events pending now and returns without waiting for new ones. Handlers run inside
// this call, so the caller's state may have changed afterwards.
void QtHost::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

std::uint64_t QtHost::TickCount() {
  return SystemTickCount();
}

void QtHost::Delay(int count) {
  if (count <= 0) return;
  // Waits on a timer; window events go on being handled meanwhile.
  QEventLoop loop;
  // The timer is set before the loop starts, since only its quit ends the wait.
  QTimer::singleShot(count * kDelayUnitMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtHost::EndProgram(int exitCode) {
  // _Exit runs no destructors or exit handlers and need not flush buffers, so the C++ streams and
  // then all open C output streams are flushed first.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // At once: the web engine's helper processes end with this one, and no
  // window runs its closing steps.
  std::_Exit(exitCode);
}

}  // namespace zant::qt
