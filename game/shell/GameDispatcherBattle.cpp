// The game-server messages of turn-based battles: each record read whole
// goes to the battle playback, the game state and the battle dialogs; a
// record that cannot be read is dropped.
#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

bool CSmGameLayer::DispatchBattleCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_GodBattle_Result: {
      SGodBattle_Result result;
      if (!Read(result, header, "g_GameData.m_LastBattleResult", __LINE__)) return true;
      g_GameData.m_LastBattleResult = result;
      g_BattlePresentMng.OnBattleResult(result);
      return true;
    }
    case NMSG_GS_C_BattleRandAward: {
      SBattleRandAward_GS_C award;
      if (!Read(award, header, "sBattleRandAward", __LINE__)) return true;
      m_pUi->ShowWaiting(false);
      m_pUi->OnRandAward(award);
      return true;
    }
    default:
      return false;
  }
}
