/*
 * Lays out a fixed-size notice by hand, with a wrapped label on top and an OK button centred in
 * the space below it. Text and button state are set apart from showing, so they can change while
 * the notice is visible.
 */
#include "manual/ui/NoticeWindow.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace zant::ui {

NoticeWindow::NoticeWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmWarning"));
  setWindowTitle(QString::fromUtf8(kNoticeCaption));
  setFixedSize(qt::TwipsToPixelsX(kNoticeWidth), qt::TwipsToPixelsY(kNoticeHeight));

  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("lblWarning"));
  label_->setFont(qt::BoldSansFont(kNoticeFontPoints));
  // Keeps a message that contains "<" or "&" from being read as markup.
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int labelWidth = qt::TwipsToPixelsX(kNoticeLabelWidth);
  const int labelHeight = qt::TwipsToPixelsY(kNoticeLabelHeight);
  // The side margin also serves as the top margin. At 15 twips per pixel it is (364 - 334) / 2 =
  // 15.
  const int margin = (width() - labelWidth) / 2;
  label_->setGeometry(margin, margin, labelWidth, labelHeight);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  const QSize button = ok_->sizeHint();
  // Splits the height left under the label evenly above and below the button. With a height of
  // 181, a label of 95 and a button of 25, that is 15 + 95 + 46 / 2 = 133.
  const int buttonTop =
      margin + labelHeight + (height() - margin - labelHeight - button.height()) / 2;
  ok_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
  connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

void NoticeWindow::SetLabel(const std::string& text) {
  label_->setText(qt::ToQ(text));
}

void NoticeWindow::SetOkEnabled(bool enabled) {
  // With OK disabled, the title bar's close button can still dismiss the notice.
  ok_->setEnabled(enabled);
}

void NoticeWindow::ShowCentred() {
  if (!isVisible()) qt::CentreOnOwner(*this, parentWidget());
  show();
  raise();
}

}  // namespace zant::ui
