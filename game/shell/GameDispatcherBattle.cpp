// The server-computed battles: the fighters (35215) open the battle screen,
// the course (35216) plays on it; a robbery result (35184) is read and
// dropped.
#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/protocol/BuddyInfo.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"

bool CSmGameLayer::DispatchBattleCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_GodBattleNew_Begin:
      if (!g_BattlePresentMng.ReceiveBattleBegin(header.GetMPackData(), header.GetMPackLength())) return true;
      m_pUi->ShowWaiting(false);
      if (m_pUi->IsDeadWarQuickFight()) m_pUi->ShowBattleQuickEnd();
      return true;
    case NMSG_GS_C_GodBattle_BattleInTotal:
      g_BattlePresentMng.ReceiveBattleInTotal(header.GetMPackData(), header.GetMPackLength());
      return true;
    case NMSG_GS_C_LootResult: {
      SLootResultCmd loot;
      Read(loot, header, "sResult", __LINE__);
      return true;
    }
    default:
      return false;
  }
}
