// What happens when the own player stops next to a figure: an NPC's talk, a
// transfer point, the question whether to rob a fallen player; the task signs
// over the NPCs.
#include "game/data/CommonFunctions.h"
#include "game/data/TextFormat.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/GameData.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"

namespace {

// The NPC of the formula parameters' map that opens no talk.
constexpr uint32_t kSpecialNpcRefreshID = 2;
constexpr float kTransferMoveTime = 0.1f;
// The robbery's vigor kind.
constexpr uint8_t kRobVigorKind = 1;
constexpr int kAcceptSignEffect = 33;
constexpr int kHandInSignEffect = 34;

// The NPC figure of a person, when it is one.
CSmNpc* AsNpc(CSmPerson* person) { return dynamic_cast<CSmNpc*>(person); }

}  // namespace

void CSmScene::OnPersonMoveEnd(CSmPerson* person) {
  CSmPerson* self = GetSelfPlayer();
  if (!person || person != self) return;
  GetSceneHooks().ClearAutoWalk();
  if (CSmPerson* selected = GetSelectPerson(); selected && IsNearNpc(selected->getPosition(), self->getPosition())) {
    if (selected->IsNpc()) {
      SetTalkPerson(selected);
      TalkToNpc(selected);
    } else if (selected->IsPlayer()) {
      SetTalkPerson(selected);
      AskRobPlayer(selected);
      m_uTalkPerson = kNoPerson;
    }
    m_uSelectPerson = kNoPerson;
    return;
  }
  if (CSmPerson* searched = GetSearchedNpc(); searched && IsNearNpc(searched->getPosition(), self->getPosition())) {
    SetTalkPerson(searched);
    TalkToNpc(searched);
  }
  if (GetSelectPerson()) return;
  // Whatever the talks above did, the own player may have left the map.
  self = GetSelfPlayer();
  if (!self) return;
  if (CSmPerson* near = FindNpcNear(IsBattleState() ? GetBattleLayer() : GetPersonLayer(), self)) TalkToNpc(near);
}

CSmPerson* CSmScene::FindNpcNear(gx::GxNode* layer, const CSmPerson* self) const {
  if (!layer || !layer->getChildren()) return nullptr;
  // The look changes nothing on the layer (the talk comes after it), so the
  // layer's own child list serves as the snapshot, with no copy on each move.
  for (gx::GxObject* object : *layer->getChildren()) {
    CSmNpc* npc = dynamic_cast<CSmNpc*>(object);
    if (npc && npc->isVisible() && IsNearNpc(npc->getPosition(), self->getPosition())) return npc;
  }
  return nullptr;
}

void CSmScene::TalkToNpc(CSmPerson* person) {
  CSmNpc* npc = AsNpc(person);
  if (!npc || !npc->isVisible() || !npc->IsGoodNpc()) return;
  if (npc->IsTransPoint() < 1) {
    if (!IsBattleState()) OpenNpcTalk(npc);
    return;
  }
  OnChuanSongDian(npc);
  SetTalkPerson(npc);
  // The talk follows a short move of the scene to where it stands.
  runAction(gx::GxSequence::create(gx::GxMoveTo::create(kTransferMoveTime, getPosition()),
                                   gx::GxCallFunc::create(this, gx::gxSelector(&CSmScene::OnTransferMoveDone))));
  if (CSmPerson* self = GetSelfPlayer()) {
    self->runAction(gx::GxMoveTo::create(kTransferMoveTime, npc->getPosition()));
  }
}

void CSmScene::OnTransferMoveDone() {
  if (IsBattleState()) return;
  if (CSmPerson* talk = GetTalkPerson()) OpenNpcTalk(talk);
}

void CSmScene::OnChuanSongDian(CSmPerson*) {}

bool CSmScene::OpenNpcTalk(CSmPerson* npc) {
  if (!npc) return false;
  CSmSceneHooks& hooks = GetSceneHooks();
  if (m_nMapID == gFormulaPara_Orlyx.m_ShortsA[2] && npc->GetRefreshExcelID() == kSpecialNpcRefreshID) return true;
  if (hooks.IsTutorialStepCut()) return true;
  hooks.EndTutorialGuide();
  hooks.ShowWaitingBox();
  CSmPerson* self = GetSelfPlayer();
  SDefaultCommand command;
  command.m_nCmd = kObjCmd_TalkToNpc;
  command.m_ActObjID = self ? self->GetCRID() : kNoPerson;
  command.m_TargetID = 0;
  command.SetParamWord(0, npc->GetCRID());
  SendGameCommand(&command);
  return true;
}

void CSmScene::AskRobPlayer(CSmPerson* person) {
  auto* player = dynamic_cast<CSmPlayer*>(person);
  if (!player || !player->IsCorpse()) return;
  m_uRobGID = player->GetGID();
  // The name is an argument of the fixed question, never a format.
  const std::string question = FormatToString("是否抢夺(%s)的资源？%s。", player->GetName().c_str(),
                                              g_GameData.m_VigorConsumeInfo.GetConsumeVigorText(kRobVigorKind).c_str());
  GetSceneHooks().AskQuestion(question, this, gx::gxSelector(&CSmScene::OnRobConfirmed));
}

void CSmScene::OnRobConfirmed() {
  if (m_uRobGID == kNoPerson) return;
  CSmSceneHooks& hooks = GetSceneHooks();
  const VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // A kind whose first value is above 0 skips the vigor test.
  if (vigor.m_B[kRobVigorKind] == 0) {
    const SActPlayerInfo* own = hooks.GetPlayerInfo();
    const int have = own ? own->m_CharInfo.m_Vigor : 0;
    if (have < vigor.m_C[kRobVigorKind]) {
      hooks.ShowMessage("对不起，您的体力不足！");
      return;
    }
  }
  S_C_GS_BattleLootPrepare request;
  request.m_Target = m_uRobGID;
  SendMsgClientToGameServer(NMSG_C_GS_BattleLootPrepare, request, false);
  hooks.ShowWaitingBox();
}

void CSmScene::UpdateNpcTaskSign(CSmPerson* person, bool playEffect) {
  CSmNpc* npc = AsNpc(person);
  if (!npc) return;
  CSmSceneHooks& hooks = GetSceneHooks();
  if (hooks.HasTaskToAccept(npc)) {
    npc->SetHeadSign(1);
    if (playEffect) PlayScreenEffect(kAcceptSignEffect);
  } else if (hooks.HasTaskToHandIn(npc)) {
    npc->SetHeadSign(2);
    if (playEffect) PlayScreenEffect(kHandInSignEffect);
  } else {
    npc->SetHeadSign(0);
  }
}

void CSmScene::UpdateAllNpcTaskSigns() {
  GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return;
  for (gx::GxObject* object : *layer->getChildren()) {
    CSmNpc* npc = dynamic_cast<CSmNpc*>(object);
    if (npc && npc->isVisible() && npc->IsGoodNpc()) UpdateNpcTaskSign(npc, false);
  }
}
