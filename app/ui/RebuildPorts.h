#pragma once
// The window ports of the "-rebuild" run: no main window, no page view, no
// lists. The tree loader fills a tree that keeps only its count, and the
// build error report goes to standard error, since the run ends before
// anybody could read a window. The splash window (where a screen shows it)
// is the splash port's own.

#include <string>

#include "app/WindowPorts.h"
#include "platform/TreeSink.h"

namespace zant::ui {

// A tree control that keeps nothing but the number of its nodes.
class CountingTree : public TreeSink {
 public:
  void Clear() override { count_ = 0; }
  int Add(int, const std::string&, const std::string&, int) override { return ++count_; }
  int Count() const override { return count_; }

 private:
  int count_ = 0;
};

class RebuildPorts {
 public:
  WindowPorts Ports() { return {window_, viewer_, search_, bookmarks_, options_}; }

 private:
  class Window : public MainWindowPort {
   public:
    void ShowBuildErrors(const std::string& text) override;
  };
  class Viewer : public ViewerPort {
   public:
    TreeSink* MainTree() override { return &tree_; }

   private:
    CountingTree tree_;
  };

  Window window_;
  Viewer viewer_;
  SearchPort search_;
  BookmarkPort bookmarks_;
  OptionsDialogPort options_;
};

}  // namespace zant::ui
