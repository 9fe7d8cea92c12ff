#pragma once
// The manual builder's port for a run without its windows (benchmarks,
// fuzzing, tests that watch a few calls by overriding them): every operation
// does nothing, printing and writing succeed, the save dialog is cancelled
// and the clipboard is empty.

#include <string>

#include "manual/ManualPort.h"

namespace zant {

class NullManualPort : public ManualPort {
 public:
  void PreviewNavigate(const std::string&) override {}
  PrintOutcome PrintPreview() override { return {}; }
  PrintOutcome WriteManualPdf(const ManualBook&, const std::string&) override { return {}; }
  void PreviewSelectAllAndCopy() override {}
  std::string ClipboardText() override { return {}; }
  void ShowSaveState(const std::string&) override {}
  void ShowSaveLocation(const std::string&) override {}
  void SetBuilderCaption(const std::string&) override {}
  void SetPrintManualEnabled(bool) override {}
  void SetShowRtfEnabled(bool) override {}
  void SetBuilderEnabled(bool) override {}
  void FocusBuilder() override {}
  TreeSink* BuilderTree() override { return nullptr; }
  void ExpandBuilderRoot() override {}
  void SetBuilderNodeExpandedImage(int, int) override {}
  void ShowProgressWindow() override {}
  void HideProgressWindow() override {}
  void ShowNotice(const std::string&, bool) override {}
  void CloseNotice() override {}
  void SetMainMenusEnabled(bool) override {}
  void SetMainWindowEnabled(bool) override {}
  void FocusMainWindow() override {}
  std::string ShowSaveDialog(const std::string&, const SaveStart&) override { return {}; }
  bool OpenWithDefaultHandler(const std::string&) override { return true; }
};

}  // namespace zant
