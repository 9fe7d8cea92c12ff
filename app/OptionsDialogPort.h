#pragma once
// The options dialog (frmOptions) as the build and the rebuild drive it:
// hidden while the rebuild runs and closed at its end, and the observer call
// the build makes when it set the root name, which the dialog's
// root-name field then shows. The main window owns one (the dialog may not
// exist yet); tests record it. Every operation has a do-nothing default.

#include <string>

namespace zant {

class OptionsDialogPort {
 public:
  virtual ~OptionsDialogPort() = default;

  virtual void HideOptionsDialog() {}
  virtual void CloseOptionsDialog() {}

  // Observer call: the root-name field's text is now rootName.
  virtual void RootNameChanged(const std::string& /*rootName*/) {}
};

}  // namespace zant
