#pragma once
// The contents tree's keys beyond the arrows: whatever key moved the
// selection (Home, End, Page Up, Page Down, a typed letter that finds a
// node) shows the newly selected node's page as an arrow key does, so the
// tree and the page never disagree. Alt with an arrow belongs to the
// window's back and forward keys, not to the tree.

#include "platform/KeyCodes.h"
#include "state/ContentNodes.h"
#include "viewer/ViewerPort.h"

namespace zant {

// A key released in the contents tree, after the tree moved the selection
// by its own keyboard handling: the arrow keys (without Alt) show the
// selected node's page (TreeKeyUp); any other key shows it when it moved the
// selection.
void TreeKeyReleased(ContentTree& tree, ViewerPort& port, int keyCode, int shift, int selectedIndex,
                     bool selectionMoved);

}  // namespace zant
