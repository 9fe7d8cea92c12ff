#pragma once
// A help folder in a fresh temporary program folder, a content list written
// straight from a list of pages, and readers that turn the written
// directory pages into short summaries.

#include <string>
#include <utility>
#include <vector>

#include "app/RunState.h"
#include "collection/PathParts.h"
#include "navpages/DirectoryBuild.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant::test {

struct NavFixture {
  TempDir tmp;
  ScriptedHost host;
  RunState state;
  std::string root;
  std::vector<std::pair<std::string, bool>> writes;  // every page the build wrote, in order
  std::string buildTime = "1/2/2026 3:04:05 PM";

  NavFixture() {
    root = tmp.MakeDir("prog/ZANT Docs");
    state.HelpRoot = root;
    FormDataFilePaths(state.paths, tmp.MakeDir("data"));
    PrepareDirPageTexts(state.dirTexts);
  }

  std::string Path(const std::string& rel) const { return root + "/" + rel; }
  std::string Rel(const std::string& path) const {
    return path.compare(0, root.size() + 1, root + "/") == 0 ? path.substr(root.size() + 1) : path;
  }

  // Creates every page with authored content (or only the folders of the
  // 000 pages, where directory pages go), then writes the content list.
  void Collection(const std::vector<std::string>& pages, bool createFiles = true) {
    std::string list = "ZANT Help Content\r\n";
    for (const auto& rel : pages) {
      if (createFiles) {
        tmp.Write("prog/ZANT Docs/" + rel, Authored(rel));
      } else if (auto slash = rel.rfind('/');
                 slash != std::string::npos && rel.compare(slash + 1, 4, "000 ") == 0) {
        tmp.MakeDir("prog/ZANT Docs/" + rel.substr(0, slash));
      }
      list += Path(rel) + "\r\n";
    }
    list += "\r\n\r\n";
    WriteContentList(list);
  }
  void WriteContentList(const std::string& text) const {
    tmp.Write(state.paths.ContentListFile.substr(tmp.path().size() + 1), text);
  }
  static std::string Authored(const std::string& rel) { return "authored " + rel; }

  void WriteDataFiles() const {
    for (const std::string* p :
         {&state.paths.NavListFile, &state.paths.SettingsFile, &state.paths.SearchIndexFile})
      tmp.Write(p->substr(tmp.path().size() + 1), "x\r\n");
  }

  void Build() {
    DirectoryBuildHooks hooks;
    hooks.buildTime = [this] { return buildTime; };
    hooks.pageWritten = [this](const std::string& p, bool ok) { writes.emplace_back(Rel(p), ok); };
    // As the build pipeline runs the stage: the main page it gives is kept.
    state.settings.MainPage =
        BuildDirectoryPages({state.dirTexts, state.scan, state.paths, state.HelpRoot}, host, host,
                            state.paths.ContentListFile, hooks);
  }

  std::vector<std::string> WrittenPages() const {
    std::vector<std::string> out;
    for (const auto& w : writes) out.push_back(w.first);
    return out;
  }

  // A written page as "# Heading" followed by "label @ link below the root"
  // lines and "<hr>" lines.
  std::vector<std::string> Summary(const std::string& rel) const {
    std::vector<std::string> out;
    const std::string text = ReadAll(Path(rel));
    std::size_t start = 0;
    for (auto pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", start)) {
      const std::string line = text.substr(start, pos - start);
      start = pos + 2;
      const std::string open = state.dirTexts.HeadingOpen;
      if (line.starts_with(open)) {
        out.push_back("# " + line.substr(open.size(), line.size() - open.size() -
                                                          state.dirTexts.HeadingClose.size() -
                                                          std::string(" Directory").size()));
      } else if (line == "<hr>") {
        out.push_back(line);
      } else if (line.starts_with("<p><a href=\"")) {
        const std::size_t linkEnd = line.find("\">");
        const std::string link = line.substr(12, linkEnd - 12);
        const std::string label = line.substr(linkEnd + 2, line.size() - linkEnd - 2 - 8);
        out.push_back(label + " @ " + Rel(link));
      }
    }
    return out;
  }
};

}  // namespace zant::test
