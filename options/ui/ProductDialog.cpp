/*
 * Builds a small fixed-size chooser with two option buttons and writes the choice into the
 * caller's settings. The marks are reloaded from those settings at construction and at every
 * showing, so a selection left without OK is dropped. Settings and main window port are held by
 * reference and must outlive the dialog.
 */
#include "options/ui/ProductDialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace zant {

ProductDialog::ProductDialog(Settings& settings, MainWindowPort& mainWindow, QWidget* owner)
    : QDialog(nullptr, qt::FixedDialogFlags(true)),
      settings_(settings),
      mainWindow_(mainWindow),
      owner_(owner) {
  setObjectName(QStringLiteral("frmProduct"));
  setWindowTitle(QStringLiteral("Choose Product - Debug"));
  qt::UseDialogFont(*this);
  setFixedSize(qt::TwipsToPixelsX(3870), qt::TwipsToPixelsY(1830));

  optVDX_ = new QRadioButton(QStringLiteral("ZANT Vendrix"), this);
  optVDX_->setObjectName(QStringLiteral("optVDX"));
  qt::MoveInTwips(*optVDX_, 360, 240, 3135, 315);
  optFV_ = new QRadioButton(QStringLiteral("ZANT Ferravon"), this);
  optFV_->setObjectName(QStringLiteral("optFV"));
  qt::MoveInTwips(*optFV_, 360, 660, 3135, 315);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  qt::MoveInTwips(*ok, 1320, 1200, 1215, 375);
  connect(ok, &QPushButton::clicked, this, &ProductDialog::Ok);

  MarkChosenProduct();
}

void ProductDialog::MarkChosenProduct() {
  // With neither product chosen neither button is marked.
  optVDX_->setAutoExclusive(false);
  optFV_->setAutoExclusive(false);
  // Qt does not uncheck the marked button of an auto-exclusive group, so exclusion is off while
  // both are set; otherwise an old mark would stay when ChosenProduct is neither VDX nor FV.
  optVDX_->setChecked(settings_.ChosenProduct == Product::VDX);
  optFV_->setChecked(settings_.ChosenProduct == Product::FV);
  optVDX_->setAutoExclusive(true);
  optFV_->setAutoExclusive(true);
}

void ProductDialog::showEvent(QShowEvent* event) {
  MarkChosenProduct();
  qt::TieToOwner(*this, owner_);
  qt::CentreOnOwner(*this, owner_);
  QDialog::showEvent(event);
}

// With neither button marked ChosenProduct keeps its value, but the debug menu is still hidden and
// the dialog accepted.
void ProductDialog::Ok() {
  if (optVDX_->isChecked()) {
    settings_.ChosenProduct = Product::VDX;
  } else if (optFV_->isChecked()) {
    settings_.ChosenProduct = Product::FV;
  }
  mainWindow_.SetDebugMenuVisible(false);
  accept();
}

}  // namespace zant
