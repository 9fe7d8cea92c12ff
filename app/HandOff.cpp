#include "app/HandOff.h"

#include "platform/FileSystem.h"
#include "platform/WriteFailure.h"

namespace zant {

bool HandOffCarries(const std::string& page) {
  return page.find_first_of("\r\n") == std::string::npos;
}

bool WriteHandOff(const std::string& handOffPath, const std::string& page, std::string& reason) {
  reason.clear();
  if (!HandOffCarries(page)) return false;
  SetFileNormalNoOp(handOffPath);
  return WriteFileWhole(handOffPath, page + "\r\n", reason);
}

bool WriteHandOff(const std::string& handOffPath, const std::string& page) {
  std::string reason;
  return WriteHandOff(handOffPath, page, reason);
}

namespace {

// The first line of the file's bytes; nullopt when it is empty.
std::optional<std::string> FirstLine(const std::string& bytes) {
  std::size_t end = bytes.find_first_of("\r\n");
  std::string line = end == std::string::npos ? bytes : bytes.substr(0, end);
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace

std::optional<std::string> ReadHandOff(const std::string& handOffPath) {
  if (!FileExists(handOffPath)) return std::nullopt;
  std::string bytes;
  ReadFileBytes(handOffPath, bytes);
  return FirstLine(bytes);
}

bool CompleteHandOff(const std::string& handOffPath, std::string& reason) {
  SetFileNormalNoOp(handOffPath);
  // A file gone already (reason empty) is as good as deleted.
  return DeleteFileAt(handOffPath, reason) || reason.empty();
}

namespace {

// Reads a hand-off or raise file for its receiver: false when it is missing
// or is the version taken before (whose delete is then tried again; its
// failure was told when it was taken); else its bytes and stamp.
bool ReadUntaken(const std::string& path, HandOffTaken& taken, std::string& bytes,
                 FileStamp& stamp) {
  if (!ReadFileBytes(path, bytes, stamp)) {
    taken = {};
    return false;
  }
  if (taken.held) {
    if (taken.stamp == stamp && taken.bytes == bytes) {
      std::string reason;
      if (CompleteHandOff(path, reason)) taken = {};
      return false;
    }
    taken = {};
  }
  return true;
}

// Deletes a file whose request was carried out; one that cannot be deleted
// is said once on standard error and kept in `taken`.
void DeleteTaken(const std::string& path, const FileStamp& stamp, const std::string& bytes,
                 HandOffTaken& taken) {
  std::string reason;
  if (!CompleteHandOff(path, reason)) {
    taken = {true, stamp, bytes};
    TellOnStandardError(FileNotDeletedMessage(path, reason));
  }
}

}  // namespace

bool ReceiveHandOff(const std::string& handOffPath, HandOffTaken& taken, ViewerPort& viewer,
                    MainWindowPort& window) {
  std::string bytes;
  FileStamp stamp;
  if (!ReadUntaken(handOffPath, taken, bytes, stamp)) return false;
  std::optional<std::string> page = FirstLine(bytes);
  if (!page) return false;
  viewer.ViewerNavigate(*page);
  DeleteTaken(handOffPath, stamp, bytes, taken);
  window.SetMainWindowNormal();
  window.RaiseMainWindow();
  return true;
}

bool WriteRaiseRequest(const std::string& raisePath, std::string& reason) {
  return WriteFileWhole(raisePath, "", reason);
}

bool WriteRaiseRequest(const std::string& raisePath) {
  std::string reason;
  return WriteRaiseRequest(raisePath, reason);
}

bool ReceiveRaiseRequest(const std::string& raisePath, HandOffTaken& taken,
                         MainWindowPort& window) {
  std::string bytes;
  FileStamp stamp;
  if (!ReadUntaken(raisePath, taken, bytes, stamp)) return false;
  DeleteTaken(raisePath, stamp, bytes, taken);
  window.RaiseMainWindow();
  return true;
}

}  // namespace zant
