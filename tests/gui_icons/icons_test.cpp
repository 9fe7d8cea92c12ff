// The program's pictures: every tree index and toolbar key has its own
// picture, and unknown ones give none; each is drawn at the size and pixel
// ratio asked for. The toolbar's pictures are the program's own under any
// icon theme, and a disabled button's picture is told apart from every
// enabled one. The windows take the theme's icon of the program where the
// theme has one.

#include "platform/qt/Icons.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "support/TempDir.h"
#include "viewer/ui/MainToolbar.h"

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

QImage Argb(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// On a screen of scale 2 (or 1.5) a picture has as many device pixels as
// that scale asks for, drawn at that size rather than enlarged from a smaller
// one, whether it is asked for as a pixmap or painted.
TEST(Icons, DrawnForTheScreensPixelRatio) {
  const struct {
    int logical;
    qreal ratio;
  } kCases[] = {{16, 1.0}, {24, 1.0}, {16, 2.0}, {24, 2.0}, {24, 1.5}, {32, 3.0}};
  for (const Named& n : AllIcons()) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(n.name.toStdString() + " at " + std::to_string(c.logical) + " px, scale " +
                   std::to_string(c.ratio));
      const int device = static_cast<int>(std::lround(c.logical * c.ratio));
      const QImage direct = Argb(n.icon.pixmap(QSize(device, device), 1.0));
      ASSERT_EQ(direct.size(), QSize(device, device));

      const QPixmap scaled = n.icon.pixmap(QSize(c.logical, c.logical), c.ratio);
      EXPECT_EQ(scaled.size(), QSize(device, device));
      EXPECT_DOUBLE_EQ(scaled.devicePixelRatio(), c.ratio);
      EXPECT_EQ(Argb(scaled), direct);

      QImage painted(device, device, QImage::Format_ARGB32_Premultiplied);
      painted.fill(Qt::transparent);
      painted.setDevicePixelRatio(c.ratio);
      QPainter painter(&painted);
      n.icon.paint(&painter, QRect(0, 0, c.logical, c.logical));
      painter.end();
      painted.setDevicePixelRatio(1.0);
      EXPECT_EQ(painted.convertToFormat(QImage::Format_ARGB32), direct);
    }
  }
}

// An icon theme of its own for one test, the only theme Qt searches while
// it lives, under the name given: each icon a plain square of one colour.
class TestTheme {
 public:
  explicit TestTheme(const QString& name = QStringLiteral("zant-test"))
      : paths_(QIcon::themeSearchPaths()),
        fallback_(QIcon::fallbackSearchPaths()),
        name_(QIcon::themeName()),
        folder_(name.toStdString()) {
    dir_.Write(folder_ + "/index.theme",
               "[Icon Theme]\nName=" + folder_ +
                   "\nDirectories=24x24/actions,24x24/legacy,24x24/apps\n\n"
                   "[24x24/actions]\nSize=24\nType=Fixed\n\n"
                   "[24x24/legacy]\nSize=24\nType=Fixed\n\n"
                   "[24x24/apps]\nSize=24\nType=Fixed\n");
    for (const char* folder : {"actions", "legacy", "apps"}) {
      dir_.MakeDir(folder_ + "/24x24/" + folder);
    }
    QIcon::setThemeSearchPaths({QString::fromStdString(dir_.path())});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(name);
  }
  ~TestTheme() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setFallbackSearchPaths(fallback_);
    QIcon::setThemeName(name_);
  }

  void Add(const char* folder, const QString& name, QColor colour) const {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(dir_ / (folder_ + "/24x24/")) +
                           QLatin1String(folder) + QLatin1Char('/') + name + ".png"));
  }

 private:
  zant::test::TempDir dir_;
  QStringList paths_;
  QStringList fallback_;
  QString name_;
  std::string folder_;
};

// The icon theme of the desktop by name, searched for where a desktop keeps
// its themes (the theme need not be installed).
class ThemeName {
 public:
  explicit ThemeName(const QString& name)
      : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    QStringList desktop;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
      desktop << data + QStringLiteral("/icons");
    QIcon::setThemeSearchPaths(desktop);
    QIcon::setThemeName(name);
  }
  ~ThemeName() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(name_);
  }

 private:
  QStringList paths_;
  QString name_;
};

QImage At24(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
  return Argb(icon.pixmap(QSize(24, 24), 1.0, mode));
}

// The freedesktop names of the toolbar's commands, which an icon theme has
// pictures for.
constexpr const char* kThemeNames[] = {"go-previous", "go-next",        "go-up",
                                       "go-down",     "process-stop",   "view-refresh",
                                       "go-home",     "document-print", "go-jump"};

// The toolbar's keys in button order.
std::vector<QString> ToolbarKeys() {
  std::vector<QString> keys;
  for (const zant::ui::ToolbarButtonDesign& design : zant::ui::kToolbarDesign) {
    if (*design.key != '\0') keys.push_back(QString::fromLatin1(design.key));
  }
  return keys;
}

TEST(Icons, ToolbarKeepsTheProgramsPicturesUnderAnyTheme) {
  std::vector<QImage> own;
  {
    TestTheme empty;
    for (const QString& key : ToolbarKeys()) own.push_back(At24(zant::ToolbarIcon(key)));
  }
  // A theme with a picture for every command, pale grey squares like the
  // legacy pictures of GNOME's theme, under the names of the common themes.
  for (const char* name : {"Adwaita", "breeze", "hicolor", "zant-test"}) {
    SCOPED_TRACE(name);
    TestTheme theme{QString::fromLatin1(name)};
    for (const char* themeName : kThemeNames) {
      theme.Add("actions", QString::fromLatin1(themeName), QColor(0xbe, 0xbe, 0xbe));
      theme.Add("legacy", QString::fromLatin1(themeName), QColor(0xbe, 0xbe, 0xbe));
    }
    zant::ui::MainToolbar toolbar;
    std::size_t i = 0;
    for (QAction* action : toolbar.actions()) {
      if (action->isSeparator()) continue;
      ASSERT_LT(i, own.size());
      EXPECT_EQ(At24(action->icon()), own[i]) << action->data().toString().toStdString();
      ++i;
    }
    EXPECT_EQ(i, own.size());
  }
}

TEST(Icons, WindowsTakeTheThemesProgramIconWhereThereIsOne) {
  {
    TestTheme theme;
    theme.Add("apps", QStringLiteral("zanthelp"), QColor(0xab, 0x12, 0x34));
    EXPECT_EQ(At24(zant::WindowIcon()).pixelColor(12, 12), QColor(0xab, 0x12, 0x34));
  }
  TestTheme empty;
  EXPECT_EQ(At24(zant::WindowIcon()), At24(zant::ProgramIcon()));
}

// How a picture shows on a background: composited onto it, the mean
// difference in luminance from the bare background (0 to 255); and the
// picture's own colourfulness, the spread of its red, green and blue (0 to
// 255) weighted by its opacity.
struct Showing {
  double contrast = 0;
  double colour = 0;
};

double Luminance(double r, double g, double b) {
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

Showing On(const QImage& picture, const QColor& background) {
  Showing s;
  const double bgY = Luminance(background.red(), background.green(), background.blue());
  const int pixels = picture.width() * picture.height();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      const double a = qAlpha(p) / 255.0;
      const double y1 = Luminance(qRed(p), qGreen(p), qBlue(p));
      s.contrast += a * std::abs(y1 - bgY);
      s.colour +=
          a * (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}));
    }
  }
  s.contrast /= pixels;
  s.colour /= pixels;
  return s;
}

// Whatever the theme, each toolbar button's disabled picture keeps less than
// half the contrast of its enabled one, on a light toolbar and on a dark one,
// and no colour: every enabled picture has colour, so an enabled button never
// looks like a disabled one.
TEST(Icons, EnabledAndDisabledButtonsAreToldApartUnderEveryTheme) {
  for (const char* name : {"", "Adwaita", "breeze"}) {
    ThemeName theme{QString::fromLatin1(name)};
    zant::ui::MainToolbar toolbar;
    for (const QColor& background : {toolbar.palette().color(QPalette::Window),
                                     QColor(0xef, 0xef, 0xef), QColor(0x31, 0x36, 0x3b)}) {
      SCOPED_TRACE(std::string("theme \"") + name + "\" on " + background.name().toStdString());
      for (QAction* action : toolbar.actions()) {
        if (action->isSeparator()) continue;
        SCOPED_TRACE(action->data().toString().toStdString());
        const Showing enabled = On(At24(action->icon()), background);
        const Showing disabled = On(At24(action->icon(), QIcon::Disabled), background);
        EXPECT_GT(enabled.contrast, 10.0);
        EXPECT_LT(disabled.contrast, 0.5 * enabled.contrast);
        EXPECT_GT(enabled.colour, 8.0);
        EXPECT_LT(disabled.colour, 1.0);
      }
    }
  }
}

}  // namespace
