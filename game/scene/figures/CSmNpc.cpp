/*
 * Builds map NPCs and monsters and runs their simple behaviour outside of combat. A figure is
 * configured, built, placed on its layer and then finished, in that order, since the finish takes
 * the current position as home. From then on CheckMoveEnd drives the transfer-point check, the
 * search for the own player and the idle talk. Search areas and the chase limit are measured in
 * screen points, while walking targets are converted to map units. The remaining methods fill the
 * fighting attributes and pass orders to the optional AI control.
 */
#include "game/scene/figures/CSmNpc.h"

#include "game/battle/fighters/SRoleAttrData.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CommonFunctions.h"
#include "game/data/SActFormulaPara.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SMapObject.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CreateLayer.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kOldTitleTags[] = {100010, 100009};
constexpr int kLabelSize = 28;
constexpr int kLabelZOrder = 2000;
constexpr int kSignZOrder = 1;
constexpr float kWorkNameRise = 50;
constexpr float kSignRiseOverTitle = 60;
constexpr float kSignRise = 20;
constexpr const char* kSignImages[] = {"Images/god_res/other/npc_head_sign_tan.png",
                                       "Images/god_res/other/npc_head_sign_wen.png"};
// The own player stands on a transfer point within these map distances.
constexpr float kTransferReachX = 0.5f;
constexpr float kTransferReachY = 0.2f;
// A chasing figure touches the own player within this half side (points).
constexpr float kContactReach = 128;
constexpr float kTick = 0.5f;
// Refused skill casts the figure answers.
constexpr int kSubStateRefused = -849;
constexpr int kSkillRefused = -749;
// Attributes a scaling multiplies: the maximum HP to attribute 22.
constexpr int kScaledAttrs = 22;

}  // namespace

CSmNpc* CSmNpc::create() { return CreateLayer<CSmNpc>(); }

CSmNpc::CSmNpc() : m_nIdlePick(RandInt(2, 10)) { m_nPersonType = PERSON_TYPE_GOOD_NPC; }

void CSmNpc::BuildFromMapObject(const SMapObject& object, gx::GxNode* layer, int z) {
  if (!layer) return;
  // Only the exact type "Npc" makes a friendly figure; any other type string is built as a monster
  // and gets no shape, work name or petty-action setting from the object.
  const bool npc = object.m_strNpcType == "Npc";
  CSmNpc* figure = create();
  if (!figure) return;
  figure->SetHeightOffset(object.m_nHeightOffset);
  figure->SetAlias(object.m_strType);
  bool hidden = object.m_bHide;
  if (npc) {
    figure->SetPersonType(PERSON_TYPE_GOOD_NPC);
    int shape = object.m_nShapeID;
    if (object.m_nChuanSongMen != 0) {
      figure->SetTransPoint(object.m_nChuanSongMen);
      // A transfer point takes its look from the NPC id instead of the shape id.
      shape = object.m_nNpcID;
      // The mission's exit shows only when the mission opens it.
      if (object.m_nChuanSongMen == kExitTransferPoint) hidden = true;
    }
    figure->SetShapeID(shape);
  } else {
    figure->SetPersonType(PERSON_TYPE_MONSTER);
  }
  // The shape has to be set before this call, and the work name after it, because the title is
  // placed by the figure's content height.
  figure->BuildNpc();
  figure->SetName(object.m_strName);
  if (npc) figure->SetWorkName(object.m_strWorkName);
  figure->SetRefreshExcelID(static_cast<uint32_t>(object.m_nNpcID));
  figure->SetTalkDefault(object.m_strTalkDefault);
  figure->SetSearchLength(object.m_nSearchLength);
  figure->SetChaseLength(object.m_nChaseLength);
  figure->setVisible(!hidden);
  if (npc) figure->SetHavePettyAct(!object.m_bNoPettyAct);
  layer->addChild(figure, z);
  const gx::GxPoint screen(static_cast<float>(object.m_nX), static_cast<float>(object.m_nY));
  // The object's coordinates are screen points, so they are converted first; FinishBuild must
  // follow, or home would be the position from before the placement.
  figure->SetMapPos(ScreenPointToMap(screen), false);
  figure->FinishBuild();
}

bool CSmNpc::BuildNpc() {
  // A monster attribute row, when found, overrides the shape set earlier, so this has to run
  // before BuildPerson.
  if (m_nAttrExcelID != UINT32_MAX && ::GetMonsterAttr(static_cast<int32_t>(m_nAttrExcelID), m_MonsterAttr)) {
    m_nShapeID = static_cast<int32_t>(m_MonsterAttr.m_nShapeID);
  }
  if (m_nTalkTime > 0) SetChatState(true);
  BuildPerson();
  SetSpeed(kNpcSpeed);
  return true;
}

void CSmNpc::FinishBuild() {
  m_tHomePoint = getPosition();
  // This can only withdraw the petty action: it stays as set for a good NPC whose player has the
  // XIUXIAN action, and is switched off for others.
  if (!IsGoodNpc() || !m_pAttackPlayer || !m_pAttackPlayer->HasAction(OBJ_ACTION_XIUXIAN)) m_bPettyAct = false;
  for (int i = 0; i < 3; ++i) {
    // Only a value of exactly 1 grants the permanent buffer of the same index; the values come
    // from the row BuildNpc loaded.
    if (m_MonsterAttr.m_nValues[i] != 1) continue;
    SBattleUnitBuffer_SwordSoul buffer;
    buffer.m_BufferID = kPermanentBuffers[i];
    buffer.m_pEffectInfo = FindSkillEffectInfo(kPermanentBuffers[i]);
    buffer.m_Level = 1;
    GetBattleUnitHooks().AddBuffer(*this, buffer);
  }
}

void CSmNpc::SetWorkName(const std::string& name) {
  if (name.empty()) return;
  for (int tag : kOldTitleTags) {
    if (gx::GxNode* old = getChildByTag(tag)) removeChild(old, true);
  }
  m_strWorkName = name;
  CSmLabel* label = CSmLabel::create(name.c_str(), "", kLabelSize);
  if (!label) return;
  label->ApplyString();
  label->setPosition(gx::GxPoint(0, getContentSize().height + kWorkNameRise));
  label->setColor(gx::_gxColor3B{255, 255, 0});
  label->SetShadow(true);
  // The name label, added before under the same tag, stays the one found by it.
  addChild(label, kLabelZOrder, kWorkNameTag);
}

void CSmNpc::SetHeadSign(int kind) {
  const char* image = kind == 1 || kind == 2 ? kSignImages[kind - 1] : nullptr;
  auto* sign = static_cast<gx::GxSprite*>(getChildByTag(kHeadSignTag));
  if (!image) {
    if (sign) sign->setVisible(false);
    return;
  }
  if (!sign) {
    sign = gx::GxSprite::create(image);
    if (!sign) return;
    addChild(sign, kSignZOrder, kHeadSignTag);
  } else if (gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(image)) {
    sign->setTexture(texture);
    const gx::GxSize size = texture->getContentSize();
    // The sprite keeps its old texture rectangle when the texture changes, so a new image of
    // another size would be cut or stretched without this.
    sign->setTextureRect(gx::GxRect(0, 0, size.width, size.height));
  }
  sign->setAnchorPoint(gx::GxPoint(0.5f, 0));
  // The height is chosen on each call: 60 above the figure with a work name, otherwise 20. A work
  // name set later does not move a sign already shown until the next call.
  const float rise = m_strWorkName.empty() ? kSignRise : kSignRiseOverTitle;
  sign->setPosition(gx::GxPoint(0, getContentSize().height + rise));
  sign->setVisible(true);
}

void CSmNpc::SetSearchLength(int32_t length) {
  // A negative length keeps the present one; zero is accepted and switches the search off.
  if (length >= 0) m_nSearchLength = length;
}

void CSmNpc::SetChaseLength(int32_t length) {
  if (length >= 0) m_nChaseLength = length;
}

void CSmNpc::SetTalkTime(int32_t seconds) {
  m_nTalkTime = seconds;
  m_fTalkTimer = static_cast<float>(seconds);
}

void CSmNpc::CheckMoveEnd(float dt) {
  CSmPerson::CheckMoveEnd(dt);
  CSmScene* scene = GetScene();
  if (m_nTransPoint == kExitTransferPoint && scene) {
    if (const CSmPerson* self = scene->GetSelfPlayer()) {
      const gx::GxPoint at = self->GetMapPos();
      // The scene is told again on each check while the player stays in reach, not just on
      // arrival.
      if (std::abs(at.x - m_tMapPos.x) < kTransferReachX && std::abs(at.y - m_tMapPos.y) < kTransferReachY)
        scene->OnChuanSongDian(this);
    }
  }
  UpdateSearch();
  UpdateIdleTalk();
}

bool CSmNpc::IsSelfInSquare(const CSmPerson* self, const gx::GxPoint& p, float r) {
  // The reach is half the side: r = 128 gives a square of 256 by 256 points centred on p.
  return gx::GxRect(p.x - r, p.y - r, 2 * r, 2 * r).containsPoint(self->getPosition());
}

void CSmNpc::ChaseSelf(const CSmPerson* self) { MoveToPos(ScreenPointToMap(self->getPosition())); }

// Moves the search one step per call. Waiting turns to found when the player enters the square
// around home. A figure that does not chase then waits for the player to leave that square; a
// chaser tests contact around its own position first, then either follows or turns back.
void CSmNpc::UpdateSearch() {
  if (m_nSearchLength == 0) return;
  CSmScene* scene = GetScene();
  const CSmPerson* self = scene ? scene->GetSelfPlayer() : nullptr;
  if (!self) return;
  const auto search = static_cast<float>(m_nSearchLength);
  switch (m_nSearchState) {
    case eSearchWait:
      if (!IsSelfInSquare(self, m_tHomePoint, search)) return;
      m_nSearchState = eSearchFound;
      scene->SetSearchedNpc(this);
      if (IsChase()) ChaseSelf(self);
      return;
    case eSearchFound:
    case eSearchChase:
      if (!IsChase()) {
        if (!IsSelfInSquare(self, m_tHomePoint, search)) {
          m_nSearchState = eSearchWait;
          scene->ClearSearchedNpc(this);
        }
        return;
      }
      if (IsSelfInSquare(self, getPosition(), kContactReach)) {
        m_nSearchState = eSearchContact;
        OnContact();
        return;
      }
      m_nSearchState = eSearchChase;
      {
        const auto chase = static_cast<float>(m_nChaseLength);
        // The leash is measured from home with squared lengths: at a chase length of 300 the
        // figure turns back once the square exceeds 90000. It is waiting again at once, so a
        // player still inside the search square is found on the next call, even during the walk
        // home.
        if (getPosition().getDistanceSq(m_tHomePoint) > chase * chase) {
          MoveToPos(ScreenPointToMap(m_tHomePoint));
          m_nSearchState = eSearchWait;
        } else {
          ChaseSelf(self);
        }
      }
      return;
    default:
      // The contact state ends here one call later, so a player who stays near can be found and
      // touched again.
      m_nSearchState = eSearchWait;
      return;
  }
}

void CSmNpc::OnContact() {
  CSmScene* scene = GetScene();
  // Only monsters open the talk by touch, and not during a battle or while the waiting box is
  // shown.
  if (!IsMonster() || !scene || scene->IsBattleState() || GetSceneHooks().IsWaitingBoxVisible()) return;
  scene->OpenNpcTalk(this);
}

void CSmNpc::UpdateIdleTalk() {
  if (m_nTalkTime <= 0) return;
  // The step is fixed and ignores the frame time. With a talk time of 10 the timer reaches 0 after
  // 20 calls, and the text appears on the 21st, when it drops below zero.
  m_fTalkTimer -= kTick;
  if (m_fTalkTimer >= 0) return;
  ShowChatText(RandInt(0, 1) == 0 ? m_strTalk1 : m_strTalk2);
  m_fTalkTimer = static_cast<float>(m_nTalkTime);
}

int CSmNpc::InitFromActiveObj(const SGS2CC_GSActiveObj& obj) {
  CSmBattleUnit::InitFromActiveObj(obj);
  // The answer is 1 whatever the base returned, so callers cannot learn from it whether the record
  // had a battle-unit part.
  return 1;
}

void CSmNpc::OnUseSkillFaild(int code) {
  if (code == kSubStateRefused) {
    SetSkillSubState(0);
  } else if (code == kSkillRefused) {
    SetCurSkill(g_ActFormulaPara.m_nDefaultAttackSkillID);
  }
}

bool CSmNpc::InitFromTempObjData(const SRoleAttrData& data) {
  m_RoleData.FillFromAttrBlock(data.m_Attr);
  // The attribute block has to be filled first, since full HP is read from it; the earlier HP is
  // then set equal, so the figure starts with no pending loss.
  m_RoleData.SetHp(m_RoleData.GetMaxHP());
  m_RoleData.m_nObjID = GetCRID();
  m_nLevel = static_cast<uint16_t>(data.GetLevel());
  m_RoleData.m_nBeforeHP = m_RoleData.GetHP();
  // An AI control already present is kept and not reset, so a second call refreshes the attributes
  // without restarting the AI.
  if (!m_pAIControl && m_bNeedAI) {
    if (std::unique_ptr<CBattleUnitAI> control = GetBattleUnitHooks().CreateAIControl(*this)) {
      control->Reset();
      m_pAIControl = std::move(control);
    }
  }
  return true;
}

void CSmNpc::ScaleAttributes(float factor) {
  const auto scaled = [factor](int32_t value) { return TruncateToInt(static_cast<double>(value) * factor); };
  for (int n = 1; n <= kScaledAttrs; ++n) m_RoleData.Attr(n) = scaled(m_RoleData.Attr(n));
  // HP is scaled beside its maximum to keep the proportion: 80 of 100 with factor 2 becomes 160 of
  // 200. Values are changed in place, so repeated calls multiply up.
  m_RoleData.SetHp(scaled(m_RoleData.GetHP()));
  m_RoleData.m_nBeforeHP = scaled(m_RoleData.m_nBeforeHP);
}

void CSmNpc::ChangeAIState(int state) {
  if (m_pAIControl) m_pAIControl->SetCurStateByID(state);
}

// A figure without an AI control answers false.
bool CSmNpc::IsAIWaitDie() const { return m_pAIControl && m_pAIControl->IsWaitDie(); }
