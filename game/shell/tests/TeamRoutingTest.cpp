#include <memory>

#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/RecordBytes.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;

struct TeamRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    GetTeamClientSystem()->Reset();
    // A UI root whose message box shows the invitation.
    m_pUI = std::make_unique<dialogkit::CTestRoot>(*m_pStage, m_pRoot);
    m_pBox = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Bundle, **m_pUI, [this](const std::string& text, bool) { m_Boxes.push_back(text); });
  }
  void TearDown() override {
    m_pBox.reset();
    m_pUI.reset();
    CClientTeam* team = GetTeamClientSystem();
    team->SetNotifyCallBackFun(nullptr);
    team->SetSelfInfo(0xFFFFFFFFu, "");
    team->Reset();
    GameLayerStage::TearDown();
  }
  static std::vector<uint8_t> InvitationBytes() {
    SInviteTeamIncept invitation;
    invitation.m_TeamData.m_TeamName = "crew";
    invitation.m_TeamData.m_Slots.m_TeamID = 70;
    invitation.m_TeamData.SetCaptain(200);
    const CMemoryBuffer buffer = WriteRecord(invitation);
    return std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetLength());
  }

  std::vector<std::string> m_Boxes;  // UTF-8 texts of the message box
  std::unique_ptr<dialogkit::CTestRoot> m_pUI;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBox;
};

// The dispatcher hands the team messages to the team system, the formula
// parameters' opening tell it the own player and install the notice function
// (which opens the invitation box), and a new game connection (a second
// character) empties the team.
TEST_F(TeamRouting, TeamMessagesReachTheTeamSystemAndANewConnectionEmptiesIt) {
  SActCharacterInfo self;
  self.m_GlobalID = 1001;
  self.m_strName = "hero";
  m_pGame->SetPlayerInfo(self);
  m_pGame->OnFormulaPara();
  CClientTeam* team = GetTeamClientSystem();
  EXPECT_EQ(team->GetSelfGlobalID(), 1001u);
  EXPECT_EQ(team->GetSelfName(), "hero");

  Dispatch(NMSG_GS_C_InviteTeamIncept, InvitationBytes());
  ASSERT_EQ(team->GetInviteList().size(), 1u);
  ASSERT_EQ(m_Boxes.size(), 1u);
  EXPECT_EQ(m_Boxes[0].rfind("crew", 0), 0u);
  team->ApplyTeam(300);  // kept for the limit, whether or not it went out
  EXPECT_FALSE(team->CanApplyAgain(300));

  Connect();
  m_pGame->UpdateNet(0);
  EXPECT_TRUE(team->GetInviteList().empty());
  EXPECT_TRUE(team->CanApplyAgain(300));
  EXPECT_FALSE(team->IsHaveTeam());
}

}  // namespace
