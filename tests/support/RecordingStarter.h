#pragma once
// A process starter that keeps the command lines it is given instead of
// starting anything.

#include <string>
#include <vector>

#include "options/ExternalEditors.h"

namespace zant::test {

class RecordingStarter : public ProcessStarter {
 public:
  bool canStart = true;
  std::vector<std::vector<std::string>> started;
  bool StartDetached(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return canStart;
  }
};

}  // namespace zant::test
