#include "platform/qt/StatusPanels.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "platform/qt/Twips.h"

namespace zant::qt {

std::vector<QLabel*> SetUpStatusBar(QStatusBar& bar, double heightTwips,
                                    std::span<const StatusPanelDesign> panels) {
  bar.setObjectName(QStringLiteral("sbcool"));
  bar.setFixedHeight(TwipsToPixelsY(heightTwips));
  std::vector<QLabel*> labels;
  for (const StatusPanelDesign& design : panels) {
    auto* panel = new QLabel(&bar);
    panel->setObjectName(QString::fromLatin1(design.name));
    panel->setToolTip(QString::fromUtf8(design.tooltip));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(1);
    if (design.width > 0 && design.atLeast) {
      panel->setMinimumWidth(TwipsToPixelsX(design.width));
    } else if (design.width > 0) {
      panel->setFixedWidth(TwipsToPixelsX(design.width));
    }
    // Room for a line of text before the panel has one: an empty label asks
    // for a little less height than one with text.
    panel->setText(QStringLiteral("Ag"));
    panel->setMinimumHeight(panel->sizeHint().height());
    panel->setText(QString::fromUtf8(design.text));
    bar.addWidget(panel, design.width > 0 ? 0 : 1);
    labels.push_back(panel);
  }
  bar.setFixedHeight(std::max(bar.height(), bar.sizeHint().height()));
  return labels;
}

}  // namespace zant::qt
