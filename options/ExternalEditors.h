#pragma once
// The debug menu's "Edit Selected Web Page" entries: each opens the page of
// the selected contents node in a fixed external editor after asking first.
// The editor is started with an argument vector (program, its fixed options,
// then the page path as one argument); no shell ever sees the path.

#include <array>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace zant {

enum class EditorEntry { FrontPageXP, FrontPage2K, WordPad, NotePad };

inline constexpr std::array<EditorEntry, 4> kEditorEntries = {
    EditorEntry::FrontPageXP, EditorEntry::FrontPage2K, EditorEntry::WordPad, EditorEntry::NotePad};

struct EditorInfo {
  const char* menuName;  // mnuFPXP, mnuFP2K, mnuWordPad, mnuNote
  const char* caption;
  const char* shortcut;  // in the portable "Ctrl+F2" form
  const char* questionEnding;
  const char* failureMessage;
  // The editor's program and any fixed options, a value of the build.
  std::vector<std::string> program;
};

// The submenu of the debug menu that holds the four entries.
inline constexpr const char* kEditorSubmenuName = "mnuEditWeb";
inline constexpr const char* kEditorSubmenuCaption = "Edit Selected Web Page";

const EditorInfo& EditorFor(EditorEntry entry);

// The argument vector that opens the page: the entry's program, then the page
// path as one argument, blanks and quotes included.
std::vector<std::string> EditorCommand(EditorEntry entry, const std::string& pagePath);

// "Do you wish to edit " + '"' + path + '"' + the entry's question ending.
std::string EditQuestion(EditorEntry entry, const std::string& pagePath);

// Starts a program in its own window without waiting for it.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // argv[0] is the program (found through the program search path when it
  // has no folder). False when it could not be started.
  virtual bool StartDetached(const std::vector<std::string>& argv) = 0;
};

enum class EditorOutcome {
  NoPage,    // no page path: nothing asked, nothing started
  Declined,  // answered No
  Started,
  Failed,  // the program could not be started; its failure message was shown
};

// Asks (Yes/No) and on Yes starts the editor on the page; a program that
// cannot be started shows the entry's failure message. An empty page path
// (no node selected) does nothing.
EditorOutcome OpenInEditor(EditorEntry entry, const std::string& pagePath, Host& host,
                           ProcessStarter& starter);

}  // namespace zant
