// The links of a page and its right-click menu: web and mail links of help
// pages go to the desktop through the view's opener, everything else stays
// in the view; the menu holds only entries that work.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineView>

#include "engine/PageLinks.h"
#include "platform/qt/WebView.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"

namespace {

using zant::qt::WebView;
using zant::test::kLoadTimeoutMs;
using zant::test::TempDir;
using zant::test::WaitUntil;
constexpr int kRowHeight = 40;

// A page of links, one row each, in this order.
struct Link {
  const char* href;
  const char* target;
};
constexpr Link kLinks[] = {
    {"https://www.example.com/a", ""},         {"http://www.example.com/b", ""},
    {"mailto:help@example.com", ""},           {"other.htm", ""},
    {"https://www.example.com/new", "_blank"}, {"other.htm", "_blank"},
};

std::string LinkPage(const std::string& extra = {}) {
  std::string html = "<html><head><title>Links</title></head><body style=\"margin:0\">";
  for (const Link& l : kLinks) {
    html += std::string("<a style=\"display:block;height:") + std::to_string(kRowHeight) +
            "px\" href=\"" + l.href + "\" target=\"" + l.target + "\">" + l.href + "</a>";
  }
  return html + extra + "<p id=\"text\">Plain words</p></body></html>";
}

// Answers every request with one small page that links to another address
// of the same server.
class WebServer {
 public:
  WebServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, this] {
          s->readAll();
          const QByteArray body =
              "<html><body style=\"margin:0\"><a style=\"display:block;"
              "height:40px\" href=\"" +
              Url("/next").toUtf8() + "\">next</a></body></html>";
          s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\n\r\n" + body);
          s->disconnectFromHost();
        });
      }
    });
  }
  QString Url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }

 private:
  QTcpServer server_;
};

class PageLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(500, 400);
    view.SetLinkOpener([this](const QUrl& url) { opened.push_back(url.toString()); });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    other = dir.Write("other.htm", "<title>Other</title><p>Other page</p>");
    page = dir.Write("links.htm", LinkPage());
  }

  bool Shows(const std::string& address) {
    return WaitUntil([&] { return view.LocationURL() == address && !view.Busy(); }, kLoadTimeoutMs);
  }
  bool ShowsQ(const QString& address) { return Shows(address.toStdString()); }

  QWidget* Engine() { return view.findChild<QWebEngineView*>()->focusProxy(); }
  static QPoint Row(int row) { return {30, row * kRowHeight + kRowHeight / 2}; }

  void Click(int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Engine(), button, {}, Row(row));
  }

  // A page's renderer takes clicks only once it has drawn the page: the
  // click on the row is given again (now and then) until `landed` holds.
  template <typename Landed>
  bool ClickUntil(int row, Landed landed, Qt::MouseButton button = Qt::LeftButton) {
    int looks = 0;
    return WaitUntil([&] {
      if (landed()) return true;
      if (looks++ % 40 == 0) Click(row, button);
      return false;
    });
  }

  // The menu a right click at the row shows; nullptr when none shows.
  QMenu* MenuAt(int row) {
    QMenu* menu = nullptr;
    const bool shown = ClickUntil(
        row, [&] { return (menu = view.findChild<QMenu*>(QStringLiteral("pageMenu"))) != nullptr; },
        Qt::RightButton);
    return shown ? menu : nullptr;
  }

  static std::vector<std::string> Entries(const QMenu& menu) {
    std::vector<std::string> entries;
    for (const QAction* a : menu.actions()) {
      entries.push_back(
          a->isSeparator() ? "-" : a->text().toStdString() + (a->isEnabled() ? "" : " (off)"));
    }
    return entries;
  }

  TempDir dir;
  WebView view;
  std::vector<QString> opened;
  std::string other, page;
};

TEST(PageLinks, WebAndMailLinksOfHelpPagesOpenOutside) {
  const QUrl help = QUrl::fromLocalFile(QStringLiteral("/h/a.htm"));
  const QUrl web(QStringLiteral("https://www.example.com/"));
  struct Case {
    const char* link;
    QUrl shown;
    bool outside;
  };
  for (const Case& c :
       {Case{"https://x.example/", help, true}, Case{"http://x.example/", help, true},
        Case{"mailto:a@x.example", help, true}, Case{"file:///h/b.htm", help, false},
        Case{"https://x.example/", web, false}, Case{"mailto:a@x.example", web, true},
        Case{"ftp://x.example/", help, false}}) {
    EXPECT_EQ(zant::qt::OpensOutside(QUrl(QString::fromLatin1(c.link)), c.shown), c.outside)
        << c.link << " from " << c.shown.toString().toStdString();
  }
}

TEST_F(PageLinksTest, LinksOfAHelpPageGoOutsideOrStayInTheView) {
  struct Case {
    int row;
    const char* opened;  // what the opener gets; "" when the view shows the page
  };
  for (const Case& c : {Case{0, "https://www.example.com/a"}, Case{1, "http://www.example.com/b"},
                        Case{2, "mailto:help@example.com"}, Case{4, "https://www.example.com/new"},
                        Case{3, ""}, Case{5, ""}}) {
    SCOPED_TRACE(c.row);
    view.Navigate(page);
    ASSERT_TRUE(Shows(page));
    opened.clear();
    EXPECT_TRUE(ClickUntil(c.row, [&] { return !opened.empty() || view.LocationURL() != page; }));
    if (*c.opened) {
      ASSERT_FALSE(opened.empty());
      for (const QString& url : opened) EXPECT_EQ(url.toStdString(), c.opened);
      EXPECT_EQ(view.LocationURL(), page);
    } else {
      EXPECT_TRUE(Shows(other));
      EXPECT_TRUE(opened.empty());
    }
  }
}

// An address the program sends the view to (Jump to Web) is shown in it, and
// so is a link within the web page shown there.
TEST_F(PageLinksTest, WebPagesShownInTheViewKeepTheirLinks) {
  WebServer server;
  view.Navigate(server.Url("/").toStdString());
  ASSERT_TRUE(ShowsQ(server.Url("/")));
  EXPECT_TRUE(ClickUntil(0, [&] { return view.LocationQ() != server.Url("/"); }));
  EXPECT_TRUE(ShowsQ(server.Url("/next")));
  EXPECT_TRUE(opened.empty());
}

TEST_F(PageLinksTest, RightClickMenuHoldsOnlyWorkingEntries) {
  view.Navigate(other);
  ASSERT_TRUE(Shows(other));
  view.Navigate(page);
  ASSERT_TRUE(Shows(page));

  // On a link: its address can be copied.
  QMenu* menu = MenuAt(0);
  ASSERT_TRUE(menu);
  EXPECT_EQ(Entries(*menu),
            (std::vector<std::string>{"Back", "Forward (off)", "Reload", "-", "Copy (off)",
                                      "Copy Link Address", "Select All"}));
  QGuiApplication::clipboard()->clear();
  menu->findChild<QAction*>(QStringLiteral("pageCopyLink"))->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://www.example.com/a"));
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(WaitUntil([&] { return !view.findChild<QMenu*>(); }));

  // Away from links, after Select All: Copy works; Back goes back.
  menu = MenuAt(6);
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("pageCopyLink")));
  menu->findChild<QAction*>(QStringLiteral("pageSelectAll"))->trigger();
  menu->close();
  ASSERT_TRUE(WaitUntil([&] { return !view.findChild<QMenu*>(); }));
  menu = MenuAt(6);
  ASSERT_TRUE(menu);
  QAction* copy = menu->findChild<QAction*>(QStringLiteral("pageCopy"));
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isEnabled());
  copy->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Plain words")));
  menu->findChild<QAction*>(QStringLiteral("pageBack"))->trigger();
  menu->close();
  EXPECT_TRUE(Shows(other));
}

}  // namespace
