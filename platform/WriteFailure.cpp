#include "platform/WriteFailure.h"

namespace zant {

namespace {

std::string WithReason(std::string text, const std::string& reason) {
  if (!reason.empty()) text += ": " + reason;
  return text + ".";
}

}  // namespace

std::string FileNotWrittenMessage(const std::string& path, const std::string& reason) {
  return WithReason("Could not write the file \"" + path + "\"", reason);
}

std::string DataFolderNotWritableMessage(const std::string& folder, const std::string& reason) {
  return WithReason("Could not write to the data folder \"" + folder + "\"", reason);
}

}  // namespace zant
