/*
 * Builds the contents trees' image list by storing each drawn picture under the index that
 * TreeImage takes.
 */
#include "platform/qt/ImageList.h"

#include "platform/TreeSink.h"
#include "platform/qt/Icons.h"

namespace zant::qt {

ImageList ContentsTreeImages() {
  ImageList list;
  for (int index : {kImageFolder, kImageFolderOpen, kImageRoot, kImagePage}) {
    list.Add(index, TreeImage(index));
  }
  return list;
}

}  // namespace zant::qt
