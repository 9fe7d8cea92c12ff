/*
 * Puts up a small fixed-size notice with a wait cursor, built once and shown by each call of
 * ShowOver.
 */
#include "search/ui/WaitWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/Icons.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowPlacement.h"

namespace zant::ui {

namespace {

constexpr double kWaitWidth = 3000;   // twips
constexpr double kWaitHeight = 1000;  // twips

}  // namespace

// The widget gets no Qt parent, so disabling the owner does not disable it and the owner does not
// delete it.
WaitWindow::WaitWindow(QWidget* owner)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), owner_(owner) {
  setObjectName(QStringLiteral("frmWait"));
  setWindowTitle(QString::fromLatin1(kWaitText));
  setWindowIcon(WindowIcon());
  setCursor(Qt::WaitCursor);
  setFixedSize(qt::TwipsToPixelsX(kWaitWidth), qt::TwipsToPixelsY(kWaitHeight));
  auto* label = new QLabel(QString::fromLatin1(kWaitText), this);
  label->setObjectName(QStringLiteral("lblWait"));
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  label->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
}

void WaitWindow::ShowOver() {
  qt::CentreOnOwner(*this, owner_);
  show();
  raise();
  // Paints now rather than through the event loop, which work on this thread may hold up.
  repaint();
}

}  // namespace zant::ui
