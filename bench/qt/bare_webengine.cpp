// The floor of the start-up benchmark: a bare window showing one local HTML
// page in a web engine view, and nothing else.
//
//   bare_webengine <page> [width height [next-page]]   (default: 1024 x 768)
//
// With a next page, the Down arrow key loads it once, in place of the help
// viewer's next-page command (the floor of going to the next page).

#include <QApplication>
#include <QKeyEvent>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>

namespace {

// Sees the key before the view's page does (it would scroll the page).
class NextPageKey : public QObject {
 public:
  NextPageKey(QWebEngineView& view, QUrl next) : view_(view), next_(std::move(next)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !next_.isEmpty() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
      view_.load(next_);
      next_.clear();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWebEngineView& view_;
  QUrl next_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <page> [width height [next-page]]\n", argv[0]);
    return 2;
  }
  const int width = argc > 3 ? std::atoi(argv[2]) : 1024;
  const int height = argc > 3 ? std::atoi(argv[3]) : 768;
  // The same application set-up as the help viewer's.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QWebEngineView view;
  view.setWindowTitle(QStringLiteral("Bare WebEngine"));
  view.resize(width > 0 ? width : 1024, height > 0 ? height : 768);
  NextPageKey next(view, argc > 4 ? QUrl::fromLocalFile(QString::fromLocal8Bit(argv[4])) : QUrl());
  app.installEventFilter(&next);
  view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  view.show();
  // Keys go to it as they go to the help viewer's window, which asks for the
  // keyboard when it is shown.
  view.activateWindow();
  return QApplication::exec();
}
