// The real program on Wayland: under a headless Weston of the test's own
// the main window comes up with its first page drawn, a second start hands
// its page over to it, neither writes anything to standard error, and the
// settings written at the end keep the window's place whole (a Wayland
// program never learns where its window stands). What the compositor shows
// is read from its screenshots; the program is ended by its Exit entry,
// pressed through the accessibility bus. Skips, saying why, where the
// machine has no Weston, no Qt Wayland plugin or no accessibility bus.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/AtSpiReader.h"
#include "support/DesktopSession.h"
#include "support/Installation.h"

namespace {

constexpr int kStartTimeoutMs = 180000;  // a first start builds the sample collection
constexpr int kEndTimeoutMs = 60000;

// The pages' colours: the directory pages' background and an unvisited or
// visited link (a page drawn, not only the page area's colour before it).
constexpr QRgb kPageBackground = 0xFFCCFFFF;
constexpr QRgb kLink = 0xFF0000EE;
constexpr QRgb kVisitedLink = 0xFF551A8B;
// The background of the page the second start hands over.
constexpr QRgb kHandedOverBackground = 0xFFFF00FF;

// Pictures of what the compositor shows, taken by weston-screenshooter.
class Screenshots {
 public:
  Screenshots(const zant::test::WaylandCompositor& compositor, QString tool)
      : tool_(std::move(tool)) {
    env_ = QProcessEnvironment::systemEnvironment();
    compositor.Join(env_);
  }

  // How many pixels of each colour the screen shows now; all zero when no
  // picture could be taken.
  std::vector<int> Count(const std::vector<QRgb>& colours) const {
    std::vector<int> counts(colours.size(), 0);
    QDir folder(QString::fromStdString(folder_.path()));
    for (const QString& old : folder.entryList(QDir::Files)) folder.remove(old);
    QProcess shot;
    shot.setProcessEnvironment(env_);
    shot.setWorkingDirectory(folder.path());
    shot.start(tool_, {});
    if (!shot.waitForFinished(kEndTimeoutMs) || shot.exitCode() != 0) return counts;
    const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    if (files.isEmpty()) return counts;
    const QImage image =
        QImage(folder.filePath(files.first())).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
          if (line[x] == colours[i]) ++counts[i];
        }
      }
    }
    return counts;
  }

 private:
  QString tool_;
  QProcessEnvironment env_;
  zant::test::TempDir folder_;
};

TEST(Wayland, WindowShowsItsPageAndTakesAHandedOverPageSilently) {
  const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms/libqwayland-generic.so");
  if (!QFile::exists(plugin)) GTEST_SKIP() << "no Qt Wayland plugin (package qt6-wayland)";
  const QString screenshooter = zant::test::FindProgram(QStringLiteral("weston-screenshooter"));
  if (screenshooter.isEmpty()) GTEST_SKIP() << "there is no weston-screenshooter";
  zant::test::RuntimeFolder runtime;
  zant::test::WaylandCompositor weston;
  if (const QString why = weston.Start(runtime); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  const Screenshots screen(weston, screenshooter);
  zant::test::AccessibilitySession session;
  if (const QString why = session.Start(QString(), runtime.Q()); !why.isEmpty()) {
    GTEST_SKIP() << why.toStdString();
  }

  const zant::test::Installation install(zant::test::Installation::Engine::Beside,
                                         zant::test::Installation::Collection::Samples);
  QProcessEnvironment env = install.Environment();
  session.Join(env, QString(), runtime.Q());
  weston.Join(env);

  QProcess first;
  install.StartIn(first, env);
  std::vector<int> seen;
  const bool drawn = QTest::qWaitFor(
      [&] {
        seen = screen.Count({kPageBackground, kLink, kVisitedLink});
        return (seen[0] > 10000 && seen[1] + seen[2] > 50) || first.state() == QProcess::NotRunning;
      },
      kStartTimeoutMs);
  ASSERT_TRUE(drawn && first.state() == QProcess::Running)
      << "no first page on the screen (page colour " << seen[0] << " pixels, links "
      << seen[1] + seen[2] << "): " << first.readAllStandardError().toStdString()
      << weston.Output().toStdString();

  const std::string page =
      install.Around().Write("My Pages/0200 Handed Over.htm",
                             "<html><head><title>Handed Over</title></head>\r\n"
                             "<body bgcolor=\"#FF00FF\"><p>Handed over</p></body></html>\r\n");
  QProcess second;
  install.StartIn(second, env, {QStringLiteral("-f"), QString::fromStdString(page)});
  ASSERT_TRUE(second.waitForFinished(kEndTimeoutMs));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(second.readAllStandardError().toStdString(), "");
  EXPECT_TRUE(QTest::qWaitFor([&] { return screen.Count({kHandedOverBackground})[0] > 10000; },
                              kStartTimeoutMs))
      << "the handed-over page is not on the screen";

  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(first.readAllStandardError().toStdString(), "");

  // Exit writes the settings and ends the program.
  const zant::test::AtSpiReader reader(session.AccessibilityAddress());
  const zant::test::Accessible app = reader.Application(QStringLiteral("ZANT Help"));
  ASSERT_TRUE(app.Valid()) << "the program is not on the accessibility bus";
  const zant::test::Accessible exit =
      reader.FindNamed(app, QStringLiteral("menu item"), QStringLiteral("Exit"));
  ASSERT_TRUE(exit.Valid() && reader.DoAction(exit));
  ASSERT_TRUE(first.waitForFinished(kEndTimeoutMs));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(first.readAllStandardError().toStdString(), "");
  const std::string settings = zant::test::ReadAll(install.Paths().SettingsFile);
  for (const char* key : {"\r\nTOP=", "\r\nLEFT="}) {
    const std::size_t at = settings.find(key);
    ASSERT_NE(at, std::string::npos) << key << " in " << settings;
    EXPECT_NE(settings[at + std::strlen(key)], '-') << "a place off the screen: " << settings;
  }
}

}  // namespace
