/*
 * Shows the options window, in which the user types a root name, starts a rebuild or resets the
 * main window's size. Typed text goes straight into the settings records' RootNameField, where the
 * rebuild finds it. Opening, finishing and closing work through modal_, which disables the main
 * window and gives it back. Two flags carry state between openings: loaded_ tells whether the
 * field still holds what was last shown, and placed_ that the window has been centred once.
 */
#include "options/ui/OptionsDialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "options/DefaultWindowSize.h"
#include "options/ui/ColourEditorFrame.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowFonts.h"
#include "platform/qt/WindowPlacement.h"

namespace zant {

namespace {

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& tip,
                        double left, double top, double width, double height) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(tip);
  // Enter in the root-name box is the rebuild's own key; no button takes it.
  button->setAutoDefault(false);
  qt::MoveInTwips(*button, left, top, width, height);
  return button;
}

// A frame caption wider than its frame is drawn a little smaller, so the
// whole caption shows with wider faces too.
void FitCaption(QGroupBox& frame) {
  constexpr double kSmallestPoints = 7.0;
  constexpr double kStep = 0.25;
  // The 240 twips are kept back from the frame's width, so the frame must have its final size
  // before this runs.
  const int room = frame.width() - qt::TwipsToPixelsX(240);
  frame.setFont(qt::FittedFont(frame.font(), frame.title(), room, kSmallestPoints, kStep));
}

}  // namespace

// settingsFile, mainWindow and host are held by reference and must outlive the dialog. The owner
// is not made the Qt parent, so it does not delete the dialog; owner_ merely turns null when the
// owner goes.
OptionsDialog::OptionsDialog(const SettingsRecords& records, const std::string& settingsFile,
                             MainWindowPort& mainWindow, Host& host, std::function<void()> rebuild,
                             QWidget* owner)
    : QDialog(nullptr, qt::FixedDialogFlags(true)),
      records_(records),
      settingsFile_(settingsFile),
      mainWindow_(mainWindow),
      host_(host),
      rebuild_(std::move(rebuild)),
      owner_(owner),
      modal_([&mainWindow](bool enabled) { mainWindow.SetMainWindowEnabled(enabled); },
             [&mainWindow] { mainWindow.FocusMainWindow(); }) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Options"));
  qt::UseDialogFont(*this);
  setFixedSize(qt::TwipsToPixelsX(7395), qt::TwipsToPixelsY(2625));

  auto* rebuildFrame = new QGroupBox(
      QStringLiteral(
          "Rebuild the Help and Printing Navigation files. This may take several minutes. "),
      this);
  rebuildFrame->setFont(Bold(font()));
  qt::MoveInTwips(*rebuildFrame, 120, 120, 7095, 1215);
  // Must follow MoveInTwips, because the room for the caption is taken from the frame's width.
  FitCaption(*rebuildFrame);
  auto* rootLabel = new QLabel(QStringLiteral("Navigation Root Name"), rebuildFrame);
  rootLabel->setFont(Bold(font()));
  qt::MoveInTwips(*rootLabel, 240, 360, 4455, 255);
  txtRootName_ = new QLineEdit(rebuildFrame);
  txtRootName_->setObjectName(QStringLiteral("txtRootName"));
  txtRootName_->setAccessibleName(rootLabel->text());
  txtRootName_->setToolTip(QStringLiteral("Personalize the Root Name of your Help Tree"));
  // Child widgets inherit the frame's bold font, so the box and the buttons in the frames are
  // given the dialog's plain font explicitly.
  txtRootName_->setFont(font());
  qt::MoveInTwips(*txtRootName_, 240, 600, 4455, 315);
  cmdRebuild_ = MakeButton(rebuildFrame, "cmdRebuild", QStringLiteral("Rebuild Navigation"),
                           QStringLiteral("Rebuild the Help Navigation"), 4920, 600, 1935, 375);
  cmdRebuild_->setFont(font());

  auto* defaultFrame = new QGroupBox(QStringLiteral("Set ZANT Help to it's Default Size"), this);
  defaultFrame->setFont(Bold(font()));
  qt::MoveInTwips(*defaultFrame, 120, 1440, 3495, 1095);
  cmdDefault_ =
      MakeButton(defaultFrame, "cmdDefault", QStringLiteral("Default"),
                 QStringLiteral("Set ZANT Help to it's default size"), 240, 480, 1215, 375);
  cmdDefault_->setFont(font());

  cmdCancel_ = MakeButton(this, "cmdCancel", QStringLiteral("Done"), QStringLiteral("Close"), 6000,
                          2040, 1215, 495);

  // The colour panel lies below the visible area and is not shown.
  colourEditor_ = new ColourEditorFrame(records_, settingsFile_, host_, this);
  qt::MoveInTwips(*colourEditor_, 120, 3000, 7095, 3255);
  colourEditor_->setVisible(false);

  connect(txtRootName_, &QLineEdit::textChanged, this,
          [this](const QString& text) { records_.options.RootNameField = qt::FromQ(text); });
  connect(txtRootName_, &QLineEdit::returnPressed, this, &OptionsDialog::Rebuild);
  connect(cmdRebuild_, &QPushButton::clicked, this, &OptionsDialog::Rebuild);
  connect(cmdDefault_, &QPushButton::clicked, this, &OptionsDialog::SetDefaultSize);
  connect(cmdCancel_, &QPushButton::clicked, this, &OptionsDialog::Done);

  // Comes last because Load uses both colourEditor_ and txtRootName_. It also sets loaded_, so the
  // first Open does not load again.
  Load();
}

// Starts the field from the saved RootName, which discards any text typed earlier but never taken
// over as the root name.
void OptionsDialog::Load() {
  colourEditor_->Load();
  records_.options.RootNameField = records_.settings.RootName;
  ShowRootNameField(records_.options.RootNameField);
  loaded_ = true;
}

void OptionsDialog::Unload() {
  loaded_ = false;
  // What the box would show when next loaded is what a save now writes.
  records_.options.RootNameField = records_.settings.RootName;
}

// Reloads only after an Unload. Text typed before "Done" is therefore still there at the next
// opening, while after the close box the saved RootName is back. The dialog is centred once; later
// openings leave it where the user moved it.
void OptionsDialog::Open() {
  if (!loaded_) Load();
  modal_.Open();
  qt::TieToOwner(*this, owner_);
  if (!placed_) {
    qt::CentreOnOwner(*this, owner_);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void OptionsDialog::HideForRebuild() {
  hide();
}

// hide() sends no close event, so Unload has to be called here for the next Open to load afresh.
void OptionsDialog::CloseForRebuild() {
  hide();
  Unload();
}

void OptionsDialog::ShowRootNameField(const std::string& text) {
  const QString shown = qt::ToQ(text);
  // Setting an equal text would still move the cursor to the end, so it is left alone.
  if (txtRootName_->text() == shown) return;
  // With signals blocked, textChanged does not write the shown text back into RootNameField.
  const QSignalBlocker block(txtRootName_);
  txtRootName_->setText(shown);
}

void OptionsDialog::Rebuild() {
  if (rebuild_) rebuild_();
}

void OptionsDialog::SetDefaultSize() {
  // The dialog takes the focus back only when the size was set; on false the focus stays where it
  // is.
  if (SetDefaultWindowSize(records_, settingsFile_, mainWindow_, host_)) {
    activateWindow();
    cmdDefault_->setFocus();
  }
}

void OptionsDialog::Done() {
  modal_.Close();
  hide();
}

// Escape arrives here. QDialog's own reject() would hide the dialog without closing modal_; since
// it is not called, rejected() and finished() are not emitted.
void OptionsDialog::reject() {
  Done();
}

// Unlike Done, this also unloads. The base closeEvent is not called, as it would go through
// reject() and so run Done.
void OptionsDialog::closeEvent(QCloseEvent* event) {
  modal_.Close();
  Unload();
  event->accept();
}

}  // namespace zant
