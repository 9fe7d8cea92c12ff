#pragma once
// The hand-off file: a second instance leaves the page it was started with
// for the running instance, which shows it and deletes the file.

#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "viewer/MainWindowPort.h"
#include "viewer/ViewerPort.h"

namespace zant {

// Whether the file's one line can carry the page: a page whose text holds a
// line break (CR or LF) cannot; the receiver would read only its first line.
bool HandOffCarries(const std::string& page);

// Writes the page as the file's one line (ended by CR LF), whole and
// atomically, so the receiver never sees half a line. False on failure,
// with the system's reason, and for a page the file cannot carry (nothing
// is written then, and the reason is empty).
[[nodiscard]] bool WriteHandOff(const std::string& handOffPath, const std::string& page,
                                std::string& reason);
[[nodiscard]] bool WriteHandOff(const std::string& handOffPath, const std::string& page);

// The receiving side's reading step. nullopt when the file is missing or its
// first line is empty (the file then stays and is looked at again later);
// otherwise the first line, which the caller navigates to before calling
// CompleteHandOff. Whatever could be read counts; nothing is reported.
std::optional<std::string> ReadHandOff(const std::string& handOffPath);

// Deletes the hand-off file after its page was shown. False, with the
// system's reason, when the file is there and could not be deleted.
[[nodiscard]] bool CompleteHandOff(const std::string& handOffPath, std::string& reason);

// The receiving side's memory of a hand-off (or raise) file whose request it
// carried out but could not delete (a data folder made read-only
// meanwhile): that version of the file (its stamp and bytes), so its page
// is shown, or the window raised, once. Forgotten when the file is gone or
// another one stands in its place.
struct HandOffTaken {
  bool held = false;
  FileStamp stamp;
  std::string bytes;
};

// One poll of the main window: reads the hand-off file; when it holds a page,
// the viewer navigates to it, the file is deleted, the main window is set
// normal (a minimised window is restored) and brought to the front. True
// when a page was handed over. A file that cannot be deleted is said once
// on standard error (FileNotDeletedMessage) and kept in `taken`: while that
// same file stays, later polls show nothing and only try to delete it again.
bool ReceiveHandOff(const std::string& handOffPath, HandOffTaken& taken, ViewerPort& viewer,
                    MainWindowPort& window);

// A second start with no page to hand over asks the running instance to
// bring its window to the front: it leaves the (empty) raise file. False,
// with the system's reason, when the file could not be written.
[[nodiscard]] bool WriteRaiseRequest(const std::string& raisePath, std::string& reason);
[[nodiscard]] bool WriteRaiseRequest(const std::string& raisePath);

// The running instance's look at the raise file: when it is there, it is
// deleted and the main window comes to the front. True when it was there.
// A file that cannot be deleted is said once on standard error and kept in
// `taken`, as for the hand-off file: while it stays, the window is not
// raised again.
bool ReceiveRaiseRequest(const std::string& raisePath, HandOffTaken& taken, MainWindowPort& window);

}  // namespace zant
