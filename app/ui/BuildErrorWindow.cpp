/*
 * Turns the build's error text into lines and presents them in a small fixed-size dialog or on
 * standard error. Both routes go through BuildErrorLines, so they break the text at the same
 * places. SetErrorText fills the dialog and ShowCentred returns without waiting for the user, so
 * the owner learns of the end through the Closed signal.
 */
#include "app/ui/BuildErrorWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "platform/qt/QtHost.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowPlacement.h"

namespace zant::ui {

std::string BuildErrorLines(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      // Skips the LF of a CR LF pair so that it gives one break, not two: "a\r\nb\rc" becomes
      // "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return lines;
}

void ReportBuildErrorsOnStderr(const std::string& text) {
  qt::ReportOnStderr(kBuildErrorCaption,
                     std::string(kBuildErrorLabel) + "\n" + BuildErrorLines(text));
}

BuildErrorWindow::BuildErrorWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      label_(new QLabel(QString::fromUtf8(kBuildErrorLabel), this)),
      txtError_(new QTextEdit(this)),
      cmdOK_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("frmErrors"));
  setWindowTitle(QString::fromUtf8(kBuildErrorCaption));
  setFixedSize(qt::TwipsToPixelsX(kBuildErrorWidth), qt::TwipsToPixelsY(kBuildErrorHeight));

  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  qt::MoveInTwips(*label_, 120, 60, 9495, 1020);

  txtError_->setObjectName(QStringLiteral("txtError"));
  txtError_->setAccessibleName(QStringLiteral("Files that could not be compiled"));
  txtError_->setReadOnly(true);
  txtError_->setLineWrapMode(QTextEdit::NoWrap);
  qt::MoveInTwips(*txtError_, 120, 1140, 9495, 3015);

  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  qt::MoveInTwips(*cmdOK_, 8280, 4260, 1335, 435);
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  // QDialog emits finished for accept and reject alike, so this one connection covers every way of
  // dismissing the dialog.
  connect(this, &QDialog::finished, this, &BuildErrorWindow::Closed);
}

void BuildErrorWindow::SetErrorText(const std::string& text) {
  // Each line is decoded on its own: a path written in an 8-bit code page
  // leaves the UTF-8 paths beside it readable.
  const std::string lines = BuildErrorLines(text);
  QString shown;
  std::size_t start = 0;
  while (start < lines.size()) {
    // Without a further '\n', find gives npos and min cuts it to the size. For "a\nb", end is 1
    // then 3, and start goes 0, 2, 4, which ends the loop.
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    shown += qt::ToQ(lines.substr(start, end - start));
    if (end < lines.size()) shown += QLatin1Char('\n');
    start = end + 1;
  }
  // Replaces any earlier report, and shows characters such as '<' in a path literally.
  txtError_->setPlainText(shown);
}

void BuildErrorWindow::ShowCentred() {
  qt::CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
}

}  // namespace zant::ui
