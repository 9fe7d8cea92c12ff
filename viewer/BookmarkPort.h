#pragma once
// The main window's bookmarks tab: its "Remove BookMark" button, and the
// observer call the core makes whenever the bookmark table changed (loaded,
// emptied, added to or removed from), with the titles the list shows now.
// The main window owns one; tests record it, and runs without a window hand
// a null one (viewer/NullViewerPorts.h).

#include <string>
#include <vector>

namespace zant {

class BookmarkPort {
 public:
  virtual ~BookmarkPort() = default;

  virtual void HideRemoveButton() = 0;

  // Observer call: lstBookMarks shows these titles, in order.
  virtual void BookmarksChanged(const std::vector<std::string>& titles) = 0;
};

}  // namespace zant
