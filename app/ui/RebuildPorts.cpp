/*
 * Prints the build's error text on standard error instead of opening a window.
 */
#include "app/ui/RebuildPorts.h"

#include "app/ui/BuildErrorWindow.h"

namespace zant::ui {

void RebuildPorts::Window::ShowBuildErrors(const std::string& text) {
  ReportBuildErrorsOnStderr(text);
}

}  // namespace zant::ui
