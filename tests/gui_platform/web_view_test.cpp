// The web browser view: addresses in, the same addresses and titles out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/qt/QtText.h"
#include "platform/qt/WebView.h"
#include "support/TempDir.h"

namespace {

using zant::PageCommand;
using zant::PageCommandOption;
using zant::qt::WebView;
using zant::test::TempDir;

// Loads written pages and about: texts into a real engine view and checks that the addresses and
// titles it reports are the ones handed in, as plain path text with no URL escapes. Further tests
// cover history, commands, PDF output and the clipboard. Loading is asynchronous, so the tests go
// through Load or wait on a signal spy before they read the view. This is the limit for one such
// wait.
constexpr int kLoadTimeoutMs = 30000;

class WebViewTest : public ::testing::Test {
 protected:
  // Navigates and waits for the completion event; gives its address.
  QString Load(const std::string& address) {
    // The spy must exist before Navigate, or a quick completion would be missed.
    QSignalSpy done(&view, &WebView::DocumentComplete);
    view.Navigate(address);
    // This text equals no address, so a load that timed out shows up as a failed comparison in
    // tests that check the result.
    if (!done.wait(kLoadTimeoutMs)) return QStringLiteral("<no DocumentComplete>");
    return done.takeLast().at(0).toString();
  }

  // Members are destroyed in reverse order, so the view goes before the directory that holds its
  // pages.
  TempDir dir;
  WebView view;
};

TEST_F(WebViewTest, FilePathWithBlanksIsReportedAsTheSamePathText) {
  const std::string page =
      dir.Write("My Help/0100 Setup/0200 Axes.htm",
                "<html><head><title>Axes of the machine</title></head><body>x</body></html>");
  // The blanks must come back as blanks, not as %20.
  EXPECT_EQ(Load(page).toStdString(), page);
  EXPECT_EQ(view.LocationURL(), page);
  EXPECT_EQ(view.LocationName(), "Axes of the machine");
  EXPECT_FALSE(view.Busy());
}

TEST_F(WebViewTest, TrailingBlankOfAHandedOverPathIsDropped) {
  const std::string page = dir.Write("x y/p.htm", "<title>P</title>");
  // Only the blank at the end is dropped; the one inside the folder name stays.
  EXPECT_EQ(Load(page + " ").toStdString(), page);
  EXPECT_EQ(view.LocationName(), "P");
}

TEST_F(WebViewTest, FileUrlIsReportedAsLocalPath) {
  const std::string page = dir.Write("a b/p.htm", "<title>P</title>");
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page));
  // The encoded URL holds "a%20b", and the view has to decode it back to "a b" as well as strip
  // the scheme.
  EXPECT_EQ(Load(url.toString(QUrl::FullyEncoded).toStdString()).toStdString(), page);
}

TEST_F(WebViewTest, AboutTextIsShownAsHtml) {
  const std::string address = "about:<title>Loading</title><p>Hello <b>there</b></p>";
  EXPECT_EQ(Load(address).toStdString(), address);
  EXPECT_EQ(view.LocationURL(), address);
  EXPECT_EQ(view.LocationName(), "Loading");
  // Rendered, not shown as source: the copied text has no tags.
  ASSERT_TRUE(view.ExecWB(PageCommand::SelectAll, PageCommandOption::DontPromptUser).ok);
  ASSERT_TRUE(view.ExecWB(PageCommand::Copy, PageCommandOption::PromptUser).ok);
  // Read without a wait, so Copy must have filled the clipboard by the time ExecWB returns. The
  // title is not part of the copied body.
  EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("Hello there"));
  EXPECT_TRUE(
      QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<b>there</b>")));
}

TEST_F(WebViewTest, LongAboutTextIsShownAndReported) {
  // Qt WebEngine's setHtml cannot show content above 2 MB once it is percent-encoded, and this
  // text with its markup passes two million characters.
  const std::string address = "about:<title>Long</title><p>" + std::string(2000000, 'x') + "</p>";
  // EXPECT_EQ would print both two-million-letter strings on a failure.
  EXPECT_TRUE(Load(address).toStdString() == address);
  EXPECT_EQ(view.LocationName(), "Long");
}

TEST_F(WebViewTest, AboutTextKeepsItsLettersAndSharesTheRendererWithPages) {
  // "é" reaches the view as one code-page byte; the title keeps it.
  const std::string address = "about:<title>Caf\xE9</title><p>Loading...</p>";
  // The address holds a byte that is not valid UTF-8, so the comparison uses ToQ's decoding and
  // not std::string.
  EXPECT_EQ(Load(address), zant::qt::ToQ(address));
  EXPECT_EQ(view.TitleQ(), QStringLiteral("Caf\u00E9"));
  const QWebEnginePage* page = view.findChild<QWebEngineView*>()->page();
  const qint64 renderer = page->renderProcessPid();
  // A process id of 0 means no renderer is running; without this check two zeros could pass as the
  // same renderer further down.
  EXPECT_NE(renderer, 0);
  // The first help page after it needs no second renderer process.
  Load(dir.Write("000 Main.htm", "<title>Main</title>"));
  EXPECT_EQ(view.LocationName(), "Main");
  EXPECT_EQ(page->renderProcessPid(), renderer);
  // Back to the text: shown and reported as before.
  QSignalSpy done(&view, &WebView::DocumentComplete);
  // GoBack only starts the move; the address is there once DocumentComplete has arrived.
  ASSERT_TRUE(view.GoBack());
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(done.takeLast().at(0).toString(), zant::qt::ToQ(address));
}

TEST_F(WebViewTest, PageWithoutTitleIsNamedByItsAddress) {
  const std::string address = "about:Loading ZANTHelp Directory...";
  Load(address);
  // With no title element the whole address serves as the name, "about:" included.
  EXPECT_EQ(view.LocationName(), address);
  const std::string page = dir.Write("plain page.htm", "<p>no title</p>");
  Load(page);
  EXPECT_EQ(view.LocationName(), page);
}

TEST_F(WebViewTest, HistoryMovesOnlyWherePagesExist) {
  EXPECT_FALSE(view.GoBack());
  EXPECT_FALSE(view.GoForward());
  const std::string first = dir.Write("first.htm", "<title>First</title>");
  const std::string second = dir.Write("second.htm", "<title>Second</title>");
  Load(first);
  // One loaded page is the start of the history, with nothing behind it.
  EXPECT_FALSE(view.GoBack());
  Load(second);

  QSignalSpy done(&view, &WebView::DocumentComplete);
  ASSERT_TRUE(view.GoBack());
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  // takeLast() also empties the spy, so the wait after GoForward is for a new completion.
  EXPECT_EQ(done.takeLast().at(0).toString().toStdString(), first);
  EXPECT_EQ(view.LocationName(), "First");
  ASSERT_TRUE(view.GoForward());
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(view.LocationURL(), second);
  EXPECT_FALSE(view.GoForward());
}

TEST_F(WebViewTest, TitleChangeIsSignalled) {
  QSignalSpy titles(&view, &WebView::TitleChanged);
  Load(dir.Write("t.htm", "<title>Spindle</title>"));
  // The title has its own signal, which need not have come when Load returns, so it is awaited
  // separately.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !titles.isEmpty(); }, kLoadTimeoutMs));
  // The last title counts, as others may be signalled while the page loads.
  EXPECT_EQ(titles.last().at(0).toString(), QStringLiteral("Spindle"));
}

TEST_F(WebViewTest, PrintToPdfWritesPdf) {
  Load(dir.Write("print me.htm", "<title>Print</title><h1>Printed page</h1>"));
  const std::string pdf = dir / "out file.pdf";
  ASSERT_TRUE(view.PrintToPdf(QString::fromStdString(pdf)));
  // The file is read at once, so PrintToPdf must have finished writing when it returns true. Every
  // PDF begins with these five characters.
  EXPECT_EQ(zant::test::ReadAll(pdf).substr(0, 5), "%PDF-");
}

TEST_F(WebViewTest, CommandsWithoutDocumentFailWithDescription) {
  // 99 names no command.
  for (PageCommand command : {PageCommand::Print, PageCommand::Copy, PageCommand::SelectAll,
                              static_cast<PageCommand>(99)}) {
    // Nothing has been loaded into the view. A refusal comes back as a result with a description
    // to show, for known and unknown commands alike.
    const zant::qt::ExecResult r = view.ExecWB(command, PageCommandOption::DoDefault);
    EXPECT_FALSE(r.ok) << static_cast<int>(command);
    EXPECT_FALSE(r.description.empty()) << static_cast<int>(command);
  }
  EXPECT_FALSE(view.PrintToPdf(QString::fromStdString(dir / "none.pdf")));
}

TEST_F(WebViewTest, PrintDialogIsNotShownWithoutScreen) {
  Load(dir.Write("p.htm", "<title>P</title>"));
  // A dialog opened here would wait for an answer that nobody gives.
  const zant::qt::ExecResult r = view.ExecWB(PageCommand::Print, PageCommandOption::DoDefault);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.description.empty());
}

TEST_F(WebViewTest, CopyWithoutSelectionLeavesClipboardAlone) {
  Load(dir.Write("p.htm", "<title>P</title><p>Body</p>"));
  // Set after the load, so the text can be lost to nothing but the Copy below.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  // Copying without a selection counts as success, but it must not empty the clipboard.
  EXPECT_TRUE(view.ExecWB(PageCommand::Copy, PageCommandOption::PromptUser).ok);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

}  // namespace
