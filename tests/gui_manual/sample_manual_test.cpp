// A manual built by hand from the bundled sample collection, saved in
// another folder and opened in the web view: its figures load and the house
// style sheet applies.
//
// Set ZANT_MANUAL_GRAB to a file path to also get a picture of the view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BuildPipeline.h"
#include "app/NullWindowPorts.h"
#include "app/RunState.h"
#include "manual/ui/ManualWaitWindow.h"
#include "manual/ui/NoticeWindow.h"
#include "manual/ui/OpenManualBuilder.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/WebView.h"
#include "state/DataFiles.h"
#include "support/PdfTools.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant::test {
namespace {

constexpr int kWaitMs = 30000;

// Runs a script in the page and gives its result.
QVariant RunScript(QWebEnginePage* page, const QString& code) {
  auto result = std::make_shared<QVariant>();
  auto done = std::make_shared<bool>(false);
  page->runJavaScript(code, [result, done](const QVariant& value) {
    *result = value;
    *done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return *done; }, kWaitMs)) << code.toStdString();
  return *result;
}

// The folder node with this title.
int FolderNode(const RunState& state, const std::string& title) {
  for (int i = 2; i <= state.tree.nodeCount; ++i) {
    const ContentNode* node = state.tree.At(i);
    if (node->IsFolder && node->Title == title) return i;
  }
  return 0;
}

TEST(SampleManual, SavedManualShowsItsFiguresAndHouseStyle) {
  TempDir tmp;
  tmp.MakeDir("prog");
  std::filesystem::copy(std::string(ZANT_SOURCE_DIR) + "/samples/ZANT Docs", tmp / "prog/ZANT Docs",
                        std::filesystem::copy_options::recursive);
  RunState state;
  state.program.folder = tmp / "prog";
  state.program.fileName = "zanthelp";  // Vendrix
  tmp.MakeDir("data");
  FormDataFilePaths(state.paths, tmp / "data");
  ScriptedHost host;
  NullWindowPorts quiet;
  RunMainWindowLoadSteps(state, host, host, quiet);

  QWidget mainWindow;
  mainWindow.show();
  ui::ManualBuilderHooks hooks;
  const std::string saved = tmp / "elsewhere/Vendrix Manual.html";
  tmp.MakeDir("elsewhere");
  std::string answer = saved;
  hooks.saveDialog = [&](const std::string&) { return answer; };
  QPointer<ui::ManualBuilderWindow> builder = ui::OpenManualBuilder(
      {state.manual, state.tree, state.parts, state.settings, state.paths, state.program,
       state.preferences},
      host, &mainWindow, [](bool) {}, hooks);
  ASSERT_TRUE(builder);

  // Two folders with figures, added by hand; the tree shows them without
  // their numbers.
  for (const char* title : {"Operator Panel", "Axes"}) {
    const int node = FolderNode(state, title);
    ASSERT_NE(node, 0) << title;
    builder->tvPrint()->SetSelected(node);
    host.answers.push_back(MsgAnswer::Yes);
    builder->MenuAction(QStringLiteral("mnuAdd"))->trigger();
    ASSERT_TRUE(state.tree.At(node)->FolderAdded) << title;
  }
  builder->MenuAction(QStringLiteral("mnuSave"))->trigger();
  ASSERT_TRUE(state.manual.ManualSaved);
  ASSERT_TRUE(Exists(saved));

  // The saved manual in a view of its own, as a person opens it.
  qt::WebView view;
  view.resize(900, 1400);
  view.show();
  view.Navigate(saved);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return view.LocationURL() == saved && !view.Busy(); }, kWaitMs));
  auto* engine = view.findChild<QWebEngineView*>();
  ASSERT_TRUE(engine);
  QWebEnginePage* page = engine->page();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return RunScript(page, QStringLiteral("document.readyState === 'complete' && "
                                              "Array.from(document.images).every(i => i.complete)"))
            .toBool();
      },
      kWaitMs));

  // Every figure of the added pages has loaded.
  const QVariantList images =
      RunScript(page, QStringLiteral("Array.from(document.images).map(i => [i.getAttribute('src'), "
                                     "i.naturalWidth])"))
          .toList();
  EXPECT_EQ(images.size(), 3);  // panel keys, status lamps, homing
  for (const QVariant& image : images) {
    const QVariantList pair = image.toList();
    ASSERT_EQ(pair.size(), 2);
    EXPECT_GT(pair.at(1).toInt(), 0) << pair.at(0).toString().toStdString();
    EXPECT_TRUE(pair.at(0).toString().startsWith(QStringLiteral("file:///")))
        << pair.at(0).toString().toStdString();
  }

  // The house style: headings in its blue with a rule below, framed
  // figures, tinted notes.
  struct Style {
    const char* selector;
    const char* property;
    const char* value;
  };
  for (const Style& s : std::vector<Style>{{"h1", "color", "rgb(11, 74, 125)"},
                                           {"h1", "borderBottomStyle", "solid"},
                                           {"img.figure", "borderTopWidth", "1px"},
                                           {"img.figure", "display", "block"},
                                           {".note", "backgroundColor", "rgb(238, 245, 252)"}}) {
    SCOPED_TRACE(std::string(s.selector) + " " + s.property);
    EXPECT_EQ(
        RunScript(page, QStringLiteral("getComputedStyle(document.querySelector('%1')).%2")
                            .arg(QString::fromUtf8(s.selector), QString::fromUtf8(s.property)))
            .toString()
            .toStdString(),
        s.value);
  }

  if (const char* grab = std::getenv("ZANT_MANUAL_GRAB"); grab != nullptr && *grab != '\0') {
    // Waits for a drawn picture (not one flat colour) before saving it.
    QImage picture;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          picture = view.grab().toImage();
          return !picture.isNull() && picture.pixel(20, 20) != picture.pixel(200, 60);
        },
        kWaitMs));
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(grab)));
  }

  if (const char* grab = std::getenv("ZANT_MANUAL_GRAB"); grab != nullptr && *grab != '\0') {
    // The builder window with its preview, and its progress window.
    const QString base = QString::fromLocal8Bit(grab);
    builder->PreviewNavigate(state.paths.WorkingManualFile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !builder->brwPrint()->Busy(); }, kWaitMs));
    QImage window;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          window = builder->grab().toImage();
          return window.pixel(window.width() - 60, 80) != window.pixel(window.width() - 60, 81) ||
                 window.pixel(window.width() - 200, 120) != window.pixel(10, 10);
        },
        kWaitMs));
    EXPECT_TRUE(window.save(base + QStringLiteral(".builder.png")));
    builder->ShowProgressWindow();
    EXPECT_TRUE(builder->WaitWindow()->grab().save(base + QStringLiteral(".wait.png")));
    builder->HideProgressWindow();
    builder->ShowNotice("File Done", true);
    EXPECT_TRUE(builder->Notice()->grab().save(base + QStringLiteral(".notice.png")));
    builder->CloseNotice();
  }

  // The same manual as a PDF book keeps its figures.
  answer = tmp / "elsewhere/Vendrix Manual.pdf";
  builder->MenuAction(QStringLiteral("mnuSavePdf"))->trigger();
  const QStringList figures = RunTool(QStringLiteral("pdfimages"),
                                      {QStringLiteral("-list"), QString::fromStdString(answer)})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(figures.size(), 2 + 3);  // two heading lines, then one line per figure
  EXPECT_NE(PdfSheets(answer)[0].find("Homing"), std::string::npos);

  host.answers.push_back(MsgAnswer::No);
  builder->close();
  delete builder.data();
}

}  // namespace
}  // namespace zant::test
