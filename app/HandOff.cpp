#include "app/HandOff.h"

#include "platform/FileSystem.h"

namespace zant {

bool WriteHandOff(const std::string& handOffPath, const std::string& page) {
  SetFileNormalNoOp(handOffPath);
  return WriteFileWhole(handOffPath, page + "\r\n");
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

bool WriteRaiseRequest(const std::string& raisePath) {
  return WriteFileWhole(raisePath, "");
}

bool ReceiveRaiseRequest(const std::string& raisePath, MainWindowPort& window) {
  if (!FileExists(raisePath)) return false;
  DeleteFileAt(raisePath);
  window.RaiseMainWindow();
  return true;
}

}  // namespace zant
