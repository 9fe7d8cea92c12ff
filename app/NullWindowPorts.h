#pragma once
// The options dialog's port for a run without the window, and the main
// window's ports together with it (viewer/NullViewerPorts.h): every
// operation does nothing. The "-rebuild" run and tests whose windows do not
// matter hand them to the start-up and the rebuilds.

#include <string>

#include "app/OptionsDialogPort.h"
#include "app/WindowPorts.h"
#include "viewer/NullViewerPorts.h"

namespace zant {

class NullOptionsDialogPort : public OptionsDialogPort {
 public:
  void HideOptionsDialog() override {}
  void CloseOptionsDialog() override {}
  void RootNameChanged(const std::string&) override {}
};

struct NullWindowPorts {
  NullMainWindowPort window;
  NullViewerPort viewer;
  NullSearchPort search;
  NullBookmarkPort bookmarks;
  NullOptionsDialogPort options;

  WindowPorts Ports() { return {window, viewer, search, bookmarks, options}; }
  operator WindowPorts() { return Ports(); }
};

}  // namespace zant
