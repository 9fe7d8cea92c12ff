// The real program read as a screen reader reads it: on a private X server
// and D-Bus session whose accessibility bus (AT-SPI) is up before it starts,
// every window it opens is walked through the bus, and every interactive
// control must have a name a screen reader can say. The windows are opened
// as a screen reader's user opens them, by the actions of the menu entries
// and buttons on the bus. Skips, saying why, where the machine has no X
// server, D-Bus or AT-SPI.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <iostream>
#include <string>
#include <vector>

#include "support/AtSpiReader.h"
#include "support/DesktopSession.h"
#include "support/Installation.h"

namespace {

using ::testing::IsEmpty;
using zant::test::Accessible;
using zant::test::AtSpiReader;
using zant::test::AtSpiState;

constexpr int kStartTimeoutMs = 180000;  // a first start builds the sample collection
constexpr int kWindowTimeoutMs = 60000;

std::vector<std::string> Describe(const zant::test::NamingReport& report) {
  std::vector<std::string> lines;
  for (const auto& c : report.unnamed) {
    lines.push_back(c.where.substr(c.where.empty() ? 0 : 3) + " > " + c.role +
                    (c.description.empty() ? "" : " (description \"" + c.description + "\")"));
  }
  return lines;
}

// One window of the program: how a user opens it from the main window's
// menus (nothing: it comes by itself) and closes it again (nothing: it
// stays open).
struct WindowCase {
  const char* role;
  const char* name;
  const char* openedBy;  // a main window menu entry
  const char* closedBy;  // a button of the window
};

class ScreenReaderRun {
 public:
  explicit ScreenReaderRun(const QString& busAddress) : reader(busAddress) {}

  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWindowTimeoutMs) {
    return QTest::qWaitFor([&] { return condition() || program.state() == QProcess::NotRunning; },
                           timeoutMs) &&
           program.state() == QProcess::Running;
  }

  Accessible WaitForWindow(const WindowCase& w) {
    Accessible found;
    WaitFor([&] {
      found = reader.Window(app, QString::fromLatin1(w.role), QString::fromUtf8(w.name));
      return found.Valid();
    });
    return found;
  }

  // Presses the main window's menu entry of that caption; false when there
  // is none.
  bool ChooseMenuEntry(const Accessible& mainWindow, const char* caption) const {
    const Accessible entry =
        reader.FindNamed(mainWindow, QStringLiteral("menu item"), QString::fromUtf8(caption));
    return entry.Valid() && reader.DoAction(entry);
  }

  AtSpiReader reader;
  QProcess program;
  Accessible app;
};

TEST(ScreenReader, EveryInteractiveControlOfEveryWindowHasAName) {
  zant::test::RuntimeFolder runtime;
  zant::test::XServer x;
  if (const QString why = x.Start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  zant::test::AccessibilitySession session;
  if (const QString why = session.Start(x.Display(), runtime.Q()); !why.isEmpty()) {
    GTEST_SKIP() << why.toStdString();
  }

  const zant::test::Installation install(zant::test::Installation::Engine::Beside,
                                         zant::test::Installation::Collection::Samples);
  // A page the build cannot take brings the build error window up first.
  install.Around().Write("Programs/ZANT Help/ZANT Docs/070 Old Notes.html",
                         "<html><head><title>Old Notes</title></head></html>\n");
  QProcessEnvironment env = install.Environment();
  session.Join(env, x.Display(), runtime.Q());
  env.insert(QStringLiteral("ZANT_GL"), QStringLiteral("off"));

  ScreenReaderRun run(session.AccessibilityAddress());
  ASSERT_TRUE(run.reader.Connected()) << "cannot reach the accessibility bus";
  install.StartIn(run.program, env);
  ASSERT_TRUE(run.WaitFor(
      [&] {
        run.app = run.reader.Application(QStringLiteral("ZANT Help"));
        return run.app.Valid();
      },
      kStartTimeoutMs))
      << "the program never came on the accessibility bus: "
      << run.program.readAllStandardError().toStdString();

  const WindowCase buildErrors{"dialog", "Error on Build", nullptr, "OK"};
  const WindowCase mainWindow{"frame", "ZANT Help", nullptr, nullptr};
  const WindowCase others[] = {
      {"dialog", "Options", "Options...", "Done"},
      {"dialog", "About ZANT Help", "About", "OK"},
      {"dialog", "Jump to Web", "Jump to Web...", "Cancel"},
      {"frame", "Build Manual For Print", "Build Manual for Print...", nullptr},
  };

  auto check = [&](const WindowCase& w, const Accessible& window) {
    const zant::test::NamingReport report = zant::test::WalkForNames(run.reader, window);
    std::cout << "[ names    ] " << w.name << ": " << report.controls << " controls, "
              << report.unnamed.size() << " without a name\n";
    EXPECT_GT(report.controls, 0) << w.name;
    EXPECT_THAT(Describe(report), IsEmpty()) << w.name;
  };
  auto close = [&](const WindowCase& w, const Accessible& window) {
    const Accessible button = run.reader.FindNamed(window, QStringLiteral("push button"),
                                                   QString::fromLatin1(w.closedBy));
    ASSERT_TRUE(button.Valid()) << w.name << " has no button " << w.closedBy;
    ASSERT_TRUE(run.reader.DoAction(button));
    ASSERT_TRUE(run.WaitFor([&] { return !run.reader.Has(window, AtSpiState::Showing); }))
        << w.name << " stays open";
  };

  // The build error window comes during the start, before the main window.
  const Accessible errors = run.WaitForWindow(buildErrors);
  ASSERT_TRUE(errors.Valid()) << "no build error window";
  check(buildErrors, errors);
  close(buildErrors, errors);

  const Accessible main = run.WaitForWindow(mainWindow);
  ASSERT_TRUE(main.Valid()) << "no main window";
  ASSERT_TRUE(run.WaitFor([&] { return run.reader.Has(main, AtSpiState::Sensitive); }));
  // With its find bar open.
  ASSERT_TRUE(run.ChooseMenuEntry(main, "Find in Page..."));
  ASSERT_TRUE(run.WaitFor([&] {
    const Accessible field = run.reader.Find(main, [&](const Accessible& a) {
      return run.reader.Role(a) == QStringLiteral("text") && run.reader.Has(a, AtSpiState::Focused);
    });
    return field.Valid() && run.reader.Has(field, AtSpiState::Showing);
  })) << "the find bar did not open";
  check(mainWindow, main);

  for (const WindowCase& w : others) {
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(run.ChooseMenuEntry(main, w.openedBy)) << "no menu entry " << w.openedBy;
    const Accessible window = run.WaitForWindow(w);
    ASSERT_TRUE(window.Valid()) << w.openedBy << " opened no window " << w.name;
    check(w, window);
    if (w.closedBy) close(w, window);
  }

  run.program.kill();
  run.program.waitForFinished();
}

}  // namespace
