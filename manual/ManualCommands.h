#pragma once
// The builder window's commands on the manual as a whole: opening the
// window, Save, Print Manual, Clear Current Manual, closing the window, and
// the hidden HTML and RTF commands.

#include <string>

#include "manual/ManualPort.h"
#include "platform/Host.h"
#include "state/ContentNodes.h"
#include "state/ManualState.h"

namespace zant {

inline constexpr const char* kBuilderCaption = "Build Manual For Print";
inline constexpr const char* kUntitledManualName = "Untitled Manual.html";
inline constexpr const char* kRtfFolderName = "ZANT Manual";
inline constexpr const char* kManualSaveFilter = "HTML (*.html)";
inline constexpr const char* kManualPdfFilter = "PDF (*.pdf)";
inline constexpr const char* kManualPdfEmpty =
    "The manual is empty. Add pages to it before you save it as PDF.";
inline constexpr const char* kManualWelcomeText =
    "about:<p> Welcome to the ZANT Print Menu.<p> To add a file or a folder to your manual, make a "
    "selection then either hit 'CTRL+A' or go to the 'Document Mangement' menu and then hit 'Add "
    "Selection to Manual'. Choose carefully because this version of the build manual does not "
    "have undo capabilities.<p>You must have permission to write to a drive in order to continue. "
    "ZANT Help does not validate your NT permissions. If you are unsure, ask your network "
    "administrator.<p> ";
inline constexpr const char* kRtfWaitNotice =
    "Please wait while we create A RTF (Rich Text Format) version of Your Manual. When this is "
    "complete you can open your Manual using Microsoft Word, or Word Pad.";

// The default save location: program folder + separator + "Untitled Manual.html".
std::string UntitledManualPath(const std::string& programFolder);
// Its name without the extension, which a save dialog offers before the
// manual's first save: "Untitled Manual".
std::string UntitledManualStem();

// The saved manual file's content: "<HTML>", ManualText, "</HTML>".
std::string SavedManualText(const std::string& manualText);

// The window's load steps: an empty, unsaved manual at the default save
// location, the welcome text in the preview, "Print Manual" and "Show RTF
// Version" disabled, and the builder tree (port.BuilderTree()) loaded from
// the navigation list at navListPath (its root named rootName) into the
// node table, with its root expanded and the open-folder image on every
// folder node.
void LoadManualBuilder(ManualState& manual, ContentTree& tree, const std::string& programFolder,
                       const std::string& rootName, const std::string& navListPath, Host& host,
                       ManualPort& port);

// A path whose file name has no extension, with ".html" added; any other
// as it is.
std::string WithHtmlExtension(const std::string& path);

// Save: the save dialog, then the saved file at the chosen path (".html"
// added to a name without an extension; when a file of the name with
// ".html" is there already, a question asks whether to replace it). True
// when the manual was saved; false when the dialog was cancelled, the
// question answered No, or the file could not be written (a message names
// the path and the system's reason).
[[nodiscard]] bool SaveManual(ManualState& manual, Host& host, ManualPort& port);

// Save as PDF: the save dialog, starting in the folder of the last save
// with the manual's name (BookSaveStart), then the manual as a PDF book at
// the chosen path (".pdf" added to a name without it, with the same question
// as Save before a file of that name is replaced); the book's pictures are
// found beside the working manual file. The manual, its working file and the
// save state stay as they are; the folder and name are kept for the next
// save. True when the PDF was written (a failure is told).
[[nodiscard]] bool SaveManualAsPdf(ManualState& manual, const std::string& workingManual,
                                   Host& host, ManualPort& port);

// Where "Save as PDF..." starts: the folder of the last save of this run
// (none before the first), with the name this manual was last saved under,
// or "Untitled Manual" before its first save.
SaveStart BookSaveStart(const ManualState& manual);

// A path that ends in ".pdf" (any case), as given or with ".pdf" added.
std::string WithPdfExtension(const std::string& path);

// Print Manual.
void PrintManual(const ManualState& manual, Host& host, ManualPort& port);

// Clear Current Manual (and the marks of the node table). True when the
// manual was cleared.
bool ClearManual(ManualState& manual, ContentTree& tree, Host& host, ManualPort& port);

// Closing the builder window: the unsaved-changes question and the clean-up,
// which enables the main window and gives it the focus.
void CloseManualBuilder(ManualState& manual, ContentTree& tree, Host& host, ManualPort& port);

// Show Current HTML Version: opens the saved manual with the desktop's
// handler; a file the desktop could not open is told (FileNotOpenedMessage).
void ShowHtmlVersion(const ManualState& manual, const std::string& programFolder, Host& host,
                     ManualPort& port);

// Create RTF Version: asks for the name (kept as the settings' manualName)
// and writes the copy into the "ZANT Manual" folder of the program's folder.
// True when the copy was written (a failure is told: the path, the folder
// and the system's reason).
[[nodiscard]] bool CreateRtfVersion(ManualState& manual, std::string& manualName,
                                    const std::string& programFolder, Host& host, ManualPort& port);

// Copies the rendered preview as text and writes it, with a line end, to
// the path. False, with the system's reason, when it could not be written.
[[nodiscard]] bool WriteRtfManual(ManualPort& port, const std::string& path, std::string& reason);

// Show RTF Version: opens the last RTF copy with the desktop's handler; a
// file the desktop could not open is told as by Show Current HTML Version.
void ShowRtfVersion(const ManualState& manual, Host& host, ManualPort& port);

}  // namespace zant
