#pragma once
// Where the links of a page go. A link to an http: or https: address in a
// help page (a page of the collection or a text of the program, both local
// files) opens in the desktop's web browser, a mailto: link in the mail
// program, both through an opener that tests replace. Links in a web page
// the view shows (Jump to Web) stay in the view, and so does every address
// the program itself sends the view to. A link that asks for a new window
// opens where an ordinary link would: outside, or in the same view.

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace zant::qt {

// Hands an address to a program outside (the browser, the mail program).
using LinkOpener = std::function<void(const QUrl&)>;

// The desktop's handler for the address (QDesktopServices).
LinkOpener DesktopOpener();

// Whether a link to `link` from the page at `shown` opens outside.
bool OpensOutside(const QUrl& link, const QUrl& shown);

// The page of a help view: it hands the links that open outside to its
// opener and keeps the rest.
class HelpPage : public QWebEnginePage {
  Q_OBJECT

 public:
  explicit HelpPage(QObject* parent);

  void SetOpener(LinkOpener opener) { opener_ = std::move(opener); }
  // Gives the link to the opener when it opens outside; true when it did.
  bool HandOut(const QUrl& link);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  LinkOpener opener_;
};

}  // namespace zant::qt
