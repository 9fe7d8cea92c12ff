#include "options/ExternalEditors.h"

namespace zant {

namespace {

// The editors are fixed per platform. On Windows they are the programs of a
// standard installation. On Linux each entry gets a program a Debian desktop
// commonly has that does the same kind of job:
// - FrontPage XP: LibreOffice Writer/Web, a WYSIWYG editor that opens and
//   saves HTML pages as HTML;
// - FrontPage 2000: Bluefish, a dedicated HTML editor;
// - WordPad: AbiWord, a small word processor;
// - Note Pad: GNOME Text Editor, the plain-text editor of the default desktop.
#ifdef _WIN32
const std::vector<std::string> kFrontPageXP = {
    "C:\\Program Files\\Microsoft Office\\Office10\\Frontpg"};
const std::vector<std::string> kFrontPage2K = {
    "C:\\Program Files\\Microsoft Office\\Office\\Frontpg"};
const std::vector<std::string> kWordPad = {
    "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"};
const std::vector<std::string> kNotePad = {"NotePad"};
#else
const std::vector<std::string> kFrontPageXP = {"libreoffice", "--web"};
const std::vector<std::string> kFrontPage2K = {"bluefish"};
const std::vector<std::string> kWordPad = {"abiword"};
const std::vector<std::string> kNotePad = {"gnome-text-editor"};
#endif

const std::array<EditorInfo, 4> kEditors = {{
    {"mnuFPXP", "Edit With FrontPage XP", "Ctrl+F2",
     " with Front Page XP. Please note that this is a debug function and no checks are made to "
     "insure that FrontPage is on your machine",
     "Either Front Page XP is not on your machine, or the path is not correct", kFrontPageXP},
    {"mnuFP2K", "Edit With FrontPage 2K", "Ctrl+F3",
     " with Front Page 2000. Please note that this is a debug function and no checks are made to "
     "insure that FrontPage is on your machine",
     "Either Front Page 2000 is not on your machine, or the path is not correct", kFrontPage2K},
    {"mnuWordPad", "Edit With Word Pad", "Ctrl+W",
     " with WordPad. Please note that this is a debug function and no checks are made to insure "
     "that WordPad is on your machine",
     "Either Word Pad is not on your machine, or the path is not correct", kWordPad},
    {"mnuNote", "Edit With Good Old Note Pad", "Ctrl+N",
     " with NotePad. Please note that this is a debug function and no checks are made to insure "
     "that NotePad is on your machine",
     "Either Note Pad is not on your machine (And we will not ask how NotePad got off of your "
     "machine), or the path is not correct",
     kNotePad},
}};

}  // namespace

const EditorInfo& EditorFor(EditorEntry entry) {
  return kEditors[static_cast<std::size_t>(entry)];
}

std::vector<std::string> EditorCommand(EditorEntry entry, const std::string& pagePath) {
  std::vector<std::string> argv = EditorFor(entry).program;
  argv.push_back(pagePath);
  return argv;
}

std::string EditQuestion(EditorEntry entry, const std::string& pagePath) {
  return "Do you wish to edit \"" + pagePath + "\"" + EditorFor(entry).questionEnding;
}

EditorOutcome OpenInEditor(EditorEntry entry, const std::string& pagePath, Host& host,
                           ProcessStarter& starter) {
  if (pagePath.empty()) return EditorOutcome::NoPage;
  if (host.MessageBox(EditQuestion(entry, pagePath), MsgButtons::YesNo) != MsgAnswer::Yes) {
    return EditorOutcome::Declined;
  }
  if (starter.StartDetached(EditorCommand(entry, pagePath))) return EditorOutcome::Started;
  host.MessageBox(EditorFor(entry).failureMessage);
  return EditorOutcome::Failed;
}

}  // namespace zant
