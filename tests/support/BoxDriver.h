#pragma once
// Real message boxes in GUI tests. BoxDriver answers each box that comes up
// as a person in a hurry would: Escape first, then the close box, then, if
// the box is still up, the button given. RealBoxesWhenAsked makes a scripted
// host show the Qt host's own boxes.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/QtHost.h"

namespace zant::test {

class BoxDriver {
 public:
  // What a box showed and what it did with Escape and the close box.
  struct Box {
    std::string text;
    bool closeButtonHint = true;  // the window asks for a close box
    bool upAfterEscape = false;
    bool upAfterClose = false;
  };

  explicit BoxDriver(QMessageBox::StandardButton answer) : answer_(answer) {
    QObject::connect(&look_, &QTimer::timeout, [this] { Drive(); });
    look_.start(0);
  }

  std::vector<Box> boxes;

 private:
  void Drive() {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box.isNull() || !box->isVisible() || box == last_) return;
    last_ = box;
    Box seen;
    seen.text = box->text().toStdString();
    seen.closeButtonHint = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    QTest::keyClick(box.data(), Qt::Key_Escape);
    seen.upAfterEscape = box && box->isVisible();
    if (seen.upAfterEscape) {
      box->close();
      seen.upAfterClose = box && box->isVisible();
    }
    boxes.push_back(seen);
    if (box && box->isVisible()) {
      if (QAbstractButton* button = box->button(answer_)) button->click();
    }
  }

  QMessageBox::StandardButton answer_;
  QTimer look_;
  QPointer<QMessageBox> last_;  // null again once that box is gone
};

// A scripted host whose message boxes, once realBoxes is set, are the ones
// the Qt host shows on a screen (answer them with a BoxDriver). Every box is
// recorded either way.
template <typename Scripted>
class RealBoxesWhenAsked : public Scripted {
 public:
  bool realBoxes = false;

  MsgAnswer MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) override {
    const MsgAnswer scripted = Scripted::MessageBox(text, buttons, icon, title);
    if (!realBoxes) return scripted;
    return qt::QtHost(false).MessageBox(text, buttons, icon, title);
  }
};

}  // namespace zant::test
