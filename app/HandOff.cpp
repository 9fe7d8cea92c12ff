#include "app/HandOff.h"

#include "platform/FileSystem.h"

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

std::optional<std::string> ReadHandOff(const std::string& handOffPath) {
  if (!FileExists(handOffPath)) return std::nullopt;
  std::string bytes;
  ReadFileBytes(handOffPath, bytes);
  std::size_t end = bytes.find_first_of("\r\n");
  std::string line = end == std::string::npos ? bytes : bytes.substr(0, end);
  if (line.empty()) return std::nullopt;
  return line;
}

void CompleteHandOff(const std::string& handOffPath) {
  SetFileNormalNoOp(handOffPath);
  DeleteFileAt(handOffPath);
}

bool ReceiveHandOff(const std::string& handOffPath, ViewerPort& viewer, MainWindowPort& window) {
  std::optional<std::string> page = ReadHandOff(handOffPath);
  if (!page) return false;
  viewer.ViewerNavigate(*page);
  CompleteHandOff(handOffPath);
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

bool ReceiveRaiseRequest(const std::string& raisePath, MainWindowPort& window) {
  if (!FileExists(raisePath)) return false;
  DeleteFileAt(raisePath);
  window.RaiseMainWindow();
  return true;
}

}  // namespace zant
