#include "engine/PageLinks.h"

#include <QDesktopServices>

namespace zant::qt {

namespace {

bool IsWebAddress(const QUrl& url) {
  return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Stands for the window a link asked for: takes the link's first request,
// sends it where an ordinary link from the page would go, and goes away.
class NewWindowCatcher : public QWebEnginePage {
 public:
  explicit NewWindowCatcher(HelpPage& owner) : QWebEnginePage(&owner), owner_(owner) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    // A window opened by a script starts empty; its address comes next.
    if (url.isEmpty() || url == QUrl(QStringLiteral("about:blank"))) return false;
    if (!owner_.HandOut(url)) owner_.load(url);
    deleteLater();
    return false;
  }

 private:
  HelpPage& owner_;
};

}  // namespace

LinkOpener DesktopOpener() {
  return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

bool OpensOutside(const QUrl& link, const QUrl& shown) {
  if (link.scheme() == QLatin1String("mailto")) return true;
  if (!IsWebAddress(link)) return false;
  // A web page shown in the view keeps its own links.
  return !IsWebAddress(shown);
}

HelpPage::HelpPage(QObject* parent) : QWebEnginePage(parent), opener_(DesktopOpener()) {}

bool HelpPage::HandOut(const QUrl& link) {
  if (!OpensOutside(link, url())) return false;
  if (opener_) opener_(link);
  return true;
}

bool HelpPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (type == NavigationTypeLinkClicked && HandOut(url)) return false;
  return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage* HelpPage::createWindow(WebWindowType) {
  return new NewWindowCatcher(*this);
}

}  // namespace zant::qt
