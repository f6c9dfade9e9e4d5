// The game-server messages about the map scene's figures and its rule: each
// record read goes to one operation of the scene or of the screens; a record
// that cannot be read is dropped.
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

namespace {

constexpr uint8_t kBossSceneRule = 4;
constexpr uint8_t kTeamSceneRule = 5;

using Handler = void (*)(const NFX30::MPackHeader& header, const char* label, CSmGameLayer& game);

// Reads the message's record and hands it to the scene's operation.
template <class T, void (CSmScene::*Operation)(const T&)>
void Route(const NFX30::MPackHeader& header, const char* label, CSmGameLayer& game) {
  T record;
  if (Read(record, header, label, __LINE__)) (game.GetScene()->*Operation)(record);
}

// Disabled and destroyed objects leave by their object id.
template <class T>
void Remove(const NFX30::MPackHeader& header, const char* label, CSmGameLayer& game) {
  T record;
  if (Read(record, header, label, __LINE__)) game.GetScene()->RemovePersonByTag(record.m_ObjID);
}

// Records read (a failed read is logged) and then dropped: the client acts
// on none of them.
template <class T>
void Drop(const NFX30::MPackHeader& header, const char* label, CSmGameLayer&) {
  T record;
  Read(record, header, label, __LINE__);
}

void EnterSyncBattleMode(const NFX30::MPackHeader&, const char*, CSmGameLayer& game) {
  game.GetScene()->EnterSyncBattleMode();
}

// The VIP state is kept, the main screen's VIP button redrawn and the own
// figure shows it. A changed level after the first record closes the
// recharge dialog and the NPC shop.
void KeepVipInfo(const NFX30::MPackHeader& header, const char* label, CSmGameLayer& game) {
  const uint8_t before = g_GameData.m_sVipInfo.m_VipLevel;
  if (!Read(g_GameData.m_sVipInfo, header, label, __LINE__)) return;
  const SPlayerVIPInfo& vip = g_GameData.m_sVipInfo;
  game.GetUIRoot().m_UIMain.RefreshVipButton();
  if (!game.TakeFirstVipInfo() && vip.m_VipLevel != before) {
    game.ShowWaiting(false);
    // Only a shown dialog is hidden: hiding a hidden recharge dialog would
    // take down the background another dialog shows on.
    CSmUIBase& root = game.GetUIRoot();
    if (root.m_UIPayDlg.isVisible()) root.m_UIPayDlg.setVisible(false);
    if (root.m_UINpcShop.isVisible()) root.m_UINpcShop.setVisible(false);
  }
  if (CSmPerson* self = game.GetScene()->GetSelfPlayer()) self->UpDataVipState(vip.m_VipLevel > 0);
  // The trial's level starts the main screen's countdown.
  if (vip.m_VipLevel == gFormulaPara_Orlyx.m_TrialVipLevel) {
    game.GetUIRoot().m_UIMain.StartTrialCountdown(static_cast<int>(vip.m_TrialMinutes));
  }
}

// The own figure's fighting attributes from its companion record.
void RefreshOwnAttributes(const NFX30::MPackHeader& header, const char* label, CSmGameLayer& game) {
  SRefreshNewPlayer record;
  if (!Read(record, header, label, __LINE__)) return;
  if (auto* self = dynamic_cast<CSmPlayer*>(game.GetScene()->GetSelfPlayer()))
    self->InitFromBuddyInfo(record.m_PlayerData);
}

// The map's rule, taken once read whole.
void KeepSceneRule(const NFX30::MPackHeader& header, const char* label, CSmGameLayer& game) {
  S_GS_C_DynamicSceneShowRule rule;
  if (Read(rule, header, label, __LINE__)) game.ApplySceneRule(rule);
}

struct SSceneRoute {
  uint16_t m_uId;
  const char* m_pLabel;  // the record's name in the log
  Handler m_pHandler;
};

const SSceneRoute kSceneRoutes[] = {
    {NMSG_GS_C_SCENE_ActiveObj, "sGSActiveObj", &Route<SGS2CC_GSActiveObj, &CSmScene::OnActiveObj>},
    {NMSG_GS_C_SCENE_UpdateObjProp, "sGSUpdateInfo", &Route<SObjUpdatePropMsgInfo, &CSmScene::OnUpdateObjProp>},
    {NMSG_GS_C_SCENE_UpdateObjPropIgnored, "sGSUpdateInfo", &Drop<SObjUpdatePropMsgInfo>},
    {NMSG_GS_C_SCENE_DynamicSceneShowRule, "g_GameData.m_sCurSceneRule", &KeepSceneRule},
    {NMSG_GS_C_SCENE_ChgEctypePingState, "sGS_C_Chg_Ectype_Ping_State", &Drop<S_GS_C_Chg_Ectype_Ping_State>},
    {NMSG_GS_C_SCENE_DisableActiveObj, "sGSDisActiveObj", &Remove<SGS2CC_GSDisableActiveObj>},
    {NMSG_GS_C_SCENE_DestroyObj, "sGSDestroyObj", &Remove<SGS2CC_GSDestroyObj>},
    {NMSG_GS_C_SCENE_ReceiveCommand, "sMsgInfo", &Route<SReceiveCommandMsgInfo, &CSmScene::OnObjectCommand>},
    {NMSG_GS_C_PlayerVIPInfo, "g_GameData.m_sVipInfo", &KeepVipInfo},
    {NMSG_GS_C_SYNC_NewNpcObj, "sRefreshNewNpcObj", &Route<SRefreshNewNpcObj, &CSmScene::AddNewMonster>},
    {NMSG_GS_C_SYNC_NewPlayer, "sRefreshNewPlayer", &Route<SRefreshNewPlayer, &CSmScene::AddNewPlayer>},
    {NMSG_GS_C_SYNC_ObjState, "sRefreshObjState", &Route<SRefreshObjState, &CSmScene::OnObjState>},
    {NMSG_GS_C_SYNC_ObjAttr, "sRefreshObjAttr", &Route<SRefreshNewObjAttr, &CSmScene::OnObjAttr>},
    {NMSG_GS_C_SYNC_UseSkill, "sUseSkill", &Route<SNewSync_UseSkill, &CSmScene::OnSyncUseSkill>},
    {NMSG_GS_C_SYNC_Move, "sMoveInfo", &Route<SNewSync_Move, &CSmScene::OnSyncMove>},
    {NMSG_GS_C_SYNC_EnterSyncBattleMode, "", &EnterSyncBattleMode},
    {NMSG_GS_C_SYNC_DisappearPlayer, "sDisappearNewPlayer", &Route<SSimpleComMsg, &CSmScene::RemoveNewPlayer>},
    {NMSG_GS_C_SYNC_DisappearNpc, "sDisappearNewNpc", &Route<SSimpleComMsg, &CSmScene::RemoveNewNpc>},
    {NMSG_GS_C_SYNC_PlayerRelive, "sPlayerRelive", &Route<SSimpleComMsg, &CSmScene::OnPlayerRelive>},
    {NMSG_GS_C_SYNC_NewDropPack, "sRefreshNewDropPackObj", &Route<SSimpleComMsg, &CSmScene::AddDropPack>},
    {NMSG_GS_C_SYNC_DisappearDropPack, "sDisappearNewDropPackObj", &Route<SSimpleComMsg, &CSmScene::RemoveDropPack>},
    {NMSG_GS_C_SYNC_NewPlayerAttr, "sRefreshNewPlayerAttr", &RefreshOwnAttributes},
};

}  // namespace

void CSmGameLayer::ApplySceneRule(const S_GS_C_DynamicSceneShowRule& rule) {
  g_GameData.m_sCurSceneRule = rule;
  CSmUIBase& root = GetUIRoot();
  switch (rule.m_RuleKind) {
    case kBossSceneRule:
      root.m_UIBoss.StartWaitTime();
      break;
    case kTeamSceneRule:
      root.m_UITeamHeader.setVisible(true);
      break;
    default:
      root.m_UIBossInner.setVisible(false);
      root.m_UITeamHeader.setVisible(false);
      break;
  }
}

bool CSmGameLayer::DispatchSceneCase(uint16_t id, const NFX30::MPackHeader& header) {
  for (const SSceneRoute& route : kSceneRoutes) {
    if (route.m_uId != id) continue;
    route.m_pHandler(header, route.m_pLabel, *this);
    return true;
  }
  return false;
}
