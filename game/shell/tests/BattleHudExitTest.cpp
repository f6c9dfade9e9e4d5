// The field-combat HUD's exit from a team dungeon reaches the game server
// through the game layer.
#include <gtest/gtest.h>

#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

namespace shelltest {
namespace {

// The dungeon's leave request goes first, then the team system's own (a
// lone captain's team first answers its pending applications).
TEST_F(GameLayerStage, OkOnTheHudsExitFromATeamDungeonSendsTheLeaveRequestAndLeavesTheTeam) {
  Connect();
  CClientTeam* team = GetTeamClientSystem();
  ASSERT_TRUE(team->CreateTeam("t", 3, false, 0, 0, 0, 0, 0, 1));
  const uint8_t savedMode = g_GameData.m_byMissionMode;
  g_GameData.m_byMissionMode = 5;
  auto* hud = new CBattleControlDlg();
  hud->OnLeaveMissionConfirm();
  hud->release();
  g_GameData.m_byMissionMode = savedMode;
  ASSERT_EQ(SentIds(4), (std::vector<uint16_t>{NMSG_C_GS_CreateTeam, NMSG_C_GS_SCENE_LeaveCopy, NMSG_C_GS_TeamC2CCmd,
                                                NMSG_C_GS_LeaveTeam}));
  EXPECT_EQ(NMSG_C_GS_SCENE_LeaveCopy, 30935);
  EXPECT_EQ(conn->Messages()[1].payload, (nettest::CTagged().UChar(0).Get()));
  EXPECT_FALSE(team->IsHaveTeam());
}

}  // namespace
}  // namespace shelltest
