#include "viewer/TreeKeys.h"

#include "platform/KeyCodes.h"
#include "viewer/Navigation.h"

namespace zant {

void TreeKeyReleased(RunState& state, ViewerPort& port, int keyCode, int shift, int selectedIndex,
                     bool selectionMoved) {
  const bool arrow = keyCode >= kKeyLeft && keyCode <= kKeyDown;
  if (arrow) {
    if ((shift & kShiftAlt) == 0) TreeKeyUp(state, port, keyCode, selectedIndex);
    return;
  }
  if (selectionMoved) ShowNodePage(state, port, selectedIndex);
}

}  // namespace zant
