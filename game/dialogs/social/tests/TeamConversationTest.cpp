#include <gtest/gtest.h>

#include <memory>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/TeamNotices.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/social/tests/TeamScript.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/MessagePump.h"
#include "gx/scene/GxScene.h"

namespace {

constexpr uint32_t kOwn = 1001;

// The team system against the test server's team, its messages handed to
// it as the game layer's dispatcher does.
struct TeamConversation : testing::Test {
  void SetUp() override {
    m_Self.m_CharInfo.m_GlobalID = kOwn;
    m_Self.m_CharInfo.m_strName = UTF8ToGB18030("云中鹤");
    m_Hooks.m_Record = m_Self;
    SetSceneHooks(&m_Hooks);
    team->Reset();
    team->SetSelfInfo(kOwn, m_Self.m_CharInfo.m_strName);
    team->SetNotifyCallBackFun(&OnTeamNotice);
    ASSERT_TRUE(m_Stage.IsOpen());
    m_pServerTeam = std::make_shared<teamtest::STeamServer>();
    m_pServerTeam->m_Self.m_PlayerID = kOwn;
    m_pServerTeam->m_Self.m_Name = m_Self.m_CharInfo.m_strName;
    nettest::SGameScript script;
    teamtest::AddTeamReplies(script, m_pServerTeam);
    m_pServer = std::make_unique<nettest::CGameTestServer>(script);
    ASSERT_TRUE(m_Connection.GetNet().Connect("127.0.0.1", m_pServer->Port()));
  }
  void TearDown() override {
    m_Connection.GetNet().Disconnect();
    team->SetNotifyCallBackFun(nullptr);
    team->Reset();
    SetSceneHooks(nullptr);
  }
  void Dispatch(uint16_t id, const nettest::Bytes& payload) {
    team->OnRecvTeamMsg(id, &nettest::CHeaderedMessage(id, payload).Header());
  }
  // Polls until the server has heard `count` requests and its answers were handled.
  void Settle(size_t count) { nettest::SettleMessages(m_Connection, *m_pServer, count, Handler()); }
  void Poll(int frames) { nettest::PollMessages(m_Connection, frames, Handler()); }
  nettest::MessageHandler Handler() {
    return [this](uint16_t id, const NFX30::MPackHeader& header) { team->OnRecvTeamMsg(id, &header); };
  }

  // The UI root whose message box asks the invitation; made before the
  // chat manager's doubles, which take the place of its chat window.
  dialogkit::CDialogStage m_Stage;
  dialogkit::CTestRoot m_Root{m_Stage.Stage(), m_Stage.Scene()};
  dialogkit::CMessageBoxWatch m_Box{m_Stage.Resources(), *m_Root, {}};
  CClientTeam* team = GetTeamClientSystem();
  chattest::CChatUnderTest m_Chat;
  SActPlayerInfo m_Self;
  chattest::COwnPlayer m_Hooks;
  std::shared_ptr<teamtest::STeamServer> m_pServerTeam;
  std::unique_ptr<nettest::CGameTestServer> m_pServer;
  CGameConnection m_Connection;
};

TEST_F(TeamConversation, ACreatedTeamIsConfirmedAndDismissed) {
  ASSERT_TRUE(team->CreateTeam("", 3, false, 0, 0, 0, 0, 0, 12));
  Settle(2);  // the create and the refusal of no invitations
  EXPECT_TRUE(team->IsCaptain());
  STeamDataInfo* data = nullptr;
  team->GetTeamData(data);
  EXPECT_EQ(data->m_Slots.m_TeamID, 7001u);
  EXPECT_EQ(data->m_MissionID, 12u);
  ASSERT_TRUE(team->DismissTeam());
  Settle(4);  // the rejection of no applications and the dismissal
  EXPECT_FALSE(team->IsHaveTeam());
  EXPECT_EQ(chattest::Rows(m_Chat.chat, CClientChat::kWorld).back(), "【世界】:【系统】队伍创建成功！");
}

TEST_F(TeamConversation, AnAcceptedInvitationJoinsTheInvitingTeam) {
  STeamPlayerInfo captain;
  captain.m_PlayerID = 1002;
  captain.m_Name = UTF8ToGB18030("花间月");
  captain.m_SceneID = SCENE_ID(1, 0);
  for (const auto& [id, bytes] : teamtest::Invite(*m_pServerTeam, captain, UTF8ToGB18030("花间月的队伍"))) {
    Dispatch(id, bytes);
  }
  ASSERT_TRUE(m_Box.Ok());
  Settle(1);
  EXPECT_TRUE(team->IsHaveTeam());
  EXPECT_FALSE(team->IsCaptain());
  EXPECT_TRUE(team->IsMember(1002));
  EXPECT_TRUE(team->IsMember(kOwn));
  EXPECT_EQ(team->GetTeamPlayerInfo()[0].m_SceneID, SCENE_ID(1, 0));
  EXPECT_TRUE(team->GetInviteList().empty());

  ASSERT_TRUE(team->LeaveTeam());
  EXPECT_FALSE(team->IsHaveTeam());
  Settle(3);  // the join's drop of the invitation, and the leave
}

}  // namespace
