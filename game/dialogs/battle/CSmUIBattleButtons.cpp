// The battle screen's buttons: the start request of the line-up, the two
// speeds and the skip, with the rules of the fight states that show them.
#include <cstdint>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/GameLayerOps.h"

namespace {

// Battle kinds of the line-up record, by the request that starts each.
constexpr int kMissionBattle = 0;
constexpr int kDeadWarBattle = 1;
constexpr int kArenaBattle = 2;
// Also the upper bound of the range check in SendBeginFight, so a kind added after it has to move
// that bound.
constexpr int kLootBattle = 3;

// Privilege numbers of the VIP record.
constexpr int kSpeedUpPrivilege = 0;
constexpr int kSkipPrivilege = 1;

// Any non-zero entry grants the privilege. The number is used as an index without a check, so pass
// only the constants above.
bool HasPrivilege(int number) { return g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[number] != 0; }

}  // namespace

int CSmUIBattle::PlayerLevel() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without a player record the level counts as 0, which keeps the speed buttons hidden whenever
  // the required level is above 0.
  return player ? player->m_CharInfo.GetClientShowLevel() : 0;
}

// Each change of state withdraws the skip permission first, so one battle's permission can't carry
// over to the next. For the same reason SetCanQuickEndVisible must be called after this method,
// not before. An unlisted state is stored but changes no buttons.
void CSmUIBattle::SetFightState(uint8_t state) {
  m_bCanQuickEnd = false;
  m_FightState = state;
  switch (state) {
    case kLineUp: {
      // Every place must hold an own fighter before the player can press start, since
      // SendBeginFight sends these positions as they are.
      FillLineUpPositions();
      ShowWnd("bt_begin_fight", true);
      ShowWnd("pic_begin_fight", true);
      for (const char* name : {"bt_battle_quick", "bt_battle_normal", "bt_quick_end"}) ShowWnd(name, false);
      // The hint tells how to swap fighters: pointless with fewer than two.
      ShowWnd("lbl_HintTips", m_sBattlePrepareData.m_Side0.size() >= 2);
      SetLowerBigBacks(true);
      break;
    }
    case kFighting: {
      ClearRestraintEffects();
      for (const char* name : {"lbl_HintTips", "bt_begin_fight", "pic_begin_fight"}) ShowWnd(name, false);
      // One level threshold governs all three buttons: with a required level of 10, level 9 sees
      // none, while level 10 sees the skip button and one speed button. That one offers the speed
      // not in use.
      const bool speedButtons = static_cast<uint32_t>(PlayerLevel()) >= gFormulaPara_Orlyx.m_Value2;
      const bool quick = g_BattlePresentMng.IsQuick() != 0;
      ShowWnd("bt_battle_quick", speedButtons && !quick);
      ShowWnd("bt_battle_normal", speedButtons && quick);
      ShowWnd("bt_quick_end", speedButtons);
      // Comes after the level rule to override it: a story fight shows the skip button at any
      // level and needs no privilege.
      if (IsGutFight()) {
        ShowWnd("bt_quick_end", true);
        m_bCanQuickEnd = true;
      }
      SetLowerBigBacks(false);
      break;
    }
    case kIdle:
      for (const char* name : {"bt_begin_fight", "pic_begin_fight", "bt_battle_quick", "bt_battle_normal"}) {
        ShowWnd(name, false);
      }
      break;
    default:
      break;
  }
}

void CSmUIBattle::SetCanQuickEndVisible() {
  ShowWnd("bt_quick_end", true);
  m_bCanQuickEnd = true;
}

void CSmUIBattle::OnBeginFight() {
  SendBeginFight();
  // Hiding the button at once keeps a second tap from sending the request again.
  ShowWnd("bt_begin_fight", false);
  ShowWnd("pic_begin_fight", false);
  ShowGameWaiting(true);
}

// The line-up positions, then the request that starts a battle of the
// record's kind (a missing kind is a mission); other kinds send nothing.
void CSmUIBattle::SendBeginFight() {
  const SSimpleComMsg& values = m_sBattlePrepareData.m_Values;
  int kind = kMissionBattle;
  values.GetInt(1, kind);
  // Leaves before anything is sent, so an unknown kind doesn't send the positions either.
  if (kind < kMissionBattle || kind > kLootBattle) return;
  // Default for a record without a target: 0 for a mission, -1 for the other kinds. As a 32-bit
  // unsigned value -1 becomes 4294967295, and as a dead war group it becomes 255.
  int target = kind == kMissionBattle ? 0 : -1;
  values.GetInt(2, target);
  S_C_GS_BattleAttackPos positions;
  positions.m_Fighters = m_LineUpPositions;
  // The begin requests below carry only the target, so the line-up has to travel in this message
  // ahead of them.
  SendMsgClientToGameServer(NMSG_C_GS_BattleAttackPos, positions, false);
  switch (kind) {
    case kMissionBattle: {
      S_C_GS_BattleMissionBegin begin;
      begin.m_MissionID = static_cast<uint32_t>(target);
      SendMsgClientToGameServer(NMSG_C_GS_BattleMissionBegin, begin, false);
      break;
    }
    case kDeadWarBattle: {
      S_C_GS_DeadWar_SelGroupRt group;
      group.m_Group = static_cast<uint8_t>(target & 0xFF);
      SendMsgClientToGameServer(NMSG_C_GS_DeadWarSelGroupRt, group, false);
      break;
    }
    case kArenaBattle: {
      SCC2CS_CreditBoardFight fight;
      fight.m_RoleID = static_cast<uint32_t>(target);
      // The arena request goes to the center server, unlike the other three kinds and the
      // positions, which go to the game server.
      SendMsgClientToCenterServer(NMSG_C_CS_BOARD_CreditBoardFightResult, fight, false);
      break;
    }
    case kLootBattle: {
      S_C_GS_BattleLootBegin loot;
      loot.m_Target = static_cast<uint32_t>(target);
      SendMsgClientToGameServer(NMSG_C_GS_BattleLootBegin, loot, false);
      break;
    }
  }
}

void CSmUIBattle::OnBattleQuick() {
  if (!HasPrivilege(kSpeedUpPrivilege)) {
    ShowMsgBox(UTF8ToGB18030("一级以上VIP可以加速。"));
    return;
  }
  g_BattlePresentMng.SetSpeed(gFormulaPara_Orlyx.m_fBattleSpeed, 1);
  // The buttons are swapped by hand because SetFightState, which picks one from IsQuick, does not
  // run again during the fight.
  ShowWnd("bt_battle_quick", false);
  ShowWnd("bt_battle_normal", true);
}

// Needs no privilege check, as going back to normal speed is open to everyone.
void CSmUIBattle::OnBattleNormal() {
  g_BattlePresentMng.SetSpeed(1.0f, 0);
  ShowWnd("bt_battle_quick", true);
  ShowWnd("bt_battle_normal", false);
}

void CSmUIBattle::OnQuickEnd() {
  // Either permission is enough: the one granted for this battle or the player's own VIP
  // privilege. The message appears only when both are missing.
  if (!m_bCanQuickEnd && !HasPrivilege(kSkipPrivilege)) {
    ShowMsgBox(UTF8ToGB18030("三级以上VIP，或三星过关可以跳过。"));
    return;
  }
  g_BattlePresentMng.ClearEvents();
}
