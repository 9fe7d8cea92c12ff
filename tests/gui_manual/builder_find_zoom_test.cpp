// The preview's find bar and zoom: the same keys as in the main window, the
// kept zoom level, and the builder's own Ctrl+A left to it.
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "builder_fixture.h"
#include "platform/ZoomSteps.h"
#include "platform/qt/FindBar.h"
#include "platform/qt/PageZoom.h"
#include "support/FindInPageChecks.h"

namespace zant::test {
namespace {

// Checks the builder preview's find bar and zoom in a builder that each test opens anew on the
// fixture's help collection. The first two tests write a page to the temporary folder and hand the
// preview and the find bar to shared find checks. The other two send Ctrl keys to the find box or
// the tree and read the outcome from the scripted host, the manual or the preview.
TEST_F(BuilderTest, PreviewFindBarCountsAndStepsThroughTheMatches) {
  Open();
  ASSERT_TRUE(ActivateWindow(*builder));
  CheckFindInPage(*builder, *builder->brwPrint(), *builder->findBar(),
                  tmp.Write("find page.htm", kFindPage));
}

TEST_F(BuilderTest, PreviewFindBarStartsFromTheReadersPlaceAndLeavesTheReaderThere) {
  Open();
  ASSERT_TRUE(ActivateWindow(*builder));
  CheckFindKeepsTheReadersPlace(*builder->brwPrint(), *builder->findBar(),
                                tmp.Write("long page.htm", kLongFindPage));
}

TEST_F(BuilderTest, CtrlAInTheFindBoxStillAddsTheSelection) {
  Open();
  ASSERT_TRUE(ActivateWindow(*builder));
  builder->tvPrint()->SetSelected(kTools);
  QTest::keyClick(builder->tvPrint()->Control(), Qt::Key_F, Qt::ControlModifier);
  QLineEdit* box = builder->findBar()->Box();
  ASSERT_TRUE(box->hasFocus());
  // Text in the box gives the line edit's own select-all something to take, so the question below
  // proves that the builder's command got the key.
  QTest::keyClicks(box, "Page");
  host.answers.push_back(MsgAnswer::Yes);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"Do you wish to add the file \"Tools\" to the manual"});
  EXPECT_EQ(Occurrences("Tools"), 1);
}

TEST_F(BuilderTest, PreviewShowsTheKeptZoomAndItsKeysChangeIt) {
  // The level is stored before Open so that it is there when the window is built.
  state.preferences.file = tmp / "conf/ZANT/zanthelp/preferences.conf";
  ASSERT_TRUE(SetPreferenceInt(state.preferences, kZoomPreference, 150));
  Open();
  qt::WebView& preview = *builder->brwPrint();
  EXPECT_EQ(preview.ZoomPercent(), 150);
  ASSERT_TRUE(ActivateWindow(*builder));
  QWidget* tree = builder->tvPrint()->Control();
  // Each step starts from the level the one before left, beginning at the stored 150: up to 175
  // and 200, back to 175, then Ctrl+0 jumps to 100.
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_Plus, 175}, {Qt::Key_Equal, 200}, {Qt::Key_Minus, 175}, {Qt::Key_0, 100}};
  for (const auto& [key, percent] : steps) {
    QTest::keyClick(tree, key, Qt::ControlModifier);
    EXPECT_EQ(preview.ZoomPercent(), percent) << key;
  }
  // A second record read from the same file shows what reached the disk, not what the running
  // state holds.
  Preferences kept;
  kept.file = state.preferences.file;
  ReadPreferences(kept);
  EXPECT_EQ(SavedZoomPercent(kept), 100);
  EXPECT_EQ(PreferenceValue(kept, kZoomPreference), "100");
}

}  // namespace
}  // namespace zant::test
