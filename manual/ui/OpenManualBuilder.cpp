/*
 * Keeps a main window to one visible builder: an open one is raised and returned, otherwise a new
 * one is loaded and placed before it is shown.
 */
#include "manual/ui/OpenManualBuilder.h"

namespace zant::ui {

ManualBuilderWindow* OpenBuilderOf(QWidget* mainWindow) {
  if (mainWindow == nullptr) return nullptr;
  for (auto* builder :
       mainWindow->findChildren<ManualBuilderWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Hidden builders are passed over, because a closed one can remain a child until its deferred
    // deletion runs.
    if (builder->isVisible()) return builder;
  }
  return nullptr;
}

ManualBuilderWindow* OpenManualBuilder(const BuilderRecords& records, Host& host,
                                       QWidget* mainWindow,
                                       std::function<void(bool)> setMainMenusEnabled,
                                       ManualBuilderHooks hooks) {
  host.DoEvents();
  // Looked up after DoEvents, since the events run there may open or close a builder.
  if (ManualBuilderWindow* open = OpenBuilderOf(mainWindow)) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* builder = new ManualBuilderWindow(records, host, mainWindow, std::move(setMainMenusEnabled),
                                          std::move(hooks));
  builder->Load();
  builder->PlaceOnOwner();
  builder->show();
  builder->activateWindow();
  return builder;
}

}  // namespace zant::ui
