#pragma once
// Opening the manual builder from the main window.
//
// The main window's "&Build Manual for Print..." handler first disables its
// File, Edit, Go and Tools menus, then calls OpenManualBuilder. The builder
// shows without blocking; the main window's tree, viewer and toolbar stay
// usable. Closing the builder asks about unsaved changes, enables the main
// window and calls setMainMenusEnabled(true).

#include <QWidget>
#include <functional>

#include "manual/ui/ManualBuilderWindow.h"
#include "platform/Host.h"

namespace zant::ui {

// Lets pending events run, then loads a fresh builder window (empty manual,
// default save location, tree reloaded from records.paths.NavListFile) owned
// by `mainWindow`, centred on it, and shows it. A builder already open is
// brought to the front and given back instead. The window deletes itself
// when it closes.
ManualBuilderWindow* OpenManualBuilder(const BuilderRecords& records, Host& host,
                                       QWidget* mainWindow,
                                       std::function<void(bool)> setMainMenusEnabled,
                                       ManualBuilderHooks hooks = {});

// The open builder window owned by `mainWindow`, or nullptr.
ManualBuilderWindow* OpenBuilderOf(QWidget* mainWindow);

}  // namespace zant::ui
