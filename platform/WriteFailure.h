#pragma once
// The texts that tell the user a file or folder could not be written (or
// deleted, or handed to the desktop to open). Every write that fails is told
// with one of these, naming what was not written and the system's reason,
// so no failure passes in silence and none is blamed on something else.

#include <string>

#include "platform/Host.h"

namespace zant {

// "Could not write the file "<path>": <reason>."
std::string FileNotWrittenMessage(const std::string& path, const std::string& reason);

// "Could not delete the file "<path>": <reason>."
std::string FileNotDeletedMessage(const std::string& path, const std::string& reason);

// "Could not write to the data folder "<folder>": <reason>."
std::string DataFolderNotWritableMessage(const std::string& folder, const std::string& reason);

// A bookmark that could not be kept: FileNotWrittenMessage for the
// bookmarks file, then "The bookmark was not added." (or "... removed.").
std::string BookmarkNotAddedMessage(const std::string& path, const std::string& reason);
std::string BookmarkNotRemovedMessage(const std::string& path, const std::string& reason);

// The manual builder's Save: "The manual could not be saved to "<path>":
// <reason>. Check that the folder exists and that you may write to it."
std::string ManualNotSavedMessage(const std::string& path, const std::string& reason);

// Its RTF copy: "The RTF manual could not be written to "<path>": <reason>.
// Check that the folder "<folder>" exists and that you may write to it."
std::string RtfManualNotWrittenMessage(const std::string& path, const std::string& folder,
                                       const std::string& reason);

// The manual builder's "Save as PDF...": "The PDF file "<path>" could not be
// written: <reason>. Check that the folder exists and that you may write to
// it."
std::string PdfNotWrittenMessage(const std::string& path, const std::string& reason);

// A file the desktop was asked to open and did not: "The desktop could not
// open the file "<path>". Check that the file exists and that a program is
// set to open files of its kind."
std::string FileNotOpenedMessage(const std::string& path);

// Tells the user that the file could not be written: FileNotWrittenMessage
// in a message box with the critical-stop icon (which the host writes to
// standard error where there is no display).
void TellFileNotWritten(Host& host, const std::string& path, const std::string& reason);

// Writes the text to standard error as one line of the program's own,
// "ZANT Help: " + text: for a failure where a message box would stand in
// the user's way at every turn (a save after each drag of the splitter).
void TellOnStandardError(const std::string& text);

}  // namespace zant
