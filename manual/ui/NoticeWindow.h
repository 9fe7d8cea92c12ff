#pragma once
// frmWarning: a small notice with one bold label and an OK button that
// closes it. Shown without blocking; it does not touch the main window.

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace zant::ui {

inline constexpr const char* kNoticeCaption = "ZANT Help Warning System";
// Sizes in twips.
inline constexpr double kNoticeWidth = 5460;
inline constexpr double kNoticeHeight = 2715;
inline constexpr double kNoticeLabelWidth = 5010;
inline constexpr double kNoticeLabelHeight = 1425;
inline constexpr int kNoticeFontPoints = 12;

class NoticeWindow : public QWidget {
  Q_OBJECT

 public:
  // The owner is the window it is centred on.
  explicit NoticeWindow(QWidget* owner);

  void SetLabel(const std::string& text);
  void SetOkEnabled(bool enabled);
  // Shows the window centred on its owner, without blocking; a window on
  // show stays where it is.
  void ShowCentred();

  QLabel* lblWarning() const { return label_; }
  QPushButton* cmdOK() const { return ok_; }

 private:
  QLabel* label_;
  QPushButton* ok_;
};

}  // namespace zant::ui
