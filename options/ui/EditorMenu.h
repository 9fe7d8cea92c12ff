#pragma once
// The debug menu's "Edit Selected Web Page" submenu with its four editor
// entries, and the process starter that runs the editors.

#include <QObject>
#include <functional>
#include <string>

#include "options/ExternalEditors.h"
#include "platform/Host.h"

class QMenu;

namespace zant {

// Starts a program detached from this one, with an argument vector; no shell
// is involved.
class DetachedProcessStarter : public ProcessStarter {
 public:
  bool StartDetached(const std::vector<std::string>& argv) override;
};

// Adds the submenu (mnuEditWeb) and its entries mnuFPXP, mnuFP2K, mnuWordPad
// and mnuNote, with their captions and shortcuts, to the debug menu. Each
// entry asks selectedPagePath() for the PagePath of the node selected in the
// main contents tree and runs OpenInEditor with it. host and starter must
// outlive the menu. Returns the submenu.
QMenu* AddEditorEntries(QMenu& debugMenu, Host& host, ProcessStarter& starter,
                        const std::function<std::string()>& selectedPagePath);

}  // namespace zant
