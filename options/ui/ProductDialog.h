#pragma once
// The product chooser (frmProduct, "Choose Product - Debug"): two option
// buttons for the product whose pages the scan takes. Its marks follow
// ChosenProduct whenever it is shown; OK sets ChosenProduct from the marked
// button, hides the main window's debug menu and closes the chooser. The
// main window has no command that opens it.

#include <QDialog>
#include <QPointer>

#include "state/Settings.h"
#include "viewer/MainWindowPort.h"

class QRadioButton;

namespace zant {

class ProductDialog : public QDialog {
  Q_OBJECT

 public:
  ProductDialog(Settings& settings, MainWindowPort& mainWindow, QWidget* owner = nullptr);

  // Marks the button of ChosenProduct (none when no product is chosen).
  void MarkChosenProduct();
  // "OK".
  void Ok();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Settings& settings_;
  MainWindowPort& mainWindow_;
  QPointer<QWidget> owner_;
  QRadioButton* optVDX_;
  QRadioButton* optFV_;
};

}  // namespace zant
