#pragma once
// The window ports of the "-rebuild" run: no main window, no page view, no
// lists (the null ports of app/NullWindowPorts.h). The tree loader fills a
// tree that keeps only its count, and the build error report goes to
// standard error, since the run ends before anybody could read a window.
// The splash window (where a screen shows it) is the splash port's own.

#include <string>

#include "app/NullWindowPorts.h"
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
  class Window : public NullMainWindowPort {
   public:
    void ShowBuildErrors(const std::string& text) override;
  };

  CountingTree tree_;
  Window window_;
  NullViewerPort viewer_{&tree_};
  NullSearchPort search_;
  NullBookmarkPort bookmarks_;
  NullOptionsDialogPort options_;
};

}  // namespace zant::ui
