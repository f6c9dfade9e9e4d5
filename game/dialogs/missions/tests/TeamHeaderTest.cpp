// The team header: the members' rows from the team system, their damage
// shares, the slide, and the rows of a team that shrinks.
#include "game/dialogs/missions/CSmUITeamHeader.h"
#include "game/dialogs/missions/tests/BossFixture.h"
#include "game/dialogs/missions/tests/TeamLayouts.h"
#include "game/dialogs/social/CClientTeam.h"
#include "gx/menus/GxMenuItem.h"

namespace bosstest {
namespace {

// The layout is written before BuildDlg because the header is built from it, and the header starts
// hidden so that a test can set the members first and let setVisible(true) fill the rows. The
// members sit in the shared team system, so TearDown resets it to keep them out of the next test.
class TeamHeaderTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen4.layout", missiontest::TeamHeaderLayout());
    m_pHeader = m_Stage.Add<CSmUITeamHeader>(8);
    ASSERT_TRUE(m_pHeader->BuildDlg());
    m_pHeader->setVisible(false);
  }
  void TearDown() override {
    GetTeamClientSystem()->Reset();
    BossTest::TearDown();
  }
  // Replaces the members in place through the reference the team system hands out. Nothing here
  // tells the header, so a test shows it or calls RefreshList afterwards. The pairs' order becomes
  // the row order.
  static void SetMembers(const std::vector<std::pair<uint32_t, int>>& tallies) {
    std::vector<STeamPlayerInfo>& members = GetTeamClientSystem()->GetTeamPlayerInfo();
    members.clear();
    for (const auto& [id, tally] : tallies) {
      STeamPlayerInfo member;
      member.m_PlayerID = id;
      member.m_Name = "m" + std::to_string(id);
      member.m_Output = tally;
      members.push_back(member);
    }
  }
  CSmUITeamHeader* m_pHeader = nullptr;
};

// Shares round to the nearest percent: of a total of 3, 1 is 33.3 and gives 33, 2 is 66.7 and
// gives 67. A total of 0 must give 0 instead of dividing by it, and 4000000000 does not fit a
// signed 32-bit int.
TEST_F(TeamHeaderTest, SharesAreWholePercentsOfTheTeamsDamage) {
  const struct {
    const char* name;
    std::vector<std::pair<uint32_t, int>> members;
    std::vector<int> shares;
  } cases[] = {
      {"1, 2, 0", {{1, 1}, {2, 2}, {3, 0}}, {33, 67, 0}},
      {"all 0", {{1, 0}, {2, 0}}, {0, 0}},
      {"a lone 1", {{1, 1}}, {100}},
      {"tallies past 32 bits summed", {{1, 2000000000}, {2, 2000000000}}, {50, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetMembers(c.members);
    std::vector<int> shares;
    for (const auto& member : c.members) shares.push_back(CSmUITeamHeader::GetDamagePercent(member.first));
    EXPECT_EQ(shares, c.shares);
    EXPECT_EQ(CSmUITeamHeader::GetDamagePercent(99), 0) << "not a member";
  }
}

TEST_F(TeamHeaderTest, ShowingFillsARowPerMemberAndAShrunkTeamShowsFewerRows) {
  EXPECT_EQ(LabelOf(m_pHeader, "lab_zi1"), "名称");
  EXPECT_EQ(LabelOf(m_pHeader, "lab_zi2"), "血量");
  EXPECT_EQ(LabelOf(m_pHeader, "lab_zi3"), "输出");
  SetMembers({{1, 1}, {2, 2}, {3, 0}});
  m_pHeader->setVisible(true);
  CSmUIXMLScrollBase* list = m_pHeader->GetScrollWindow("ScrollItems");
  EXPECT_EQ(list->GetCellCount(), 3);
  EXPECT_EQ(LabelOf(Row(m_pHeader, 1), "lab_txt1"), "m2");
  EXPECT_EQ(LabelOf(Row(m_pHeader, 1), "lab_txt3"), "67");
  // A member without a figure in the scene shows no HP, not an earlier row's.
  SetLabelText(Row(m_pHeader, 0)->GetLabel("lab_txt2"), "%s", "999");
  m_pHeader->RefreshList();
  EXPECT_EQ(LabelOf(Row(m_pHeader, 0), "lab_txt2"), "");
  // Without member 2, m3 moves up to row 1 and the total falls from 3 to 1, so member 1's share
  // rises from 33 to 100.
  SetMembers({{1, 1}, {3, 0}});
  m_pHeader->RefreshList();
  EXPECT_EQ(list->GetCellCount(), 2);
  EXPECT_EQ(LabelOf(Row(m_pHeader, 1), "lab_txt1"), "m3");
  EXPECT_EQ(LabelOf(Row(m_pHeader, 0), "lab_txt3"), "100");
}

TEST_F(TeamHeaderTest, TwoSlidePressesReturnToTheFirstX) {
  m_pHeader->setPosition(gx::GxPoint(-40, 100));
  m_pHeader->setVisible(true);
  m_Stage.Stepper().Start();
  m_pHeader->menuCallback(m_pHeader->GetMenuItem("bt_zuo"));
  m_Stage.Stepper().Step(0.1f, 4);
  // The header moves left by 250 - 20 = 230, from -40 to -270; 250 is also the width of boss_di in
  // the test layout.
  EXPECT_FLOAT_EQ(m_pHeader->getPosition().x, -40 - 250 + 20);
  EXPECT_FALSE(Shown(m_pHeader, "boss_di"));
  EXPECT_TRUE(m_pHeader->IsCollapsed());
  EXPECT_TRUE(Shown(m_pHeader, "bt_niu"));
  EXPECT_FALSE(Shown(m_pHeader, "bt_zuo"));
  // A new y while collapsed shows that sliding back restores x alone; returning to a remembered
  // point would bring back y 100.
  m_pHeader->setPosition(gx::GxPoint(m_pHeader->getPosition().x, 50));
  m_pHeader->menuCallback(m_pHeader->GetMenuItem("bt_niu"));
  EXPECT_TRUE(Shown(m_pHeader, "boss_di"));
  m_Stage.Stepper().Step(0.1f, 3);
  EXPECT_FLOAT_EQ(m_pHeader->getPosition().x, -40);
  EXPECT_FLOAT_EQ(m_pHeader->getPosition().y, 50) << "y stays where it is";
  EXPECT_FALSE(m_pHeader->IsCollapsed());
}

}  // namespace
}  // namespace bosstest
