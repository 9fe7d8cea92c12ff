#pragma once
// The options dialog's colour panel ("Background and Font Color for Web
// pages"): three vertical sliders with their value labels, the web hex
// colour, a sample, the choice between font and background and a disabled
// "Apply". The dialog keeps it hidden below its visible area; it works all
// the same.

#include <QGroupBox>
#include <string>

#include "app/SettingsFile.h"
#include "options/PageColourPanel.h"
#include "platform/Host.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zant {

class ColourEditorFrame : public QGroupBox {
  Q_OBJECT

 public:
  // The colours are the options' own; Apply saves the settings records to
  // settingsFile, and a save that failed is told through host.
  ColourEditorFrame(const SettingsRecords& records, const std::string& settingsFile, Host& host,
                    QWidget* parent);

  // The load steps: background edited, both colours on the sample.
  void Load();
  // "Edit Font Color" and "Edit Background Color".
  void EditFont();
  void EditBack();

  const PageColourPanel& Panel() const { return panel_; }

 private:
  void BuildChoice();
  QSlider* MakeSlider(const char* name, double left);
  QLabel* MakeValueLabel(const char* name, double sliderLeft);
  void SliderMoved(ColourComponent which, int value);
  void Apply();
  // Shows the panel's state on the widgets.
  void ShowPanel();

  SettingsRecords records_;
  const std::string& settingsFile_;
  Host& host_;
  PageColourPanel panel_;
  QSlider* sldRedColor_;
  QSlider* sldGreenColor_;
  QSlider* sldBlueColor_;
  QLabel* lblRedColor_;
  QLabel* lblGreenColor_;
  QLabel* lblBlueColor_;
  QLabel* lblSampleArea_;
  QLineEdit* txtTest_;
  QRadioButton* optBack_;
  QRadioButton* optFont_;
  QPushButton* cmdApply_;
};

}  // namespace zant
