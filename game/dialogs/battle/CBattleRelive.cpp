/*
 * Runs the paid revive as a chain of message-box callbacks: AskRelive picks the question by the
 * map's rule kind, the OK handlers compare ingots with the price, and a refusal leaves or restarts
 * the mission. The paid path only sends a request and shows the waiting box; the figure itself is
 * changed by ReliveSelf, which ReliveOk calls directly just for the special mission. The object
 * keeps no data between the steps, so rule kind, price and ingots are read afresh at each one.
 */
#include "game/dialogs/battle/CBattleRelive.h"

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/state/GameData.h"
#include "game/ui/GameLayerOps.h"

namespace {

constexpr uint8_t kTeamSceneRule = 5;
constexpr uint8_t kCountdownSceneRule = 4;
constexpr uint8_t kTeamRelive = 1;
constexpr uint8_t kCommonRelive = 0;
const char kReliveQuestion[] = "复活需要%lld元宝，是否要复活继续战斗？";
const char kIngotShort[] = "元宝不足！";

uint8_t SceneRuleKind() { return g_GameData.m_sCurSceneRule.m_RuleKind; }

void SendRelive(uint8_t mode) {
  SCC2GS_TxpReLive request;
  request.m_Mode = mode;
  SendMsgClientToGameServer(NMSG_C_GS_RELIVE_TxpReLive, request, false);
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(true);
}

void ShowIngotShort(void (CBattleRelive::*onOk)()) {
  // The lambda holds only the member pointer and looks the object up when clicked, so nothing
  // dangles however long the box stays open.
  ShowMsgBox(UTF8ToGB18030(kIngotShort), false, [onOk] { (GetBattleRelive().*onOk)(); });
}

void AskWith(void (CBattleRelive::*onOk)(), void (CBattleRelive::*onCancel)()) {
  // This is the price at the moment of asking; the OK handlers compute it again, so a revive count
  // that changes meanwhile changes what is checked.
  const std::string text = FormatToString(kReliveQuestion, CBattleRelive::GetRelivePrice());
  ShowMsgBox(UTF8ToGB18030(text.c_str()), true, [onOk] { (GetBattleRelive().*onOk)(); },
             [onCancel] { (GetBattleRelive().*onCancel)(); }, true);
}

}  // namespace

CBattleRelive& GetBattleRelive() {
  static CBattleRelive relive;
  return relive;
}

long long CBattleRelive::GetRelivePrice() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without a player record the count is taken as 0, which gives the price of a first revive.
  return gFormulaPara_Orlyx.GetReliveCost(player ? player->m_ReliveCount : 0);
}

bool CBattleRelive::CanAffordRelive() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // A missing player record counts as unable to pay; ingots equal to the price are enough.
  return player && player->GetPoint() >= GetRelivePrice();
}

void CBattleRelive::AskRelive() {
  switch (SceneRuleKind()) {
    case kTeamSceneRule:
      AskWith(&CBattleRelive::TeamReliveOk, &CBattleRelive::TeamReliveCancel);
      break;
    case kCountdownSceneRule:
      // The countdown box gets no handlers from here, and without a UI no question appears.
      if (CSmUIBase* ui = GetUI()) {
        ui->m_UIMessageBoxAskRelive.ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
      }
      break;
    default:
      AskWith(&CBattleRelive::ReliveOk, &CBattleRelive::ReliveCancel);
      break;
  }
}

void CBattleRelive::TeamReliveOk() {
  if (CanAffordRelive()) {
    SendRelive(kTeamRelive);
  } else {
    // The OK of this notice leads to the refusal, so a player short of ingots goes the same way as
    // one who declines.
    ShowIngotShort(&CBattleRelive::TeamReliveCancel);
  }
}

void CBattleRelive::TeamReliveCancel() {
  CClientTeam* team = GetTeamClientSystem();
  if (!team || team->IsHaveTeam() == 0) return;
  STeamDataInfo* data = nullptr;
  team->GetTeamData(data);
  S_C_GS_BattleMissionBegin begin;
  begin.m_MissionID = data->m_MissionID;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionBegin, begin, false);
}

void CBattleRelive::ReliveOk() {
  CBattleUnitHooks& mission = GetBattleUnitHooks();
  // This test stands before the price check, so the special mission needs neither ingots nor a
  // request.
  if (mission.GetMissionID() == mission.GetSpecialMissionID()) {
    ReliveSelf();
  } else if (CanAffordRelive()) {
    SendRelive(kCommonRelive);
  } else {
    ShowIngotShort(&CBattleRelive::ReliveCancel);
  }
}

void CBattleRelive::ReliveCancel() {
  if (SceneRuleKind() == kTeamSceneRule) {
    TeamReliveCancel();
  } else {
    GetBattleUnitHooks().AbortMission();
  }
}

void CBattleRelive::ReliveSelf() {
  if (CSmBattleUnit* self = GetMyBattleUnit()) {
    self->ReLive();
    self->PlayReLiveEffect();
    // The revive buffer at level 1, cast by nobody.
    SBattleUnitBuffer_SwordSoul buffer;
    buffer.m_BufferID = kReliveBuffer;
    buffer.m_pEffectInfo = FindSkillEffectInfo(kReliveBuffer);
    buffer.m_Level = 1;
    GetBattleUnitSkillCommonManager().AddBuffer(self, buffer, 0);
  }
  // The controls come back even when the own figure was not found.
  if (CSmUIBase* ui = GetUI()) {
    ui->m_BattleControlDlg.setVisible(true);
    ui->m_BattleControlDlg_2.setVisible(true);
  }
  CSmScene* scene = GetScene();
  if (CSmBattleShowTip* tip = scene ? scene->GetBattleShowTip() : nullptr) tip->HideBattleInfo(false);
}
