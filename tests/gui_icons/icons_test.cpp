// The pictures drawn in code: every tree index and toolbar key has its own
// picture at 16 and 24 pixels, and unknown ones give none.

#include "platform/qt/Icons.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

namespace {

struct Named {
  QString name;
  QIcon icon;
};

std::vector<Named> AllIcons() {
  std::vector<Named> all;
  for (int index : {1, 2, 4, 8})
    all.push_back({QString("tree %1").arg(index), zant::TreeImage(index)});
  for (const char* key :
       {"last", "forward", "prev", "next", "stop", "refresh", "home", "print", "locate"}) {
    all.push_back({QString("toolbar %1").arg(key), zant::ToolbarIcon(key)});
  }
  all.push_back({"program", zant::ProgramIcon()});
  return all;
}

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 128) ++count;
    }
  }
  return count;
}

TEST(Icons, EveryIndexAndKeyHasAVisiblePictureAtBothSizes) {
  for (const Named& n : AllIcons()) {
    SCOPED_TRACE(n.name.toStdString());
    ASSERT_FALSE(n.icon.isNull());
    for (int size : {16, 24}) {
      const QImage image = n.icon.pixmap(size, size).toImage();
      EXPECT_EQ(image.size(), QSize(size, size));
      // Not blank, and not a filled square either: a picture with a shape.
      const int opaque = OpaquePixels(image);
      EXPECT_GT(opaque, size * size / 8);
      EXPECT_LT(opaque, size * size);
    }
  }
}

TEST(Icons, PicturesAreDistinct) {
  const std::vector<Named> all = AllIcons();
  for (int size : {16, 24}) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      const QImage a = all[i].icon.pixmap(size, size).toImage();
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const QImage b = all[j].icon.pixmap(size, size).toImage();
        EXPECT_NE(a, b) << all[i].name.toStdString() << " and " << all[j].name.toStdString()
                        << " look the same at " << size << " px";
      }
    }
  }
}

TEST(Icons, UnknownIndexOrKeyGivesNoPicture) {
  for (int index : {0, 3, 5, 16, -1}) EXPECT_TRUE(zant::TreeImage(index).isNull()) << index;
  // A separator button has no key; keys are matched exactly.
  for (const char* key : {"", "back", "Home", "locate ", "sep"}) {
    EXPECT_TRUE(zant::ToolbarIcon(key).isNull()) << key;
  }
}

}  // namespace
