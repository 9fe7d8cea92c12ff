// The module's one exported function: the program finds it by name
// (EngineView.h) and reaches everything else through what it returns.
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "engine/BookPrinting.h"
#include "engine/PageView.h"
#include "platform/qt/EngineView.h"

namespace zant::qt {

namespace {

class Module final : public EngineModule {
 public:
  EngineView* MakeView(QWidget* parent, EngineViewEvents events) override {
    return new PageView(parent, std::move(events));
  }

  BookOutcome MakeBookPdf(const QByteArray& html, const QString& folder,
                          const QList<PdfChapter>& chapters, const QString& title,
                          QWidget* owner) override {
    return PrintBookPdf(html, folder, chapters, title, owner);
  }
};

}  // namespace

}  // namespace zant::qt

extern "C" zant::qt::EngineModule* zant_engine_module(int interfaceVersion, bool software) {
  if (interfaceVersion != zant::qt::kEngineInterfaceVersion) return nullptr;
  // The web view is a Qt Quick item; drawn in software it needs no OpenGL
  // context, and the window around it stays a plain raster window. Set
  // before the first Qt Quick window exists.
  if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  static zant::qt::Module module;
  return &module;
}
