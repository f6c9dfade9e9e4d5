/*
 * Gives every map figure its drawing, head texts, placement and move-end countdown. BuildPerson
 * makes the action player and asks ChangeAction for the idle pose; ChangeAction sets the content
 * size, from which the shadow's scale and the height of the head labels are derived. ChangeAction
 * does not move the labels itself, so LayoutHeadLabels must run again for them to follow a new
 * size. SetMapPos ties the logic position to the node's screen position and its draw order.
 */
#include "game/scene/figures/CSmPerson.h"

#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CommonFunctions.h"
#include "game/net/MsgPos.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/SceneEffects.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CPersonChatBubble.h"
#include "game/scene/figures/FigureZOrder.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SmGUIWndBase.h"
#include "gx/base/GxArray.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>

namespace {

constexpr const char* kShadowImage = "Images/god_res/other/person_shadow.png";
constexpr int kHeadLabelZOrder = 2000;
constexpr int kHeadLabelSize = 28;
constexpr int kBubbleZOrder = 2000;
constexpr int kShadowZOrder = -100;
constexpr int kHitEffectZOrder = 200;
constexpr int kDefaultHitEffect = 56;
constexpr const char* kVipMarkName = "pic_VIP";
constexpr const char* kVipMarkImage = "set:NewCommon_01 image:pic_VIP";
const gx::GxSize kVipMarkSize(70, 69);

}  // namespace

// ChangeAction restarts these even when the same type is asked for again, so two hits of type 5 in
// a row both play.
bool CSmPerson::IsOnceAct(int type) { return type == 4 || type == 5 || (type >= 8 && type <= 25); }

// Each type here is also a once action, so repeated hits restart.
bool CSmPerson::IsNormalHitAct(int type) {
  return type == 5 || type == 9 || type == 10 || type == 11 || (type >= 22 && type <= 25);
}

CSmPerson::CSmPerson() {
  setName(kNodeName);
  m_pChatDlg = MakeChatBubble();
  // BuildPerson gives the bubble a parent only for a talking monster, so this reference keeps the
  // node alive for the other figures until the destructor releases it.
  if (m_pChatDlg) m_pChatDlg->GetBubbleNode()->retain();
}

CSmPerson::~CSmPerson() {
  if (m_pChatDlg) m_pChatDlg->GetBubbleNode()->release();
}

bool CSmPerson::BuildPerson() {
  m_pAttackPlayer = CAtAttackPlayer::create();
  int figureSet = m_nShapeID;
  if (IsPlayer()) {
    switch (GetProfession()) {
      case 1: figureSet = 65; break;
      case 2: figureSet = 51; break;
      case 3: figureSet = 71; break;
      default: figureSet = -1; break;  // no figure: every action fails
    }
  }
  if (figureSet != -1) m_pAttackPlayer->Build(figureSet, false);
  addChild(m_pAttackPlayer);
  // m_nCurActType starts at 0, which is also the idle type. Without this reset ChangeAction could
  // take the idle for already playing and return before it plays anything, sets the size or makes
  // the shadow.
  m_nCurActType = kNoAction;
  ChangeAction(0, true);
  setAnchorPoint(gx::GxPoint(0.5f, 0));
  // SetChatState must come before BuildPerson to have an effect here. The bubble starts hidden.
  if (IsMonster() && m_bChatState && m_pChatDlg) {
    gx::GxNode* bubble = m_pChatDlg->GetBubbleNode();
    addChild(bubble, kBubbleZOrder);
    m_pChatDlg->BuildBubble();
    bubble->setPosition(gx::GxPoint(0, 0));
    bubble->setAnchorPoint(gx::GxPoint(0, 0));
    bubble->setVisible(false);
  }
  return true;
}

bool CSmPerson::ChangeAction(int type, bool loop) {
  if (!m_pAttackPlayer) return false;
  if (IsPlayer()) {
    // In a town a player figure whose set has the peaceful idle idles and
    // walks in its peaceful poses (a set without the peaceful walk keeps
    // walking as it fights, rather than vanishing).
    const CSmScene* scene = GetScene();
    if (scene && !scene->IsBattleMission() && !scene->IsNeedSyncBattleInfo() && m_pAttackPlayer->HasAction(1)) {
      // The swap comes before the comparison below, so m_nCurActType holds the swapped type: a
      // second request for 0 becomes 1 again, matches, and leaves the idle running.
      if (type == 0) type = 1;
      if (type == 6 && m_pAttackPlayer->HasAction(7)) type = 7;
    }
  }
  // A looping action already playing in this direction goes on undisturbed; a turn, which only
  // changes m_nDirection, gets past this test and plays the action anew.
  if (type == m_nCurActType && m_pAttackPlayer->GetCurDir() == m_nDirection && !IsOnceAct(type)) return true;
  m_nCurActType = type;
  if (!m_pAttackPlayer->PlayAction(type, m_nDirection, loop)) {
    m_pAttackPlayer->setVisible(false);
    return false;
  }
  setContentSize(m_pAttackPlayer->GetContentSize());
  m_pAttackPlayer->setVisible(true);
  gx::GxNode* shadow = getChildByTag(kShadowTag);
  // The shadow is made with the first action that plays and found by its tag afterwards.
  if (!shadow) {
    shadow = gx::GxSprite::create(kShadowImage);
    if (!shadow) return false;
    addChild(shadow, kShadowZOrder, kShadowTag);
    shadow->setAnchorPoint(gx::GxPoint(0.5f, 0.3f));
  }
  const float shadowWidth = shadow->getContentSize().width;
  // A figure 120 wide over a shadow image 60 wide gives a scale of 2; the width test avoids a
  // division by zero.
  if (shadowWidth > 0) shadow->setScale(getContentSize().width / shadowWidth);
  shadow->setVisible(m_bShadow);
  return true;
}

CSmLabel* CSmPerson::MakeHeadLabel(const std::string& text, const gx::_gxColor3B& color, int tag) {
  CSmLabel* label = CSmLabel::create(text.c_str(), "", kHeadLabelSize);
  if (!label) return nullptr;
  label->ApplyString();
  addChild(label, kHeadLabelZOrder, tag);
  label->setColor(color);
  label->SetShadow(true);
  return label;
}

// Labels are looked up by tag on each call, so a label that has been removed is made again from
// the stored text and colour.
void CSmPerson::LayoutHeadLabels() {
  m_pNameLabel = static_cast<CSmLabel*>(getChildByTag(kNameLabelTag));
  if (!m_pNameLabel) {
    m_pNameLabel = MakeHeadLabel(m_strName, m_tNameColor, kNameLabelTag);
    if (m_pNameLabel) m_pNameLabel->setMultiQuad(true);
  }
  m_pTitleLabel = static_cast<CSmLabel*>(getChildByTag(kTitleLabelTag));
  if (!m_pTitleLabel) m_pTitleLabel = MakeHeadLabel(m_strMonicker, m_tTitleColor, kTitleLabelTag);
  // The name sits over the head, 24 points higher once the VIP mark has
  // been made (and 35 to the right while the mark shows); the title always
  // goes 30 over the name, so the two never overlap.
  const bool markMade = m_pVipIcon != nullptr;
  const bool markShown = markMade && m_pVipIcon->isVisible();
  // For a height of 150 without a mark the name sits at 170, a title at 200 and the head point at
  // 220. With the mark showing these become 194, 224 and 244.
  float y = getContentSize().height + 20 + (markMade ? 24 : 0);
  if (m_pNameLabel) m_pNameLabel->setPosition(gx::GxPoint(markShown ? 35 : 0, y));
  if (markShown) {
    const float nameWidth = m_pNameLabel ? m_pNameLabel->getContentSize().width : 0;
    // A mark 70 wide beside a name 100 wide goes to x -85.
    m_pVipIcon->setPosition(gx::GxPoint(-(m_pVipIcon->getContentSize().width + nameWidth) / 2, y - 35));
  }
  // An empty title takes no room, so the bubble and the head point stay 30 lower.
  if (m_pTitleLabel && m_pTitleLabel->getString() && m_pTitleLabel->getString()[0]) {
    y += 30;
    m_pTitleLabel->setPosition(gx::GxPoint(0, y));
  }
  if (m_pChatDlg) m_pChatDlg->SetPositionChatDlg(0 - m_pChatDlg->GetBubbleNode()->getContentSize().width, y);
  m_tHeadPoint = gx::GxPoint(0, y + 20);
}

void CSmPerson::SetName(const std::string& name) {
  m_strName = name;
  // The text is stored first because a label made here takes it from m_strName.
  if (!getChildByTag(kNameLabelTag)) LayoutHeadLabels();
  if (!m_pNameLabel) return;
  m_pNameLabel->setMultiQuad(true);
  m_pNameLabel->setString(name.c_str());
  if (m_pVipIcon && m_pVipIcon->isVisible()) LayoutHeadLabels();  // the mark goes beside the new width
}

void CSmPerson::SetMonicker(const std::string& monicker) {
  m_strMonicker = monicker;
  if (!getChildByTag(kTitleLabelTag)) LayoutHeadLabels();
  if (m_pTitleLabel) m_pTitleLabel->setString(monicker.c_str());
  // Laid out again after the text is set, since going from an empty title to a filled one, or
  // back, shifts the bubble and head point by 30.
  LayoutHeadLabels();
}

void CSmPerson::SetNameColor(const gx::_gxColor3B& color) {
  m_tNameColor = color;
  if (m_pNameLabel) m_pNameLabel->setColor(color);
}

void CSmPerson::UpDataVipState(bool vip) {
  m_bVipState = vip;
  RefreshVipIcon(vip);
}

void CSmPerson::RefreshVipIcon(bool vip) {
  const gx::GxPoint base(0, getContentSize().height + 20);
  m_pVipIcon = getChildByName(this, kVipMarkName);
  // The mark is built even when vip is false and then only hidden, so from the first call on the
  // name keeps its higher place.
  if (!m_pVipIcon) {
    SmGUIWndBase wnd;
    wnd.m_Cell.m_strName = kVipMarkName;
    wnd.m_Cell.m_nWndType = wnd_type_Image;
    wnd.m_Cell.m_strImage = kVipMarkImage;
    wnd.m_Cell.m_Size = kVipMarkSize;
    wnd.m_Cell.m_Pos = gx::GxPoint(base.x - kVipMarkSize.width / 2, base.y - kVipMarkSize.height / 2);
    CSmUIXMLBase::create()->BuildWnd(this, wnd);
    m_pVipIcon = getChildByName(this, kVipMarkName);
  }
  if (m_pVipIcon) m_pVipIcon->setVisible(vip);
  LayoutHeadLabels();
}

void CSmPerson::SetMapPos(const gx::GxPoint& pos, bool clamp) {
  gx::GxPoint p = pos;
  const CSmScene* scene = GetScene();
  // The rectangle is in screen points and the position in map units, so the edges are converted
  // before comparing. With a left edge of 2, an x of 1.5 becomes 2.
  if (clamp && m_bLimitMove && scene) {
    const gx::GxRect rect = scene->GetPlayerMoveRect();
    const float minX = ScreenXtoMapX(static_cast<int>(rect.getMinX()));
    const float maxX = ScreenXtoMapX(static_cast<int>(rect.getMaxX()));
    const float minY = ScreenYtoMapY(static_cast<int>(rect.getMinY()));
    const float maxY = ScreenYtoMapY(static_cast<int>(rect.getMaxY()));
    if (p.x < minX) p.x = minX;
    if (p.x > maxX) p.x = maxX;
    if (p.y < minY) p.y = minY;
    if (p.y > maxY) p.y = maxY;
  }
  m_tMapPos = p;
  const int screenY = MapYtoScreenY(p.y);
  // setPosition is virtual: CSmNpcSummon answers it with another SetMapPos that does not clamp, so
  // the point handed on must already be clamped.
  setPosition(gx::GxPoint(MapXtoScreenX(p.x), screenY));
  // The draw order follows the screen height, so it is renewed with every placement; a figure
  // without a parent has no order to renew.
  if (getParent()) getParent()->reorderChild(this, FigureZOrder(static_cast<float>(screenY)));
}

// Only the drawing moves: the map position, shadow and labels stay, and PlayHitEffect adds the
// offset to keep a centred effect on the body.
void CSmPerson::SetPlayerYPosOffset(float offset) {
  m_fPlayerYPosOffset = offset;
  if (m_pAttackPlayer) m_pAttackPlayer->setPosition(gx::GxPoint(m_pAttackPlayer->getPositionX(), offset));
}

float CSmPerson::GetHalfBoundWidth() const {
  if (!m_pAttackPlayer) return 0;
  // A bounding box 128 points wide is one map unit, so the result is 0.5.
  return ScreenXtoMapX(m_pAttackPlayer->GetBoundBoxWidth()) / 2;
}

void CSmPerson::SetSpeed(float speed) {
  // A refused value leaves the old speed in force, so a speed of 0 cannot be used to stop a
  // figure.
  if (speed < 0.1f) return;
  m_fSpeed = speed;
}

float CSmPerson::GetDir() const { return m_nDirection == 1 ? 1.5707964f : 4.712389f; }

void CSmPerson::ProcessCommand(uint8_t code, CSerializer& ar) {
  if (code != kMoveCommand) return;
  gx::GxPoint pos;
  // When the position cannot be read the figure stays where it is.
  if (SerializeMsgPos(pos, ar)) MoveToPos(pos);
}

void CSmPerson::CheckMoveEnd(float) {
  if (m_nMoveEndCount < 0) return;
  // A count of 3 ends the move on the third tick, about 1.5 seconds later. Whoever starts a move
  // must set at least 1: a count of 0 drops to -1 without the end being reported.
  if (--m_nMoveEndCount != 0) return;
  ChangeAction(0, true);
  m_bMoving = false;
  m_nMoveEndCount = -1;
  // The scene is told last, so that a move it starts in reply is not wiped by the resets above.
  if (CSmScene* scene = GetScene()) scene->OnPersonMoveEnd(this);
}

void CSmPerson::ShowDamageTip(bool secondStyle, int value, bool critical, CSmPerson* attacker) {
  CSmScene* scene = GetScene();
  if (!scene) return;
  CSmBattleBloodTip* tip = scene->GetBattleBloodTip();
  // The value is tested first, so a critical hit of 0 still shows as a dodge; a critical hit on
  // the own player shows as a plain number.
  if (value <= 0) {
    tip->ShowDodge(this);
  } else if (critical && scene->GetSelfPlayer() != this) {
    tip->ShowCritNumber(secondStyle, value, this);
  } else {
    tip->ShowDamageNumber(secondStyle, value, attacker, this);
  }
}

void CSmPerson::PlayHitEffect(const SSkillTemplate* skill, int direction) {
  if (!m_pAttackPlayer) return;
  int effectId = kDefaultHitEffect;
  bool centred = true;
  // Without a skill, without present data, or with the id 0xFFFFFFFF, the default effect plays at
  // the middle of the body; otherwise the skill's place decides between the middle (0) and the
  // figure's origin.
  const SSkillPresentInfo* present = skill ? skill->GetPresentInfo() : nullptr;
  if (present && present->m_nHitEffectID != 0xFFFFFFFF) {
    effectId = static_cast<int>(present->m_nHitEffectID);
    centred = present->m_nHitEffectPlace == 0;
  }
  CAtEffectPlayer* effect = TakeSceneEffect(effectId);
  // An effect that cannot be built would never end: it is not added.
  if (!effect) return;
  effect->setPosition(centred ? gx::GxPoint(0, m_pAttackPlayer->GetContentSize().height / 2 + m_fPlayerYPosOffset)
                              : gx::GxPoint(0, 0));
  addChild(effect, kHitEffectZOrder);
  effect->Play(kHitEffectZOrder, true, direction);
}

void CSmPerson::ShowHitFlash() {
  if (m_pAttackPlayer) m_pAttackPlayer->Flash(0, 255, 0, 0, 1.0f);
}

void CSmPerson::FlashSelected() {
  if (m_pAttackPlayer) m_pAttackPlayer->HighLight(0.3f);
}

void CSmPerson::ShowChatText(const std::string& text) {
  // The text is dropped without notice when the figure's bubble has not been built.
  if (m_pChatDlg && m_pChatDlg->IsBubbleBuilt()) m_pChatDlg->ShowChatText(text);
}

void CSmPerson::RemoveFromScene() {
  if (CSmScene* scene = GetScene()) scene->RemoveDeadPerson(this);
}

void CSmPerson::addChild(gx::GxNode* child, int zOrder, int tag) {
  static unsigned most = 0;
  // One maximum shared by all figures, which never shrinks. Once some figure reaches 10 children,
  // any other with room for fewer than 20 is given 20 at its next addChild.
  most = std::max(most, getChildrenCount() + 1);
  if (gx::GxArray* children = getChildren(); children && children->capacity() < 2 * most) children->reserve(2 * most);
  gx::GxLayer::addChild(child, zOrder, tag);
}

void CSmPerson::cleanup() {
  if (m_pAttackPlayer) {
    removeChild(m_pAttackPlayer, true);
    // The methods that use the player test for null, so a late ChangeAction returns false;
    // BuildPerson is needed before the figure can be drawn again.
    m_pAttackPlayer = nullptr;
  }
  gx::GxLayer::cleanup();
}
