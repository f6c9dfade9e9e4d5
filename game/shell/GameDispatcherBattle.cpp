// The game-server messages of turn-based battles: the fighters (35215) open
// the battle screen and the course (35216) plays on it; the result (35212)
// and the card-flip award (35219), each read whole, go to the game state, the
// playback and the battle dialogs; a robbery result (35184) is read and
// dropped. A record that cannot be read is dropped.
#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/protocol/BuddyInfo.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

bool CSmGameLayer::DispatchBattleCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_GodBattleNew_Begin: {
      SGodBattleNew_Begin begin;
      if (!Read(begin, header, "g_BattlePresentMng.m_FightBegin", __LINE__)) return true;
      // The waiting box goes before the battle screen opens.
      ShowWaiting(false);
      g_BattlePresentMng.m_FightBegin = begin;
      g_BattlePresentMng.OnBattleBegin();
      if (GetUIRoot().m_UIDeadWar_SelGroupDlg.IsCanQuickFight()) GetUIRoot().m_UIBattle.SetCanQuickEndVisible();
      return true;
    }
    case NMSG_GS_C_GodBattle_BattleInTotal:
      g_BattlePresentMng.ReceiveBattleInTotal(header.GetMPackData(), header.GetMPackLength());
      return true;
    case NMSG_GS_C_GodBattle_Result: {
      SGodBattle_Result result;
      if (!Read(result, header, "sResult", __LINE__)) return true;
      ShowWaiting(false);
      g_GameData.m_LastBattleResult = result;
      g_BattlePresentMng.OnBattleResult(result);
      return true;
    }
    case NMSG_GS_C_BattleRandAward: {
      SBattleRandAward_GS_C award;
      if (!Read(award, header, "sRandAward", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_BattleRandAwardDlg.OnRandAward(award);
      return true;
    }
    case NMSG_GS_C_LootResult: {
      SLootResultCmd loot;
      Read(loot, header, "sResult", __LINE__);
      return true;
    }
    default:
      return false;
  }
}
