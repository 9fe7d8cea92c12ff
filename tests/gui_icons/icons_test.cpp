// The pictures drawn in code: every tree index and toolbar key has its own
// picture at 16 and 24 pixels, and unknown ones give none. The toolbar and
// the windows take the icon theme's pictures where the theme has them.

#include "platform/qt/Icons.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "support/TempDir.h"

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

// An icon theme of its own for one test, the only theme Qt searches while
// it lives: each icon a plain square of one colour.
class TestTheme {
 public:
  TestTheme()
      : paths_(QIcon::themeSearchPaths()),
        fallback_(QIcon::fallbackSearchPaths()),
        name_(QIcon::themeName()) {
    dir_.Write("zant-test/index.theme",
               "[Icon Theme]\nName=zant-test\nDirectories=24x24/actions,24x24/apps\n\n"
               "[24x24/actions]\nSize=24\nType=Fixed\n\n"
               "[24x24/apps]\nSize=24\nType=Fixed\n");
    dir_.MakeDir("zant-test/24x24/actions");
    dir_.MakeDir("zant-test/24x24/apps");
    QIcon::setThemeSearchPaths({QString::fromStdString(dir_.path())});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("zant-test"));
  }
  ~TestTheme() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setFallbackSearchPaths(fallback_);
    QIcon::setThemeName(name_);
  }

  void Add(const char* folder, const QString& name, QColor colour) const {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(dir_ / "zant-test/24x24/") +
                           QLatin1String(folder) + QLatin1Char('/') + name + ".png"));
  }

 private:
  zant::test::TempDir dir_;
  QStringList paths_;
  QStringList fallback_;
  QString name_;
};

QImage At24(const QIcon& icon) {
  return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Toolbar keys with the freedesktop names of their commands.
const std::pair<const char*, const char*> kThemeNames[] = {
    {"last", "go-previous"}, {"forward", "go-next"},      {"prev", "go-up"},
    {"next", "go-down"},     {"stop", "process-stop"},    {"refresh", "view-refresh"},
    {"home", "go-home"},     {"print", "document-print"}, {"locate", "go-jump"},
};

TEST(Icons, ThemeIconsComeFirstAndDrawnOnesFillTheGaps) {
  TestTheme theme;
  // Every command's icon in a colour of its own, but none for printing.
  int shade = 0;
  for (const auto& [key, name] : kThemeNames) {
    if (QString(key) != "print") theme.Add("actions", name, QColor(0x20, 10 * ++shade, 0x40));
  }
  theme.Add("apps", QStringLiteral("zanthelp"), QColor(0xab, 0x12, 0x34));

  shade = 0;
  for (const auto& [key, name] : kThemeNames) {
    SCOPED_TRACE(key);
    const QImage image = At24(zant::ThemedToolbarIcon(key));
    if (QString(key) == "print") {
      EXPECT_EQ(image, At24(zant::ToolbarIcon(key)));
    } else {
      EXPECT_EQ(image.pixelColor(12, 12), QColor(0x20, 10 * ++shade, 0x40)) << name;
    }
  }
  EXPECT_EQ(At24(zant::WindowIcon()).pixelColor(12, 12), QColor(0xab, 0x12, 0x34));
  for (const char* key : {"", "back", "Home"}) {
    EXPECT_TRUE(zant::ThemedToolbarIcon(key).isNull()) << key;
  }
}

TEST(Icons, WithoutAThemeEveryIconIsTheDrawnOne) {
  TestTheme theme;  // empty
  for (const auto& [key, name] : kThemeNames) {
    EXPECT_EQ(At24(zant::ThemedToolbarIcon(key)), At24(zant::ToolbarIcon(key))) << key;
  }
  EXPECT_EQ(At24(zant::WindowIcon()), At24(zant::ProgramIcon()));
}

}  // namespace
