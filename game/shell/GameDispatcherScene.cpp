// The game-server messages about the map scene's figures: each record read
// goes to one operation of the scene; a record that cannot be read is dropped.
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

namespace {

using Handler = void (*)(const NFX30::MPackHeader& header, const char* label, CSmScene& scene);

// Reads the message's record and hands it to the scene's operation.
template <class T, void (CSmScene::*Operation)(const T&)>
void Route(const NFX30::MPackHeader& header, const char* label, CSmScene& scene) {
  T record;
  if (Read(record, header, label, __LINE__)) (scene.*Operation)(record);
}

// Disabled and destroyed objects leave by their object id.
template <class T>
void Remove(const NFX30::MPackHeader& header, const char* label, CSmScene& scene) {
  T record;
  if (Read(record, header, label, __LINE__)) scene.RemovePersonByTag(record.m_ObjID);
}

void EnterSyncBattleMode(const NFX30::MPackHeader&, const char*, CSmScene& scene) { scene.EnterSyncBattleMode(); }

// Property updates change nothing on the client.
void Ignore(const NFX30::MPackHeader&, const char*, CSmScene&) {}

// The VIP state is kept, and the own figure shows it.
void KeepVipInfo(const NFX30::MPackHeader& header, const char* label, CSmScene& scene) {
  if (!Read(g_GameData.m_sVipInfo, header, label, __LINE__)) return;
  if (CSmPerson* self = scene.GetSelfPlayer()) self->UpDataVipState(g_GameData.m_sVipInfo.m_VipLevel > 0);
}

// The own figure's fighting attributes from its companion record.
void RefreshOwnAttributes(const NFX30::MPackHeader& header, const char* label, CSmScene& scene) {
  SRefreshNewPlayer record;
  if (!Read(record, header, label, __LINE__)) return;
  if (auto* self = dynamic_cast<CSmPlayer*>(scene.GetSelfPlayer())) self->InitFromBuddyInfo(record.m_PlayerData);
}

struct SSceneRoute {
  uint16_t m_uId;
  const char* m_pLabel;  // the record's name in the log
  Handler m_pHandler;
};

const SSceneRoute kSceneRoutes[] = {
    {NMSG_GS_C_SCENE_ActiveObj, "sGSActiveObj", &Route<SGS2CC_GSActiveObj, &CSmScene::OnActiveObj>},
    {NMSG_GS_C_SCENE_UpdateObjProp, "sGSUpdateInfo", &Ignore},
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

bool CSmGameLayer::DispatchSceneCase(uint16_t id, const NFX30::MPackHeader& header) {
  for (const SSceneRoute& route : kSceneRoutes) {
    if (route.m_uId != id) continue;
    route.m_pHandler(header, route.m_pLabel, *m_pScene);
    return true;
  }
  return false;
}
