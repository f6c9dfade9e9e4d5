// The UI root's skill dialog: built in its step, opened by the top bar, and
// kept current by the skill system's replies through the root's one skill UI,
// which also serves the field-combat HUD.
#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/heroes/tests/SkillDlgFixture.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/SmSoundMng.h"

namespace {

using namespace skilldlgtest;

class RootSkillUiTest : public SkillDlgTest {
 protected:
  void SetUp() override {
    SkillDlgTest::SetUp();
    m_pUI = std::make_unique<CSmUIBase>();
    for (int step : {61, 63}) m_pUI->BuildStep(step);
    WatchMessageBox(*m_pUI, [this](const std::string& text, bool) { m_Log.push_back(text); });
  }
  void TearDown() override {
    m_pBoxWatch.reset();
    m_pUI.reset();
    SkillDlgTest::TearDown();
  }
  template <class Record>
  void Reply(uint16_t id, Record record) {
    const CMemoryBuffer bytes = WriteRecord(record);
    GetClientSkillSystem().HandleSkillMessage(id, bytes.GetData(), bytes.GetLength());
  }
  void LearnReply(uint32_t id) {
    SGS2CC_LearnSkillRT answer;
    answer.m_Result = 0;
    answer.m_SkillID = id;
    Reply(NMSG_GS_C_SKILL_LearnSkillRT, answer);
  }
  void LevelReply(uint32_t id, uint16_t level) {
    SSkillDataInfo_SwardSoul record;
    record.m_SkillID = id;
    record.m_Stage = 1;
    record.m_SkillLevel = level;
    Reply(NMSG_GS_C_SKILL_SkillData, record);
  }
  void PutOnReply(uint32_t slot0) {
    SGS2CC_Puton_rt answer;
    answer.m_Result = 0;
    answer.m_SlotSkills[0] = slot0;
    Reply(NMSG_GS_C_SKILL_PutonRT, answer);
  }
  CSkillLearnDlg& Dlg() { return m_pUI->m_SkillLearnDlg; }
  std::string Level() { return TextOf(Dlg().GetActiveDlg().GetSlot(0).m_pLevel); }

  std::unique_ptr<CSmUIBase> m_pUI;
};

TEST_F(RootSkillUiTest, ALearnRefreshesTheHiddenDialogALevelOrPutOnOnlyTheShownOne) {
  ASSERT_TRUE(Dlg().IsBuild());
  EXPECT_FALSE(Dlg().isVisible());
  EXPECT_EQ(m_pUI->GetDlgByType(63), &Dlg().GetActiveDlg());
  LearnReply(kActive);
  EXPECT_EQ(Level(), "1");
  LevelReply(kActive, 4);
  PutOnReply(kActive);
  EXPECT_EQ(Level(), "1");
  EXPECT_FALSE(Dlg().GetActiveDlg().GetPutonIcon(0)->isVisible());

  m_pUI->m_UIMainUp.OpenSkillLearn(0);
  ASSERT_TRUE(Dlg().isVisible());
  EXPECT_EQ(Level(), "4");
  EXPECT_TRUE(Dlg().GetActiveDlg().GetPutonIcon(0)->isVisible());
  LevelReply(kActive, 5);
  EXPECT_EQ(Level(), "5");
  PutOnReply(CSkillPutonSystem::kEmpty);
  EXPECT_FALSE(Dlg().GetActiveDlg().GetPutonIcon(0)->isVisible());
}

TEST_F(RootSkillUiTest, TheTopBarOpensTheDialogOnceAndOnTheLastPage) {
  uint32_t now = 1000;
  CSmSoundMng sounds([&now] { return now; });
  m_pUI->m_UIMainUp.OpenSkillLearn(0);
  ASSERT_TRUE(Dlg().isVisible());
  EXPECT_FALSE(sounds.PlayEffect(15, 0.1f)) << "opening played it";
  Dlg().OnPassiveTab();
  // A frame lets the turn's actions belong to the action manager alone, which
  // the root's cleanup stops before its members go.
  m_Stage.Stage().frame();
  now += 200;
  Learn(kActive, 3);
  m_pUI->m_UIMainUp.OpenSkillLearn(0);  // already up: nothing
  EXPECT_TRUE(sounds.PlayEffect(15, 0.1f)) << "no second sound";
  EXPECT_EQ(Dlg().GetCurPage(), 1);
  // The helper target closes it all, then opens it as it was left.
  Dlg().OnClose();
  m_pUI->OpenHelperTarget(23);
  EXPECT_TRUE(Dlg().isVisible());
  EXPECT_EQ(Dlg().GetCurPage(), 1);
}

}  // namespace
