/*
 * Builds the sentences that tell of a failed write, delete or open, and delivers them by message
 * box or on standard error. The builders only join strings: a shared helper closes the first
 * sentence with the reason, and advice or the fate of a bookmark follows as a sentence of its own.
 */
#include "platform/WriteFailure.h"

#include <cstdio>

namespace zant {

namespace {

// Text and reason come without a closing full stop, since one is added here. With the reason "Disk
// full" the text ends in ": Disk full."; with an empty reason the colon goes too, leaving just the
// full stop.
std::string WithReason(std::string text, const std::string& reason) {
  if (!reason.empty()) text += ": " + reason;
  return text + ".";
}

}  // namespace

std::string FileNotWrittenMessage(const std::string& path, const std::string& reason) {
  return WithReason("Could not write the file \"" + path + "\"", reason);
}

std::string FileNotDeletedMessage(const std::string& path, const std::string& reason) {
  return WithReason("Could not delete the file \"" + path + "\"", reason);
}

std::string DataFolderNotWritableMessage(const std::string& folder, const std::string& reason) {
  return WithReason("Could not write to the data folder \"" + folder + "\"", reason);
}

// The inner message already ends in a full stop, so the addition starts with a space.
std::string BookmarkNotAddedMessage(const std::string& path, const std::string& reason) {
  return FileNotWrittenMessage(path, reason) + " The bookmark was not added.";
}

std::string BookmarkNotRemovedMessage(const std::string& path, const std::string& reason) {
  return FileNotWrittenMessage(path, reason) + " The bookmark was not removed.";
}

std::string ManualNotSavedMessage(const std::string& path, const std::string& reason) {
  return WithReason("The manual could not be saved to \"" + path + "\"", reason) +
         " Check that the folder exists and that you may write to it.";
}

std::string RtfManualNotWrittenMessage(const std::string& path, const std::string& folder,
                                       const std::string& reason) {
  return WithReason("The RTF manual could not be written to \"" + path + "\"", reason) +
         " Check that the folder \"" + folder + "\" exists and that you may write to it.";
}

std::string PdfNotWrittenMessage(const std::string& path, const std::string& reason) {
  return WithReason("The PDF file \"" + path + "\" could not be written", reason) +
         " Check that the folder exists and that you may write to it.";
}

std::string FileNotOpenedMessage(const std::string& path) {
  return "The desktop could not open the file \"" + path +
         "\". Check that the file exists and that a program is set to open files of its kind.";
}

void TellFileNotWritten(Host& host, const std::string& path, const std::string& reason) {
  host.MessageBox(FileNotWrittenMessage(path, reason), MsgButtons::Ok, MsgIcon::Critical);
}

void TellOnStandardError(const std::string& text) {
  // Joined first and written by length in one call, so a percent sign in a path is never read as a
  // format.
  const std::string line = std::string(kProgramTitle) + ": " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace zant
