#pragma once
// A list of pictures addressed by index, as the trees and toolbars use them.

#include <QIcon>
#include <map>

namespace zant::qt {

class ImageList {
 public:
  void Add(int index, const QIcon& icon) { icons_[index] = icon; }
  // The picture at the index; a null icon when there is none.
  QIcon Icon(int index) const {
    auto it = icons_.find(index);
    return it == icons_.end() ? QIcon() : it->second;
  }
  bool Has(int index) const { return icons_.contains(index); }

 private:
  std::map<int, QIcon> icons_;
};

// The contents trees' pictures (Icons.h): closed folder (1), open
// folder (2), root book (4) and page (8).
ImageList ContentsTreeImages();

}  // namespace zant::qt
