#pragma once
// frmErrors: lists the pages the build could not take, one path per line.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QTextEdit;

namespace zant::ui {

inline constexpr const char* kBuildErrorCaption = "Error on Build";
inline constexpr const char* kBuildErrorLabel =
    "The following file(s) could not be compiled. The common cause is because they have a "
    "\".html\" extension, when the ZANT Help only allows \".htm\".  Please locate these files "
    "and adjust them. And go to the \"Tools\" \\ \"Options\" and rebuild if you would like for "
    "these files to be included in your collection. ";
// Sizes in twips.
inline constexpr double kBuildErrorWidth = 9930;
inline constexpr double kBuildErrorHeight = 4875;

// The build error text (paths ended by CR LF, lone CR or LF) as lines.
std::string BuildErrorLines(const std::string& text);
// Writes the window's caption, label and lines to standard error, for runs
// where nobody can read the window.
void ReportBuildErrorsOnStderr(const std::string& text);

class BuildErrorWindow : public QDialog {
  Q_OBJECT

 public:
  explicit BuildErrorWindow(QWidget* parent = nullptr);

  // Fills txtError with the build error text, one path per line.
  void SetErrorText(const std::string& text);
  // Shows the window centred on the screen, without blocking.
  void ShowCentred();

  QLabel* Label() const { return label_; }
  QTextEdit* txtError() const { return txtError_; }
  QPushButton* cmdOK() const { return cmdOK_; }

 signals:
  // OK, the close box or Escape: the main window is to be enabled again.
  void Closed();

 private:
  QLabel* label_;
  QTextEdit* txtError_;
  QPushButton* cmdOK_;
};

}  // namespace zant::ui
