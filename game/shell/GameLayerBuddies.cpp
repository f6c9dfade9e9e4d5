// The game layer's companion cases: the companion lists and line-ups of the
// own player and of an inspected player, and the own hero's flag.
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/CSmBuddyMng.h"

bool CSmGameLayer::DispatchCompanionCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_Buddy1:
    case NMSG_GS_C_Buddy2:
    case NMSG_GS_C_Buddy3: {
      S_GS_C_Buddy buddies;
      if (!Read(buddies, header, "sBuddy", __LINE__)) return true;
      // Another player's companions replace those inspected before; the
      // own ones arrive on top of what is held.
      CSmBuddyMng* mng = buddies.m_OtherPlayer != 0 ? GetCheckBuddyMng() : GetMyBuddyMng();
      if (mng == nullptr) return true;
      if (buddies.m_OtherPlayer != 0) mng->GetBuddyInfoList().clear();
      mng->UpdateBuddy(buddies);
      m_pUi->RefreshMingGeRoleCard();
      return true;
    }
    case NMSG_GS_C_GodLineup: {
      SGodLineupSInfo lineup;
      if (!Read(lineup, header, "sLineupUpdate", __LINE__)) return true;
      if (CSmBuddyMng* mng = lineup.m_OtherPlayer != 0 ? GetCheckBuddyMng() : GetMyBuddyMng()) {
        mng->UpdateLineup(lineup);
      }
      return true;
    }
    case NMSG_GS_C_BUDDY_SelfHeroFlag: {
      SSimpleComMsg msg;
      int flag = 0;
      if (!Read(msg, header, "sMsg", __LINE__) || !msg.GetInt(1, flag)) return true;
      CSmBuddyMng* mng = GetMyBuddyMng();
      SActBuddyInfo* hero = mng ? mng->GetBuddyInfoByID(static_cast<uint32_t>(GetSelfBuddyExcelID())) : nullptr;
      if (hero != nullptr) hero->m_Kind7Byte = static_cast<uint8_t>(flag);
      return true;
    }
    default:
      return false;
  }
}
