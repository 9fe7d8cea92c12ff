/*
 * Decides whether a released key shows the selected node's page, and leaves the showing to the
 * navigation functions.
 */
#include "viewer/TreeKeys.h"

#include "platform/KeyCodes.h"
#include "viewer/Navigation.h"

namespace zant {

void TreeKeyReleased(ContentTree& tree, ViewerPort& port, int keyCode, int shift, int selectedIndex,
                     bool selectionMoved) {
  const bool arrow = keyCode >= kKeyLeft && keyCode <= kKeyDown;
  // An arrow ends here even with Alt held, so a moved selection cannot show the page through the
  // last line.
  if (arrow) {
    if ((shift & kAltMask) == 0) TreeKeyUp(tree, port, keyCode, selectedIndex);
    return;
  }
  if (selectionMoved) ShowNodePage(tree, port, selectedIndex);
}

}  // namespace zant
