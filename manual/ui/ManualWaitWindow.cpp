/*
 * Builds the frameless progress window and shows it again on demand. Its Cancel button only raises
 * a flag in the shared ManualState, so pressing it neither hides the window nor ends the work by
 * itself. The state is held by reference and must outlive the window.
 */
#include "manual/ui/ManualWaitWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace zant::ui {

namespace {

constexpr double kSmallestPoints = 8;

// A label in the window's bold face, made smaller where the platform's face
// is too wide for the window.
QLabel* WaitLabel(const char* text, int width, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(qt::FittedFont(qt::BoldSansFont(kManualWaitFontPoints), label->text(), width,
                                kSmallestPoints, 1));
  return label;
}

}  // namespace

ManualWaitWindow::ManualWaitWindow(ManualState& manual, QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint), manual_(manual) {
  setObjectName(QStringLiteral("frmManualWait"));
  setWindowTitle(QString::fromUtf8(kManualWaitCaption));
  setFixedSize(qt::TwipsToPixelsX(kManualWaitWidth), qt::TwipsToPixelsY(kManualWaitHeight));
  // Shape1: the border drawn round the window.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kManualWaitBorder);

  // Leaves two border widths and 4 pixels of slack on each side: 4 * 3 + 8 = 20 pixels less than
  // the window. The layout's margins below take 2 * 3 = 6 pixels a side, so text fitted to this
  // width stays clear of them.
  const int textWidth = width() - 4 * kManualWaitBorder - 8;
  top_ = WaitLabel(kManualWaitTop, textWidth, this);
  middle_ = WaitLabel(kManualWaitMiddle, textWidth, this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cmdCancel"));
  cancel_->setToolTip(QString::fromUtf8(kManualWaitCancelTip));
  // The click arrives only when events are processed, so a long addition has to let events run for
  // the request to be seen. Nothing here resets the flag.
  connect(cancel_, &QPushButton::clicked, this, [this] { manual_.CancelRequested = true; });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2 * kManualWaitBorder, 2 * kManualWaitBorder, 2 * kManualWaitBorder,
                             2 * kManualWaitBorder);
  layout->setSpacing(2);
  layout->addWidget(top_);
  layout->addStretch();
  layout->addWidget(middle_);
  layout->addStretch();
  layout->addLayout(buttons);
}

void ManualWaitWindow::ShowCentred() {
  // Placed anew on each call, since the owner may have moved while this window was hidden.
  qt::CentreOnOwner(*this, parentWidget());
  show();
  raise();
}

}  // namespace zant::ui
