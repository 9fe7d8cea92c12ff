#include "platform/qt/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

// The pictures live in the program's resources (zanthelp.qrc), which a
// static library only links when something names them.
static void LoadIconResources() {
  static const bool loaded = [] {
    Q_INIT_RESOURCE(zanthelp);
    return true;
  }();
  static_cast<void>(loaded);
}

namespace zant {
namespace {

// A disabled picture: the picture in the greys of its own lightness, two
// fifths opaque. On any background it keeps two fifths of its contrast and
// none of its colour.
QImage Faded(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(line[x]);
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
    }
  }
  return image;
}

// Draws one SVG file at any size: the pixmaps asked for are rendered at
// exactly their size in device pixels (QIcon asks for size times the device
// pixel ratio), never scaled from another size.
class SvgIconEngine final : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& path)
      : path_(path), renderer_(std::make_shared<QSvgRenderer>(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap pm = pixmap(rect.size() * ratio, mode, state);
    pm.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, pm);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize fitted = renderer_->defaultSize();
    if (fitted.isEmpty()) return QSize();
    fitted.scale(size, Qt::KeepAspectRatio);
    return fitted;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const QSize fitted = actualSize(size, mode, state);
    if (fitted.isEmpty() || !renderer_->isValid()) return QPixmap();
    if (mode == QIcon::Disabled || mode == QIcon::Normal) return Rendered(fitted, mode);
    // Hover and selection look as the style makes them of the normal picture.
    QPixmap normal = Rendered(fitted, QIcon::Normal);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      QPixmap styled = QApplication::style()->generatedIconPixmap(mode, normal, &option);
      if (!styled.isNull()) return styled;
    }
    return normal;
  }

  QIconEngine* clone() const override { return new SvgIconEngine(*this); }
  QString key() const override { return QStringLiteral("ZantSvgIconEngine"); }
  bool isNull() override { return !renderer_->isValid(); }

 private:
  QPixmap Rendered(const QSize& size, QIcon::Mode mode) const {
    const QString cacheKey = QStringLiteral("zant-icon:%1:%2x%3:%4")
                                 .arg(path_)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(static_cast<int>(mode));
    QPixmap pm;
    if (QPixmapCache::find(cacheKey, &pm)) return pm;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return pm;  // a size past what memory holds
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer_->render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    pm = QPixmap::fromImage(mode == QIcon::Disabled ? Faded(image) : image);
    QPixmapCache::insert(cacheKey, pm);
    return pm;
  }

  QString path_;
  std::shared_ptr<QSvgRenderer> renderer_;
};

QIcon SvgIcon(const char* name) {
  LoadIconResources();
  return QIcon(new SvgIconEngine(QStringLiteral(":/zanthelp/icons/") + QLatin1String(name) +
                                 QStringLiteral(".svg")));
}

}  // namespace

QIcon TreeImage(int index) {
  switch (index) {
    case 1:
      return SvgIcon("folder");
    case 2:
      return SvgIcon("folder-open");
    case 4:
      return SvgIcon("book");
    case 8:
      return SvgIcon("page");
    default:
      return QIcon();
  }
}

QIcon ToolbarIcon(const QString& key) {
  struct Entry {
    const char* key;
    const char* file;
  };
  static constexpr Entry kEntries[] = {
      {"last", "back"}, {"forward", "forward"}, {"prev", "previous"},
      {"next", "next"}, {"stop", "stop"},       {"refresh", "refresh"},
      {"home", "home"}, {"print", "print"},     {"locate", "locate"},
  };
  for (const Entry& e : kEntries) {
    if (key == QLatin1String(e.key)) return SvgIcon(e.file);
  }
  return QIcon();
}

QIcon ProgramIcon() {
  return SvgIcon("zanthelp");
}

QIcon WindowIcon() {
  // An icon installed in the desktop's theme under the program's name wins over the drawn book.
  return QIcon::fromTheme(QString::fromLatin1(kProgramIconName), ProgramIcon());
}

}  // namespace zant
