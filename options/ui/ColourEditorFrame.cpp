/*
 * Lets the user edit the font or background colour of the web pages with three sliders and shows
 * the result as numbers, hex text and a sample. Each slider move or radio button click goes to a
 * function of the colour panel, which updates panel_ and the colours in records_; ShowPanel() then
 * copies panel_ onto the widgets. The widgets are therefore only a view and are not read back as
 * state. The constructor does not show the stored colours, so Load() has to run before the frame
 * is used.
 */
#include "options/ui/ColourEditorFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <tuple>

#include "app/SettingsFile.h"
#include "platform/WriteFailure.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

namespace zant {

namespace {

// Positions and sizes are in twips. A value label is 240 wider than its slider and so starts 120
// further left: a slider at 2280 has its label at 2160, and both are centred on 2467.5.
constexpr double kSliderTop = 480;
constexpr double kSliderWidth = 375;
constexpr double kSliderHeight = 2025;
constexpr double kValueLabelWidth = 615;

// Gives the #rrggbb form that style sheets accept: 255, 128, 0 becomes #ff8000. Components must
// lie in 0..255, otherwise QColor is invalid and the name comes out as black.
QString CssColour(const Rgb& c) {
  return QColor(c.red, c.green, c.blue).name();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, double left, double top, double width,
                  double height) {
  auto* label = new QLabel(text, parent);
  qt::MoveInTwips(*label, left, top, width, height);
  return label;
}

// Signals are blocked so that a value set by the program is not taken for a move by the user.
// Without this, ShowPanel() would call SliderMoved() again while the other sliders still hold old
// values. The handle moves all the same.
void SetSlider(QSlider& slider, int value) {
  const QSignalBlocker block(slider);
  slider.setValue(value);
}

}  // namespace

ColourEditorFrame::ColourEditorFrame(const SettingsRecords& records,
                                     const std::string& settingsFile, Host& host, QWidget* parent)
    : QGroupBox(QStringLiteral("Background and Font Color for Web pages"), parent),
      records_(records),
      settingsFile_(settingsFile),
      host_(host) {
  setObjectName(QStringLiteral("ColourEditor"));

  lblSampleArea_ = MakeLabel(this, QStringLiteral("Sample Font Color"), 240, 360, 1815, 1335);
  lblSampleArea_->setObjectName(QStringLiteral("lblSampleArea"));
  lblSampleArea_->setAlignment(Qt::AlignCenter);
  lblSampleArea_->setFrameShape(QFrame::Box);
  const QLabel* hexLabel = MakeLabel(this, QStringLiteral("Web Hex Color"), 240, 1800, 1815, 255);
  txtTest_ = new QLineEdit(this);
  txtTest_->setObjectName(QStringLiteral("txtTest"));
  // Named by the caption above it.
  txtTest_->setAccessibleName(hexLabel->text());
  txtTest_->setReadOnly(true);
  txtTest_->setEnabled(false);
  qt::MoveInTwips(*txtTest_, 240, 2040, 1815, 315);

  sldRedColor_ = MakeSlider("sldRedColor", 2280);
  sldGreenColor_ = MakeSlider("sldGreenColor", 2760);
  sldBlueColor_ = MakeSlider("sldBlueColor", 3240);
  lblRedColor_ = MakeValueLabel("lblRedColor", 2280);
  lblGreenColor_ = MakeValueLabel("lblGreenColor", 2760);
  lblBlueColor_ = MakeValueLabel("lblBlueColor", 3240);
  // 480 + 2025 + 15 = 2520, a gap of 15 below the sliders. The value labels keep the same gap
  // above: they start at 210 and end at 465.
  const double captionTop = kSliderTop + kSliderHeight + 15;
  const std::tuple<QSlider*, const char*, double> captions[] = {
      {sldRedColor_, "Red", 2280}, {sldGreenColor_, "Green", 2760}, {sldBlueColor_, "Blue", 3240}};
  for (const auto& [slider, text, left] : captions) {
    QLabel* caption =
        MakeLabel(this, QString::fromLatin1(text), left - (kValueLabelWidth - kSliderWidth) / 2,
                  captionTop, kValueLabelWidth, 255);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Each slider is named by its caption below it.
    slider->setAccessibleName(caption->text());
  }
  // Connected only after the range is set and the labels exist, because SliderMoved() writes to
  // all of them through ShowPanel().
  connect(sldRedColor_, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(ColourComponent::Red, v); });
  connect(sldGreenColor_, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(ColourComponent::Green, v); });
  connect(sldBlueColor_, &QSlider::valueChanged, this,
          [this](int v) { SliderMoved(ColourComponent::Blue, v); });

  BuildChoice();

  MakeLabel(this, QStringLiteral("Apply color to all web pages..."), 3840, 2640, 2040, 255);
  cmdApply_ = new QPushButton(QStringLiteral("Apply"), this);
  cmdApply_->setObjectName(QStringLiteral("cmdApply"));
  // Keeps a focused Apply from becoming the default button of the dialog around it, so Enter stays
  // with that dialog's own default.
  cmdApply_->setAutoDefault(false);
  cmdApply_->setEnabled(false);
  qt::MoveInTwips(*cmdApply_, 5940, 2580, 975, 375);
  connect(cmdApply_, &QPushButton::clicked, this, &ColourEditorFrame::Apply);
}

// The frame with the two radio buttons that say which colour the sliders edit.
void ColourEditorFrame::BuildChoice() {
  auto* choice = new QFrame(this);
  choice->setObjectName(QStringLiteral("ColourChoice"));
  // The selector ties the border to this frame by its object name; a rule without one would also
  // reach the radio buttons inside.
  choice->setStyleSheet(
      QStringLiteral("#ColourChoice { border: 1px dotted palette(dark); border-radius: 8px; }"));
  qt::MoveInTwips(*choice, 3840, 360, 3015, 1095);
  optBack_ = new QRadioButton(QStringLiteral("Edit Background Color"), choice);
  optBack_->setObjectName(QStringLiteral("optBack"));
  qt::MoveInTwips(*optBack_, 120, 240, 2775, 255);
  optFont_ = new QRadioButton(QStringLiteral("Edit Font Color"), choice);
  optFont_->setObjectName(QStringLiteral("optFont"));
  qt::MoveInTwips(*optFont_, 120, 600, 2775, 255);
  // clicked, unlike toggled, is not emitted by setChecked(), so ShowPanel() can set the buttons
  // without starting another edit.
  connect(optBack_, &QRadioButton::clicked, this, &ColourEditorFrame::EditBack);
  connect(optFont_, &QRadioButton::clicked, this, &ColourEditorFrame::EditFont);
}

QSlider* ColourEditorFrame::MakeSlider(const char* name, double left) {
  auto* slider = new QSlider(Qt::Vertical, this);
  slider->setObjectName(QString::fromLatin1(name));
  slider->setRange(kColourSliderMin, kColourSliderMax);
  // The minimum stands at the top, so the top end is the full component.
  slider->setInvertedAppearance(true);
  // Keys and wheel are turned round to match the appearance: the Up key takes -100 to -101, which
  // moves the handle up and raises the component to 101.
  slider->setInvertedControls(true);
  qt::MoveInTwips(*slider, left, kSliderTop, kSliderWidth, kSliderHeight);
  return slider;
}

QLabel* ColourEditorFrame::MakeValueLabel(const char* name, double sliderLeft) {
  QLabel* label =
      MakeLabel(this, QStringLiteral("0"), sliderLeft - (kValueLabelWidth - kSliderWidth) / 2,
                kSliderTop - 270, kValueLabelWidth, 255);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  return label;
}

void ColourEditorFrame::Load() {
  LoadColourPanel(panel_, records_.options.colours);
  ShowPanel();
}

void ColourEditorFrame::EditFont() {
  EditFontColour(panel_, records_.options.colours);
  ShowPanel();
}

void ColourEditorFrame::EditBack() {
  EditBackColour(panel_, records_.options.colours);
  ShowPanel();
}

// The value arrives as the slider has it, from -255 to 0, and is negated in the panel code: -200
// stands for a component of 200.
void ColourEditorFrame::SliderMoved(ColourComponent which, int value) {
  ChangeColourSlider(panel_, records_.options.colours, which, value);
  ShowPanel();
}

// Takes nothing from the widgets: each edit has already put its colour into records_, so only the
// file is left to write.
void ColourEditorFrame::Apply() {
  std::string reason;
  if (!SaveSettings(records_, settingsFile_, reason))
    TellFileNotWritten(host_, settingsFile_, reason);
}

// Refreshes every widget whatever changed, since switching between font and background can change
// all three components at once.
void ColourEditorFrame::ShowPanel() {
  SetSlider(*sldRedColor_, panel_.sldRedColor);
  SetSlider(*sldGreenColor_, panel_.sldGreenColor);
  SetSlider(*sldBlueColor_, panel_.sldBlueColor);
  lblRedColor_->setText(qt::ToQ(panel_.lblRedColor));
  lblGreenColor_->setText(qt::ToQ(panel_.lblGreenColor));
  lblBlueColor_->setText(qt::ToQ(panel_.lblBlueColor));
  txtTest_->setText(qt::ToQ(panel_.txtTest));
  lblSampleArea_->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background-color: %2; }")
          .arg(CssColour(panel_.sampleFore), CssColour(panel_.sampleBack)));
  // Radio buttons with the same parent exclude each other, and Qt ignores setChecked(false) on the
  // checked one. The call with true does the switching, so one of the two values must be true.
  optBack_->setChecked(panel_.optBack);
  optFont_->setChecked(panel_.optFont);
}

}  // namespace zant
