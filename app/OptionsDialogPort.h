#pragma once
// The options dialog (frmOptions) as the build and the rebuild drive it:
// hidden while the rebuild runs and closed at its end, and the observer call
// the build makes when it set the root name, which the dialog's
// root-name field then shows. The main window owns one (the dialog may not
// exist yet); tests record it, and runs without a window hand a null one
// (app/NullWindowPorts.h).

#include <string>

namespace zant {

class OptionsDialogPort {
 public:
  virtual ~OptionsDialogPort() = default;

  virtual void HideOptionsDialog() = 0;
  virtual void CloseOptionsDialog() = 0;

  // Observer call: the root-name field's text is now rootName.
  virtual void RootNameChanged(const std::string& rootName) = 0;
};

}  // namespace zant
