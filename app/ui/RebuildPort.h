#pragma once
// The windows of the "-rebuild" run: the splash window where a screen shows
// it (none without one), and no main window. The run needs neither a web
// view nor a tree control: the tree loader fills a tree that keeps only its
// count, and the build error report goes to standard error, since the run
// ends before anybody could read a window.

#include <string>

#include "app/WindowPort.h"
#include "viewer/TreeSink.h"

namespace zant::ui {

class SplashWindow;

// A tree control that keeps nothing but the number of its nodes.
class CountingTree : public TreeSink {
 public:
  void Clear() override { count_ = 0; }
  int Add(int, const std::string&, const std::string&, int) override { return ++count_; }
  int Count() const override { return count_; }

 private:
  int count_ = 0;
};

class RebuildPort : public WindowPort {
 public:
  explicit RebuildPort(SplashWindow* splash) : splash_(splash) {}

  void ShowSplash() override;
  void HideSplash() override;
  void SplashNavigateAnimation(const std::string& path) override;
  TreeSink* MainTree() override { return &tree_; }
  void ShowBuildErrors(const std::string& text) override;

 private:
  SplashWindow* splash_;
  CountingTree tree_;
};

}  // namespace zant::ui
