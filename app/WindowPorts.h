#pragma once
// The ports of the main window and of the dialog it owns, as the start-up
// and the rebuilds take them together. The main window hands out its own;
// tests hand out recording ones.

#include "app/OptionsDialogPort.h"
#include "viewer/BookmarkPort.h"
#include "viewer/MainWindowPort.h"
#include "viewer/SearchPort.h"
#include "viewer/ViewerPort.h"

namespace zant {

struct WindowPorts {
  MainWindowPort& window;
  ViewerPort& viewer;
  SearchPort& search;
  BookmarkPort& bookmarks;
  OptionsDialogPort& options;
};

}  // namespace zant
