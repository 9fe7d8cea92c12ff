/*
 * Builds a fixed-size About window, laid out in twips, and shows it without blocking while the
 * main window is disabled. The constructor makes every label once, so Open() has only to place and
 * show the dialog. The OK button, Esc and the window's close button all end in Ok(), which hides
 * the dialog and lets modal_ decide whether Closed() is emitted.
 */
#include "options/ui/AboutDialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "options/DialogTexts.h"
#include "platform/Host.h"
#include "platform/qt/Icons.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace zant {

namespace {

constexpr const char* kNotice =  // UTF-8
    "Copyright \u00A9 ZANT. All rights reserved. ZANT, ZANT Help, Vendrix and Ferravon are "
    "trademarks of ZANT.";

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                  double width, double height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  qt::MoveInTwips(*label, left, top, width, height);
  return label;
}

}  // namespace

QString WebInvitationRichText(const QFont& font, int width) {
  const QString text = qt::ToQ(WebInvitationText());
  const QString site = QString::fromLatin1(kMakerWebSite);
  // Lines that never break: the address is one word to the reader, also at
  // its hyphen.
  const QString line = QStringLiteral("<p style=\"margin:0; white-space:nowrap\">%1</p>");
  // The width is measured in the font passed in, so that must be the label's own font. A text
  // exactly as wide as the label still counts as fitting.
  if (QFontMetrics(font).horizontalAdvance(text) <= width) return line.arg(text.toHtmlEscaped());
  // Cutting by length works because the invitation ends with the address; trimmed() drops the
  // blank left before it.
  const QString before = text.left(text.size() - site.size()).trimmed();
  return QStringLiteral("<p style=\"margin:0\">%1</p>").arg(before.toHtmlEscaped()) +
         line.arg(site.toHtmlEscaped());
}

// QDialog gets no parent here, so owner does not delete the dialog. Both lambdas keep a reference
// to mainWindow, which must outlive it.
AboutDialog::AboutDialog(const ProgramInfo& program, MainWindowPort& mainWindow, QWidget* owner)
    : QDialog(nullptr, qt::FixedDialogFlags(false)),
      owner_(owner),
      modal_([&mainWindow](bool enabled) { mainWindow.SetMainWindowEnabled(enabled); },
             [&mainWindow] { mainWindow.FocusMainWindow(); }) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kProgramTitle));
  setFixedSize(qt::TwipsToPixelsX(5925), qt::TwipsToPixelsY(2610));
  // Set before the labels exist: they inherit this font, and the web invitation is measured with
  // it further down.
  qt::UseDialogFont(*this);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  auto* logo = MakeLabel(this, "picIcon", QString(), 240, 240, 540, 540);
  logo->setPixmap(ProgramIcon().pixmap(logo->size()));

  QLabel* title =
      MakeLabel(this, "lblTitle", QString::fromLatin1(kProgramTitle), 1050, 120, 4695, 600);
  // The dialog's own face, larger: the window shows one sans-serif family.
  QFont titleFont = font();
  titleFont.setPointSize(24);
  titleFont.setBold(true);
  title->setFont(titleFont);

  // lblVersion and lblBuild only feed lblCombined.
  QLabel* version =
      MakeLabel(this, "lblVersion", qt::ToQ(AboutVersionPart(program)), 1050, 780, 1000, 255);
  version->setVisible(false);
  QLabel* build =
      MakeLabel(this, "lblBuild", qt::ToQ(AboutBuildPart(program)), 2100, 780, 1000, 255);
  build->setVisible(false);
  // The build part brings its own leading dot: version 3.1 with revision 7 joins to 3.1.7.
  MakeLabel(this, "lblCombined", version->text() + build->text(), 1050, 780, 4695, 255)
      ->setAccessibleDescription(QStringLiteral("Version"));

  QLabel* notice =
      MakeLabel(this, "lblDisclaimer", QString::fromUtf8(kNotice), 240, 1140, 5445, 435);
  QFont noticeFont(QStringLiteral("Times New Roman"));
  noticeFont.setStyleHint(QFont::Serif);
  noticeFont.setPointSizeF(8.25);
  notice->setFont(noticeFont);

  // The address goes to the next line whole rather than breaking at its
  // hyphen.
  QLabel* web = MakeLabel(this, "lblWeb", QString(), 240, 1740, 3975, 375);
  web->setTextFormat(Qt::RichText);
  web->setText(WebInvitationRichText(web->font(), web->contentsRect().width()));
  // The invitation takes two lines of the face: never lower than they need.
  web->resize(web->width(), std::max(web->height(), web->heightForWidth(web->width())));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  qt::MoveInTwips(*ok, 4320, 1740, 1365, 375);
  connect(ok, &QPushButton::clicked, this, &AboutDialog::Ok);
}

void AboutDialog::Open() {
  modal_.Open();
  qt::TieToOwner(*this, owner_);
  qt::CentreOnOwner(*this, owner_);
  show();
  raise();
  activateWindow();
}

void AboutDialog::Ok() {
  hide();
  // Closed() is emitted only when modal_.Close() returns true, so a listener must not count on one
  // signal for each call of Ok().
  if (modal_.Close()) emit Closed();
}

// QDialog calls this for Esc. Going through Ok() instead of the base method makes sure modal_ is
// closed on this way out too.
void AboutDialog::reject() {
  Ok();
}

void AboutDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  Ok();
}

}  // namespace zant
