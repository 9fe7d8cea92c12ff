// Whether the platform chosen shows windows to nobody, read from
// QT_QPA_PLATFORM before the application object exists: the first platform
// of its list, without its options, in any case.
#include "platform/qt/Display.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

namespace {

TEST(Display, HeadlessPlatformChosenReadsTheFirstOfTheList) {
  struct Case {
    const char* given;
    bool headless;
  };
  const QByteArray before = qgetenv("QT_QPA_PLATFORM");
  for (const Case& c : std::vector<Case>{{"offscreen", true},
                                         {"offscreen;xcb", true},
                                         {"Offscreen:fontengine=freetype", true},
                                         {"minimal", true},
                                         {"xcb;offscreen", false},
                                         {"wayland", false}}) {
    qputenv("QT_QPA_PLATFORM", c.given);
    EXPECT_EQ(zant::qt::HeadlessPlatformChosen(), c.headless) << c.given;
  }
  qputenv("QT_QPA_PLATFORM", before);
}

}  // namespace
