// The field-combat HUD's exit from a team dungeon reaches the game server
// through the game layer.
#include <gtest/gtest.h>

#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

namespace shelltest {
namespace {

TEST_F(GameLayerStage, OkOnTheHudsExitFromATeamDungeonSendsTheLeaveRequestAndLeavesTheTeam) {
  Connect();
  const uint8_t savedMode = g_GameData.m_byMissionMode;
  g_GameData.m_byMissionMode = 5;
  auto* hud = new CBattleControlDlg();
  hud->OnLeaveMissionConfirm();
  hud->release();
  g_GameData.m_byMissionMode = savedMode;
  ASSERT_EQ(SentIds(1), (std::vector<uint16_t>{NMSG_C_GS_SCENE_LeaveCopy}));
  EXPECT_EQ(NMSG_C_GS_SCENE_LeaveCopy, 30935);
  EXPECT_EQ(conn->Messages()[0].payload, (nettest::CTagged().UChar(0).Get()));
  EXPECT_TRUE(Has("leave team"));
}

}  // namespace
}  // namespace shelltest
