// The UI root's big-hero dialog: built and hidden in its step, opened by the
// top bar's big-hero button once (a second press while it is up does
// nothing), turned to its chapter page by the training entry, and closed by
// closing all dialogs.
#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/heroes/tests/BigHeroFixture.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

using namespace bigherotest;

class RootBigHeroTest : public BigHeroTest {
 protected:
  void SetUp() override {
    BigHeroTest::SetUp();
    m_pUI = std::make_unique<CSmUIBase>();
    m_pUI->BuildStep(73);
  }
  void TearDown() override {
    m_pUI.reset();
    BigHeroTest::TearDown();
  }
  CSmUIBigHeroDlg& Dlg() { return m_pUI->m_UIBigHeroDlg; }

  std::unique_ptr<CSmUIBase> m_pUI;
};

TEST_F(RootBigHeroTest, TheTopBarOpensTheDialogOnceAndTheTrainingEntryOnTheChapterPage) {
  ASSERT_TRUE(Dlg().IsBuild());
  EXPECT_FALSE(Dlg().isVisible());
  m_pUI->m_UIMainUp.OnDaXia();
  ASSERT_TRUE(Dlg().isVisible());
  Dlg().OnPageNext();  // as after a drag to the chapter page
  m_pUI->m_UIMainUp.OnDaXia();  // already up: nothing
  EXPECT_FALSE(Dlg().GetMenuItem("bt_lilian")->isEnabled());
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_FALSE(Dlg().isVisible());

  m_pUI->m_UIMainUp.OpenBigHeroTraining();
  EXPECT_TRUE(Dlg().isVisible());
  EXPECT_EQ(Dlg().GetPageScroll().GetCurShowIndex(), 1);
  EXPECT_FALSE(Dlg().GetMenuItem("bt_lilian")->isEnabled());
  // A frame lets the turn's actions belong to the action manager alone.
  m_Stage.Stage().frame();
}

}  // namespace
