// The team invitation: the nearby players of the scene in the order of their
// global ids, the own figure too, without those of level 0, the selection
// frame, the invitation handed to the team system, a selection left behind
// by a shorter list, the empty friend and guild tabs and the build's checks.
#include "game/dialogs/missions/CSmUITeamInvite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/missions/tests/TeamInviteLayout.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/scene/CSmScene.h"
#include "game/scene/tests/MapFiles.h"
#include "game/scene/tests/ScenePlayers.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"

namespace missiontest {
namespace {

constexpr uint32_t kOwnGID = 7;

class TeamInviteTest : public roletest::HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    const TempFolder& files = m_Stage.Resources();
    dialogkit::WriteLayout(files, "ui_DuoRenFuBen3.layout", TeamInviteLayout());
    WriteTownMap(files);
    m_Stage.Scene()->addChild(m_pScene, -1);
    ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
    GetTeamClientSystem()->Reset();
    m_pDlg = m_Stage.Add<CSmUITeamInvite>(8);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
  }
  void TearDown() override {
    GetTeamClientSystem()->Reset();
    m_pScene->removeFromParentAndCleanup(false);
    HeroDialogTest::TearDown();
  }
  // A player figure of the global id, tagged 1000 above it.
  void Stand(uint32_t gid, const std::string& name, int profession, uint16_t level) {
    StandPlayer(*m_pScene, static_cast<int>(gid + 1000), gid, name, profession, level);
  }
  // One of level 0 and three others, in no order of ids.
  void StandFour() {
    Stand(900, "丙", 3, 42);
    Stand(120, "甲", 1, 12);
    Stand(333, "无级", 2, 0);
    Stand(455, "乙", 2, 5);
  }
  // As the team room opens the dialog.
  void Open() {
    m_pDlg->CollectNearbyPlayers();
    m_pDlg->setVisible(true);
  }
  void Touch(unsigned row) {
    CSmTableView* table = List()->GetTableView();
    m_pDlg->tableCellTouched(table, table->cellAtIndex(row));
  }
  void Press(const char* button) { m_pDlg->menuCallback(m_pDlg->GetMenuItem(button)); }
  CSmUIXMLScrollBase* List() { return m_pDlg->GetScrollWindow("ScrollItems"); }
  // Each row's name, profession and level, and "*" when its frame shows.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < List()->GetCellCount(); ++i) {
      CSmUIXMLBase* row = dialogkit::CellWindow(List(), static_cast<unsigned>(i));
      if (row == nullptr) continue;
      rows.push_back(std::string(row->GetLabel("lab_wenben1")->getString()) + " " +
                     row->GetLabel("lab_wenben2")->getString() + " " + row->GetLabel("lab_wenben3")->getString() +
                     (row->FindWnd("lin_huangkuang")->isVisible() ? " *" : ""));
    }
    return rows;
  }
  // The world rows written without their channel label, oldest first.
  std::vector<std::string> Lines() {
    static const std::string kWorldLabel = "【世界】:";
    std::vector<std::string> lines;
    for (const std::string& row : chattest::Rows(m_Chat.chat, CClientChat::kWorld)) {
      lines.insert(lines.begin(), row.rfind(kWorldLabel, 0) == 0 ? row.substr(kWorldLabel.size()) : row);
    }
    return lines;
  }
  // The targets of the invitations sent.
  std::vector<uint32_t> Invitations() {
    std::vector<uint32_t> targets;
    for (const dialogkit::SSentMsg& msg : Sent()) {
      SInviteTeamRequest request;
      if (msg.m_nId == NMSG_C_GS_InviteTeam && wire::Read(request, msg.m_Payload)) targets.push_back(request.m_TargetID);
    }
    return targets;
  }

  chattest::CChatUnderTest m_Chat;
  CSmUITeamInvite* m_pDlg = nullptr;
};

// Every player figure of the scene is listed, the own one too; only those of
// level 0 are left out.
TEST_F(TeamInviteTest, ListsThePlayerFiguresByGlobalIdLeavingOutLevelZero) {
  StandFour();
  Stand(kOwnGID, "我", 1, 30);
  Open();
  EXPECT_EQ(List()->GetCellCount(), 4);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"我 战士 30 *", "甲 战士 12", "乙 刺客 5", "丙 法师 42"}));
  ASSERT_NE(m_pDlg->GetPlayerInfo(3), nullptr);
  EXPECT_EQ(m_pDlg->GetPlayerInfo(3)->m_nGID, 900u);
  EXPECT_EQ(m_pDlg->GetPlayerInfo(4), nullptr);
}

TEST_F(TeamInviteTest, ATouchedRowIsSelectedAndInvitedByIdThroughTheTeamSystem) {
  StandFour();
  Open();
  Sent();
  Touch(2);
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"甲 战士 12", "乙 刺客 5", "丙 法师 42 *"}));
  Press("bt_yaoqing");
  EXPECT_EQ(Invitations(), std::vector<uint32_t>{900});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】邀请组队成功！", "【系统】邀请组队发送成功！"}));
  // The dialog stays open with its list; the team system refuses the repeat.
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(List()->GetCellCount(), 3);
  Press("bt_yaoqing");
  EXPECT_TRUE(Invitations().empty());
  EXPECT_EQ(Lines().back(), "【系统】该玩家已经在邀请队伍队列当中！");
}

TEST_F(TeamInviteTest, ASelectionPastAShorterListInvitesNobodyUntilARowIsTouched) {
  StandFour();
  Open();
  Touch(2);
  m_pDlg->setVisible(false);
  // Player 900 left the map; the next opening takes a fresh snapshot.
  m_pScene->RemovePersonByTag(1900);
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"甲 战士 12", "乙 刺客 5"}));
  Sent();
  Press("bt_yaoqing");
  EXPECT_TRUE(Invitations().empty());
  EXPECT_TRUE(Lines().empty());
  Touch(1);
  Press("bt_yaoqing");
  EXPECT_EQ(Invitations(), std::vector<uint32_t>{455});
}

TEST_F(TeamInviteTest, WithoutPlayerFiguresTheListIsEmptyAndInvitingDoesNothing) {
  Open();
  EXPECT_EQ(List()->GetCellCount(), 0);
  Sent();
  Press("bt_yaoqing");
  EXPECT_TRUE(Invitations().empty());
  EXPECT_TRUE(Lines().empty());
  Press("bt_close");
  EXPECT_FALSE(m_pDlg->isVisible());
}

TEST_F(TeamInviteTest, TheFriendAndGuildTabsAreDisabledAndListNobody) {
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_wanjjia")->isEnabled());
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_haoyou")->isEnabled());
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_banghui")->isEnabled());
  StandFour();
  Open();
  Touch(1);
  Sent();
  for (auto tab : {&CSmUITeamInvite::OnFriendTabClicked, &CSmUITeamInvite::OnGuildTabClicked}) {
    (m_pDlg->*tab)();
    EXPECT_EQ(List()->GetCellCount(), 0);
    Press("bt_yaoqing");
    EXPECT_TRUE(Invitations().empty());
  }
  Press("bt_wanjjia");
  EXPECT_EQ(m_pDlg->GetTab(), CSmUITeamInvite::kNearbyTab);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"甲 战士 12", "乙 刺客 5 *", "丙 法师 42"})) << "the selection stays";
}

TEST_F(TeamInviteTest, TheBuildNeedsTheLayoutAndItsLogoBand) {
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen3.layout", TeamInviteLayout(false));
  EXPECT_FALSE(m_Stage.Add<CSmUITeamInvite>(8)->BuildDlg());
  std::filesystem::remove(m_Stage.Resources().file("Images/ui_datafiles/layouts/ui_DuoRenFuBen3.layout"));
  EXPECT_FALSE(m_Stage.Add<CSmUITeamInvite>(8)->BuildDlg());
}

}  // namespace
}  // namespace missiontest
