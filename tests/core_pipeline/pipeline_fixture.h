#pragma once
// A small help collection in a temporary program folder and a data folder.

#include <string>
#include <vector>

#include "app/BuildPipeline.h"
#include "app/RunState.h"
#include "state/DataFiles.h"
#include "support/RecordingWindowPort.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant::test {

// A program folder with a help collection of five Vendrix pages (two of them
// for Ferravon are left out) and a data folder.
class PipelineFixture {
 public:
  TempDir tmp;
  std::string programFolder;
  std::string docs;
  std::string mainPage;

  PipelineFixture() {
    programFolder = tmp.MakeDir("prog");
    docs = tmp.MakeDir("prog/ZANT Docs");
    tmp.MakeDir("data");
    mainPage = docs + "/000 ZANT Help.htm";
  }

  void WriteCollection() {
    Page("000 ZANT Help.htm", "Main");
    Page("010 Welcome.htm", "Welcome");
    Page("0100 Setup/000 Setup.htm", "Setup");
    Page("0100 Setup/0110 Axes_VDX.htm", "Axes");
    Page("0100 Setup/0120 Spindle.htm", "Spindle");
    Page("0100 Setup/0130 Drives_FV.htm", "Drives");
    Page("0200 Tools_FV/000 Tools_FV.htm", "Tools");
  }
  static constexpr int kVendrixPages = 5;

  void Page(const std::string& rel, const std::string& title) {
    tmp.Write("prog/ZANT Docs/" + rel,
              "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>\n");
  }

  // A fresh run's state, as Main leaves it before the splash start-up.
  RunState NewState(const std::string& commandLine = "") const {
    RunState s;
    s.program.folder = programFolder;
    s.program.fileName = "zanthelp";
    s.program.major = 1;
    s.program.minor = 1;
    s.program.revision = 802;
    s.flags.CommandLine = commandLine;
    FormDataFilePaths(s.paths, tmp / "data");
    return s;
  }
};

}  // namespace zant::test
