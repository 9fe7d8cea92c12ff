#include "collection/ContentList.h"

#include "collection/EventPacing.h"
#include "platform/FileSystem.h"

namespace zant {

void WriteContentList(RunState& state, Host& host) {
  const std::string& path = state.paths.ContentListFile;
  std::string& text = state.scan.ContentListBuffer;
  EventPacer pacer(host);

  std::size_t size = state.settings.RootName.size() + 6;
  for (const std::string& page : state.scan.FindFilesResults2) size += page.size() + 2;
  text.clear();
  text.reserve(size);

  text += state.settings.RootName;
  text += "\r\n";
  for (const std::string& page : state.scan.FindFilesResults2) {
    text += page;
    text += "\r\n";
    pacer.Step();
  }
  // An empty entry after the last page, then the closing line end: the file
  // ends with two empty lines.
  text += "\r\n";

  SetFileNormal(path);
  WriteFileWhole(path, text + "\r\n");
  SetFileHidden(path);
}

}  // namespace zant
