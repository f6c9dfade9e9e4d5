/*
 * Checks the info panel of the active skills' page and the button that learns or levels up the
 * selected skill. A test sets the player's level, silver, honour and learnt skills, selects a
 * slot, and reads the panel's texts and colours. Pressing the button either logs a refusal through
 * the watched message box or sends a request, which a recorder on the game connection captures.
 * The page does not follow changed data by itself, so a refresh has to come before the panel is
 * read.
 */
#include <gtest/gtest.h>

#include "game/dialogs/heroes/tests/SkillDlgFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SkillRequestRecords.h"

namespace {

using namespace skilldlgtest;
using nettest::CTagged;

// Expected log lines as the message box watch writes them: the text follows "message ", and the
// silver question ends with its two answers.
constexpr const char* kLevelShort = "message 等级不足，不可以学习技能。";
constexpr const char* kSilverShort = "message 银两不足，是否前往财神到进行招财? [ok/cancel]";
constexpr const char* kHonourShort = "message 荣誉不足，不可以学习！";

class SkillPanelTest : public SkillDlgTest {
 protected:
  void SetUp() override {
    SkillDlgTest::SetUp();
    WatchMessageBox(*m_Root);
    m_pPage = NewPage<CSkill_active_dlg>();
  }
  const CSkillInfoPanel& Panel() { return m_pPage->GetPanel(); }
  // Selects the button of the skill (kActive + i) after a refresh.
  void Select(int i) {
    // The refresh comes first so that the press fills the panel from the data the test has just
    // set.
    m_pPage->RefreshDlg();
    Press(m_pPage, m_pPage->GetSlot(i).m_pButton);
  }
  void SkillUp() { Press(m_pPage, Panel().SkillUpButton()); }

  // The UI root, whose fortune dialog the silver question opens and whose
  // message box shows the refusals.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  CSkill_active_dlg* m_pPage = nullptr;
};

TEST_F(SkillPanelTest, TheDescriptionShowsTheIncrementsOfTheGrowingValuesInOrder) {
  Learn(kActive, 2);
  // Only values that grow get an increment: 30 - 20 = 10 and 6 - 4 = 2, while the 3 seconds stay
  // the same and add nothing. The costs are those of the current level 2, but the required level 3
  // belongs to the next one.
  Select(0);
  // Level 2: 20, 3, 4; level 3: 30, 3, 6.
  EXPECT_EQ(TextOf(Panel().SkillText()), "Hit 20, 3 s, +4( 等级增量 +10 )( 等级增量 +2 )");
  EXPECT_EQ(TextOf(Panel().Level()), "2");
  EXPECT_EQ(TextOf(Panel().SkillName()), "技能101");
  EXPECT_EQ(TextOf(Panel().NeedLevel()), "3");
  EXPECT_TRUE(White(Panel().NeedLevel()));
  EXPECT_EQ(TextOf(Panel().Money()), "200");
  EXPECT_EQ(TextOf(Panel().HonourCost()), "20");
  EXPECT_EQ(TextOf(Panel().Honour()), "100");
  EXPECT_EQ(ButtonText(Panel().SkillUpButton()), "升级");
}

TEST_F(SkillPanelTest, AnUnlearntSkillShowsLevelOneValuesWithoutIncrementsAndTheLevelOneCosts) {
  Select(4);
  EXPECT_EQ(TextOf(Panel().SkillText()), "Hit 10, 3 s, +2");
  EXPECT_EQ(TextOf(Panel().Level()), "0");
  EXPECT_EQ(TextOf(Panel().NeedLevel()), "1");
  EXPECT_EQ(TextOf(Panel().Money()), "100");
  EXPECT_EQ(TextOf(Panel().HonourCost()), "10");
  EXPECT_EQ(ButtonText(Panel().SkillUpButton()), "学习");
  // A skill whose required level the player lacks shows it in red.
  Press(m_pPage, m_pPage->GetSlot(1).m_pButton);
  EXPECT_EQ(TextOf(Panel().NeedLevel()), "4");
  EXPECT_TRUE(Red(Panel().NeedLevel()));
}

// The proficiency tables end at level 5: a level without a row costs the
// tables' empty value, -1, which no amount meets.
TEST_F(SkillPanelTest, ALevelWithoutACostRowShowsTheEmptyValueInRed) {
  m_Players.m_Own.m_CharInfo.m_Level = 20;
  Learn(kActive, 6);
  Select(0);
  // The cost of -1 is below any purse, so comparing amounts alone would paint it white. Red shows
  // that a missing row counts as unaffordable.
  EXPECT_EQ(TextOf(Panel().Money()), "-1");
  EXPECT_TRUE(Red(Panel().Money()));
  EXPECT_EQ(TextOf(Panel().HonourCost()), "-1");
  EXPECT_TRUE(Red(Panel().HonourCost()));
}

TEST_F(SkillPanelTest, DescriptionTextsAreNeverFormatsOnlyTheirValueTokensTakeValues) {
  // The first two %d take 7 and 8, the third finds no value and stays, and %s and %n are plain
  // text. A printf-style call would look for arguments that do not exist.
  Select(2);  // "%s%n%d%d%d" with the two values 7 and 8
  EXPECT_EQ(TextOf(Panel().SkillText()), "%s%n78%d");
}

// The fortune dialog is the UI root's.
TEST_F(SkillPanelTest, TheChecksRunLevelThenSilverThenHonourAndEachRefusalSendsNothing) {
  dialogkit::WatchShows(m_Root->m_UIZhaoCaiShenFuDlg, [this](bool shown) {
    if (shown) m_Log.push_back("fortune dialog");
  });
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  // Without a connection the empty list of sent messages at the end would prove nothing.
  ASSERT_TRUE(recorder.IsConnected());
  SActCharacterInfo& me = m_Players.m_Own.m_CharInfo;
  // Each row breaks one check, or two to show which comes first: with 99 silver and 9 honour
  // against costs of 100 and 10, only the silver question appears. The last row has honour 29
  // against the 30 that level 3 costs.
  struct SCase {
    const char* what;
    int button;
    int level;
    long long silver;
    int honour;
    const char* message;
  } cases[] = {
      {"level 3 at level 3", 0, 3, 1000, 100, kLevelShort},
      {"a skill that needs level 4", 1, 3, 1000, 100, kLevelShort},
      {"too little silver and honour", 4, 3, 99, 9, kSilverShort},
      {"a negative balance", 4, 3, -1000, 100, kSilverShort},
      {"too little honour", 4, 3, 1000, 9, kHonourShort},
      {"a level-up without the honour of level 3", 0, 5, 1000, 29, kHonourShort},
  };
  // Only button 0 has a learnt skill. Buttons 1 and 4 stay unlearnt and are checked against the
  // costs of level 1.
  Learn(kActive, 3);
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    me.m_Level = static_cast<unsigned short>(c.level);
    me.m_Currency.m_llMoney = c.silver;
    me.m_XiuZhen = c.honour;
    m_Log.clear();
    // The last case's message is gone: the box takes none while one shows.
    m_pBoxWatch->Hide();
    Select(c.button);
    SkillUp();
    EXPECT_EQ(m_Log, Log{c.message});
  }
  // The silver question leads to the fortune dialog.
  me.m_Currency.m_llMoney = 0;
  m_Log.clear();
  m_pBoxWatch->Hide();
  // The player still has level 5 and honour 29 from the last row, enough for this skill, so silver
  // alone is short.
  Select(4);
  SkillUp();
  ASSERT_TRUE(m_pBoxWatch->Ok());
  EXPECT_EQ(m_Log, (Log{kSilverShort, "fortune dialog"}));
  // One check after all the presses covers each refusal and the answered question.
  EXPECT_TRUE(recorder.WaitSent(1).empty());
}

TEST_F(SkillPanelTest, SilverIsComparedWhole) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  SActCharacterInfo& me = m_Players.m_Own.m_CharInfo;
  // This is 2147483653, which cut to 32 bits would turn negative and be refused.
  me.m_Currency.m_llMoney = (1LL << 31) + 5;
  Select(4);
  EXPECT_TRUE(White(Panel().Money()));
  SkillUp();
  // Equal is enough: a level-up of level 1 at exactly its cost.
  Learn(kActive + 5, 1);
  me.m_Currency.m_llMoney = kSilverPerLevel;
  Select(5);
  EXPECT_TRUE(White(Panel().Money()));
  SkillUp();
  EXPECT_TRUE(m_Log.empty());
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 2u);
  // An unlearnt skill sends the learn request and a learnt one the practice request, both carrying
  // just the skill id.
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_SKILL_LearnSkill);
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULong(kActive + 4).Get());
  EXPECT_EQ(sent[1].m_nId, NMSG_C_GS_SKILL_PracticeSkill);
  EXPECT_EQ(sent[1].m_Payload, CTagged().ULong(kActive + 5).Get());
}

TEST_F(SkillPanelTest, EnoughSilverButTooLittleHonourColoursOnlyTheHonour) {
  m_Players.m_Own.m_CharInfo.m_XiuZhen = 5;
  Select(4);
  EXPECT_TRUE(White(Panel().Money()));
  EXPECT_TRUE(Red(Panel().HonourCost()));
  EXPECT_EQ(TextOf(Panel().Honour()), "5");
  m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = 50;
  m_Players.m_Own.m_CharInfo.m_XiuZhen = 500;
  // No new press: the refresh alone must recolour the skill that is still selected. Now 50 silver
  // is short of 100, while 500 honour covers 10.
  m_pPage->RefreshDlg();
  EXPECT_TRUE(Red(Panel().Money()));
  EXPECT_TRUE(White(Panel().HonourCost()));
}

}  // namespace
