#include "collection/ContentList.h"

#include "collection/EventPacing.h"
#include "platform/FileSystem.h"

namespace zant {

bool WriteContentList(ScanState& scan, const std::string& rootName,
                      const std::string& contentListPath, Host& host, std::string& reason) {
  const std::string& path = contentListPath;
  std::string& text = scan.ContentListBuffer;
  EventPacer pacer(host);

  std::size_t size = rootName.size() + 6;
  for (const std::string& page : scan.FindFilesResults2) size += page.size() + 2;
  text.clear();
  text.reserve(size);

  text += rootName;
  text += "\r\n";
  for (const std::string& page : scan.FindFilesResults2) {
    text += page;
    text += "\r\n";
    pacer.Step();
  }
  // An empty entry after the last page, then the closing line end: the file
  // ends with two empty lines.
  text += "\r\n";

  SetFileNormalNoOp(path);
  const bool written = WriteFileWhole(path, text + "\r\n", reason);
  SetFileHiddenNoOp(path);
  return written;
}

}  // namespace zant
