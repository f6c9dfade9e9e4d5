// The game layer's companion cases: the companion lists and line-ups of the
// own player and of an inspected player, the own hero's flag, the
// five-element pills, the blood essence, the dice results and fostering.
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/BuddySpermRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"

#include <algorithm>

namespace {

// m_Kind value of a command that changes one held entry. The recruit and rebirth numbers are
// compared with m_SubKind instead, and the last constant with the result in m_Values[0], so equal
// numbers here do not clash.
constexpr uint8_t kSpermOne = 2;
constexpr uint8_t kSpermRecruit = 2;
constexpr uint8_t kSpermRebirth = 3;
constexpr uint16_t kSpermShort = 1;

}  // namespace

// Returns true for an id that has a case here, even if its record cannot be read: the message then
// counts as handled and nothing is applied. False tells the caller that the id belongs to another
// group.
bool CSmGameLayer::DispatchCompanionCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_5XingDan: {
      // The waiting mark goes before the read, so a record that fails to read cannot leave it
      // standing. The blood essence case keeps the same order.
      ShowWaiting(false);
      S5XingDanCmd cmd;
      if (Read(cmd, header, "sDanCmd", __LINE__)) g_GameData.Apply5XingDan(cmd);
      return true;
    }
    case NMSG_GS_C_BuddySpermCmd: {
      ShowWaiting(false);
      SBuddySpermCmd cmd;
      if (Read(cmd, header, "sSpermCmd", __LINE__)) OnBuddySperm(cmd);
      return true;
    }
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
      GetUIRoot().m_UIMingGeDlg.RefreshRoleCard();
      return true;
    }
    case NMSG_GS_C_BuddyOpenDice: {
      S_GS_C_BuddyOpenDiceRt answer;
      // Here the wait ends only once the answer has been read; nothing from the answer itself is
      // stored.
      if (Read(answer, header, "sOpenDiceRt", __LINE__)) ShowWaiting(false);
      return true;
    }
    case NMSG_GS_C_BuddyDoDice: {
      S_GS_C_Buddy_Do_DiceRt answer;
      Read(answer, header, "sDoDiceRt", __LINE__);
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
    case NMSG_GS_C_RequestFosterConsume: {
      S_GS_C_RequestFosterConsume costs;
      if (!Read(costs, header, "sRequestFosterConsume", __LINE__)) return true;
      // The costs are stored before the screens are told, so the refresh can already find the new
      // record in the game data.
      g_GameData.m_FosterConsume = costs;
      m_Screens.UpdateFosterInfo();
      return true;
    }
    case NMSG_GS_C_RoleFosterAttr: {
      S_GS_C_RoleFosterAttr result;
      if (Read(result, header, "sRoleFosterAttr", __LINE__)) GetUIRoot().m_UIRoleWnd.GetFosterPage().OnFosterResult(result);
      return true;
    }
    case NMSG_GS_C_BUDDY_SelfHeroFlag: {
      SSimpleComMsg msg;
      int flag = 0;
      // Value 1 of the message is the flag; a message without it leaves the hero's byte as it was.
      if (!Read(msg, header, "sMsg", __LINE__) || !msg.GetInt(1, flag)) return true;
      CSmBuddyMng* mng = GetMyBuddyMng();
      // The own hero is looked up among the own companions by its table id. Without the manager,
      // or before the hero has arrived in the list, the flag is dropped.
      SActBuddyInfo* hero = mng ? mng->GetBuddyInfoByID(static_cast<uint32_t>(GetSelfBuddyExcelID())) : nullptr;
      if (hero != nullptr) hero->m_Kind7Byte = static_cast<uint8_t>(flag);
      return true;
    }
    default:
      return false;
  }
}

// A list command replaces the whole stored record. A command for one entry changes the entry of
// m_SpermList that matches m_ID, and an id that is not held is ignored, so the list must have been
// filled before.
void CSmGameLayer::OnBuddySperm(const SBuddySpermCmd& cmd) {
  if (cmd.m_Kind == kBuddySperm_List) {
    g_GameData.m_BuddySperm = cmd;
    return;
  }
  if (cmd.m_Kind != kSpermOne) return;
  std::vector<SSperm>& entries = g_GameData.m_SpermList;
  auto entry = std::find(entries.begin(), entries.end(), cmd.m_ID);
  if (entry == entries.end()) return;
  // The result, then the two amounts in wire order.
  const uint16_t result = cmd.m_Values[0];
  // The wire order is crossed against the stored order: the first amount belongs in m_Amounts[1],
  // the second in m_Amounts[0].
  const uint16_t first = cmd.m_Values[1];
  const uint16_t second = cmd.m_Values[2];
  // Names reach the box only as arguments.
  const std::string name = GB18030ToUTF8(entry->m_strName);
  // The success branches come first, so the two below them are reached only with the short result.
  // A rebirth with values {0, 5, 70} and byte 12 stores the amounts {70, 5}, sets level 12 and
  // announces it.
  if (result != kSpermShort && cmd.m_SubKind == kSpermRebirth) {
    entry->m_Amounts[0] = second;
    entry->m_Amounts[1] = first;
    entry->m_Level = cmd.m_Byte;
    m_Screens.ShowMessage(FormatToString("恭喜<%s>转生到：%d级", name.c_str(), cmd.m_Byte));
  } else if (result != kSpermShort && cmd.m_SubKind == kSpermRecruit) {
    m_Screens.ShowMessage(FormatToString("恭喜成功招募到<%s>", name.c_str()));
    entry->m_Amounts[0] = second;
    entry->m_Amounts[1] = first;
  } else if (cmd.m_SubKind == kSpermRebirth) {
    m_Screens.ShowMessage("转生失败，精血数量不足！");
    // A refused request updates only m_Amounts[0]; the other amount and the level stay as they
    // were.
    entry->m_Amounts[0] = second;
  } else if (cmd.m_SubKind == kSpermRecruit) {
    m_Screens.ShowMessage("招募失败，精血数量不足！");
    entry->m_Amounts[0] = second;
  }
}
