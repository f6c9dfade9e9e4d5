// Touching figures on the map and walking the own player to them; the moves
// and object commands reported to the game server.
#include "game/data/CommonFunctions.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouch.h"

namespace {

// A touched figure is walked to this far below its foot (points).
constexpr float kWalkBelow = 20;

gx::GxPoint ToScreen(const gx::GxPoint& map) {
  return gx::GxPoint(static_cast<float>(MapXtoScreenX(map.x)), static_cast<float>(MapYtoScreenY(map.y)));
}

}  // namespace

bool CSmScene::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible() || m_nMapID == kSoloMap || IsBattleMission() || m_bNewSync ||
      GetSceneHooks().IsTutorialStepCut())
    return false;
  m_tTouchPoint = touch->getLocation();
  m_bTouchDown = true;
  m_uSelectPerson = kNoPerson;
  // The scene's position is the camera, which scrolls both ways.
  HitTestPersons(gx::GxPoint(m_tTouchPoint.x - getPositionX(), m_tTouchPoint.y - getPositionY()));
  return true;
}

void CSmScene::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  m_tTouchPoint = touch->getLocation();
  m_bTouchDown = true;
}

void CSmScene::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) {
  m_bTouchDown = false;
  if (CSmPerson* selected = GetSelectPerson()) WalkToPerson(selected);
}

void CSmScene::gxTouchCancelled(gx::GxTouch*, gx::GxEvent*) { m_bTouchDown = false; }

void CSmScene::HitTestPersons(const gx::GxPoint& point) {
  gx::GxNode* layer = GetPersonLayer();
  if (IsBattleState() || !layer || !layer->getChildren()) return;
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* child = static_cast<gx::GxNode*>(object);
    if (!child->isVisible()) continue;
    const gx::GxSize size = child->getContentSize();
    const gx::GxPoint anchor = child->getAnchorPoint();
    const gx::GxPoint at = child->getPosition();
    const gx::GxRect box(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
    auto* person = dynamic_cast<CSmPerson*>(child);
    if (!box.containsPoint(point) || !person || person->getName() != CSmPerson::kNodeName) continue;
    if (!person->IsGoodNpc() && !person->IsCorpse()) continue;
    person->FlashSelected();
    // Later children lie over earlier ones: the last match stays selected.
    m_uSelectPerson = static_cast<uint32_t>(person->getTag());
  }
}

bool CSmScene::WalkToPerson(CSmPerson* person) {
  CSmPerson* self = GetSelfPlayer();
  if (!person || !self || IsBattleState()) return false;
  const gx::GxPoint target =
      ScreenPointToMap(gx::GxPoint(person->getPositionX(), person->getPositionY() - kWalkBelow));
  self->MoveToPos(target);
  if (IsBattleMission()) return false;
  return RequestMove(self, target);
}

void CSmScene::GoToNpc(int attrId) {
  CSmPerson* npc = FindNpcByAttrID(static_cast<uint32_t>(attrId));
  if (!npc) return;
  SetSelectPerson(npc);
  WalkToPerson(npc);
}

void CSmScene::SelectNpcByRefreshID(uint32_t refreshId) {
  CSmPerson* npc = FindNpcByRefreshID(refreshId);
  if (!npc) return;
  SetSelectPerson(npc);
  WalkToPerson(npc);
}

bool CSmScene::RequestMove(CSmPerson* person, const gx::GxPoint& mapPos) {
  if (!person) return false;
  SDefaultCommand command;
  command.m_nCmd = kObjCmd_Move;
  command.m_ActObjID = person->GetCRID();
  command.m_TargetID = 0;
  command.SetParamFloat(0, mapPos.x);
  command.SetParamFloat(1, mapPos.y);
  // A move that takes the player 120 points or more from the person it talks
  // to leaves the conversation.
  CSmPerson* talk = GetTalkPerson();
  const bool leaves = talk && GetSelfPlayer() && !IsNearNpc(ToScreen(mapPos), talk->getPosition());
  command.SetParamWord(2, leaves ? 1 : 0);
  if (m_bNewSync) {
    SNewSync_Move move;
    move.m_ObjID = person->GetCRID();
    move.m_TargetX = mapPos.x;
    move.m_TargetY = mapPos.y;
    SendMsgClientToGameServer(NMSG_C_GS_SYNC_Move, move, false);
    return true;
  }
  return SendGameCommand(&command);
}

bool CSmScene::SendGameCommand(const SDefaultCommand* command) {
  if (!command) return true;
  SCC2GS_GSObjectCmd message;
  // Code 0, no acting figure and codes without a form send nothing.
  if (message.PackCommand(*command)) SendMsgClientToGameServer(NMSG_C_GS_SCENE_ObjectCmd, message, false);
  return true;
}
