// The floor of the start-up benchmark: a bare window showing one local HTML
// page in a web engine view, and nothing else.
//
//   bare_webengine <page> [width height]   (default: 1024 x 768 pixels)

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <page> [width height]\n", argv[0]);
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
  view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  view.show();
  return app.exec();
}
