/*
 * Drives the look of one fighter's slot: head, blood bar, element and restraint marks. BuildDlg
 * looks the layout's parts up once and keeps the pointers, which the other methods then change. To
 * show a new fighter, ResetShow comes first, as it clears what the last one left behind; SetWuXing
 * must precede ShowRestraintMarks, which reads the element it stored. SetDead switches to the dead
 * look until the next ResetShow.
 */
#include "game/dialogs/battle/CSmUIBattleSub.h"

#include "game/dialogs/battle/WuXing.h"
#include "game/scene/animation/CSmEffectForever.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

namespace {

// The card-head frame a slot shows.
constexpr unsigned char kSlotHeadFrame = 2;
constexpr char kLivingFrame[] = "set:SceneFight image:pic_bottom";
constexpr char kDeadFrame[] = "set:SceneFight image:pic_Dead";
constexpr char kRestraintEffect[] = "JM_WuXing_001";

}  // namespace

CSmUIBattleSub::CSmUIBattleSub() = default;

bool CSmUIBattleSub::BuildDlg() {
  if (!BuildByXml("ui_Fight_Sub.layout")) {
    gx::GxLog("BuildByXml failed! UI Battle");
    return false;
  }
  // The parts are nested, so each is searched for only inside a parent that was found; BuildDlg
  // still succeeds when one is absent.
  if (gx::GxNode* fightObj = GetFightObj()) {
    m_pQuality = getChildByName(fightObj, "pic_pinzhi");
    if (m_pQuality) {
      m_pHeadHolder = getChildByName(m_pQuality, "pic_buddy");
      m_pBlood = dynamic_cast<CSmUIImageZoom*>(getChildByName(m_pQuality, "line_blood"));
    }
    m_pWuXingFrame = getChildByName(fightObj, "pic_wuxing");
    if (m_pWuXingFrame) m_pWuXingMark = getChildByName(m_pWuXingFrame, "pic_wuxing_show");
  }
  m_pBigBack = GetImage("pic_bigBack");
  if (m_pBigBack) {
    // The back of a slot that may be dragged pulses.
    m_pBigBack->setRotation(-90);
    SetNodeZOrder(m_pBigBack, 2);
    if (gx::GxSprite* picture = GetWindowSprite(m_pBigBack)) {
      // One pulse takes 1.6 seconds. It runs on the window's picture, so actions of m_pBigBack
      // itself do not disturb it.
      picture->runAction(CSmRepeatForever::create(static_cast<gx::GxActionInterval*>(
          gx::GxSequence::create(gx::GxFadeIn::create(0.8f), gx::GxFadeOut::create(0.8f)))));
    }
  }
  m_pShowSelf = GetImage("pic_wuxing_showSelf");
  m_pShowKe = GetImage("pic_wuxing_showKe");
  m_pKeSign = GetImage("pic_ke");
  m_pKeUnderlay = GetImage("pic_wuxing_showkedi");
  return true;
}

gx::GxSprite* CSmUIBattleSub::GetCardHead() const { return FindCardHead(m_pHeadHolder); }

void CSmUIBattleSub::ResetShow() {
  // Hidden here because ShowRestraintMarks returns early for element 0 and would leave the
  // previous fighter's marks showing.
  for (gx::GxNode* mark : {m_pShowSelf, m_pShowKe, m_pKeSign, m_pKeUnderlay}) SetNodeShown(mark, false);
  if (gx::GxSprite* head = GetCardHead()) {
    // A fade of an earlier death must not take the new fighter's head away.
    head->stopAllActions();
    head->setOpacity(255);
  }
  SetNodeGUIImage(GetFightObj(), kLivingFrame, 5, 0);
  for (gx::GxNode* frame : {m_pQuality, m_pWuXingFrame, m_pWuXingMark}) SetNodeShown(frame, true);
  setSkewX(0);
}

void CSmUIBattleSub::SetDead() {
  if (gx::GxSprite* head = GetCardHead()) head->runAction(gx::GxFadeOut::create(0.4f));
  SetNodeGUIImage(GetFightObj(), kDeadFrame, 5, 0);
  // The same three nodes that ResetShow shows again; a node added to one list belongs in the other
  // too.
  for (gx::GxNode* frame : {m_pQuality, m_pWuXingFrame, m_pWuXingMark}) SetNodeShown(frame, false);
}

void CSmUIBattleSub::SetBuddyHead(const std::string& name) {
  if (!m_pHeadHolder) return;
  SetCardHead(name, kSlotHeadFrame, m_pHeadHolder, 0, 5, false);
  m_strBuddyName = name;
}

// A factor of 1 is the full bar. The value is passed on and stored without a range check.
void CSmUIBattleSub::SetBlood(float factor) {
  if (!m_pBlood) return;
  m_pBlood->setZoomScale(factor);
  m_fBlood = factor;
}

void CSmUIBattleSub::SetWuXing(uint8_t element) {
  const std::string image = GetWuXingImage(element);
  // An element without an image keeps the picture of the one before, though m_WuXing still
  // changes.
  if (!image.empty()) SetNodeGUIImage(m_pWuXingMark, image, 5, 0);
  SetNodeZOrder(m_pWuXingMark, 105);
  m_WuXing = element;
}

void CSmUIBattleSub::BringWuXingToFront(uint8_t) { SetNodeZOrder(m_pWuXingFrame, 100); }

void CSmUIBattleSub::ShowRestraintMarks() {
  if (m_WuXing == 0) return;
  for (gx::GxNode* mark : {m_pShowKe, m_pKeSign, m_pKeUnderlay}) SetNodeShown(mark, true);
  const std::string self = GetWuXingImage(m_WuXing);
  if (self.empty()) return;
  SetNodeGUIImage(m_pShowSelf, self, 5, 0);
  // The second picture is that of the element GetWuXingKe gives for the fighter's own.
  SetNodeGUIImage(m_pShowKe, GetWuXingImage(GetWuXingKe(m_WuXing)), 5, 0);
}

// No pointer is kept: ClearRestraintEffect finds the effect by its tag. Each call adds another
// effect and a clear removes one, so the two should be called in pairs.
void CSmUIBattleSub::ShowRestraintEffect() {
  gx::GxNode* label = FindWnd(kEffectLabel);
  if (!label) return;
  CSmEffectForever* effect = CSmEffectForever::create();
  effect->SetPos(gx::GxPoint(0, 0));
  effect->PlayEffect(kRestraintEffect);
  label->addChild(effect, 20, kRestraintEffectTag);
}

void CSmUIBattleSub::ClearRestraintEffect() {
  gx::GxNode* label = FindWnd(kEffectLabel);
  if (!label) return;
  if (auto* effect = dynamic_cast<CSmEffectForever*>(label->getChildByTag(kRestraintEffectTag))) {
    effect->removeFromParentAndCleanup(true);
  }
}

// SlideInSlots records the slot's resting place here, in whole points, for ResetToHomePos to
// return to.
void CSmUIBattleSub::SetHomePos(int x, int y) {
  m_nHomeX = x;
  m_nHomeY = y;
}

void CSmUIBattleSub::ResetToHomePos() {
  setPosition(gx::GxPoint(static_cast<float>(m_nHomeX), static_cast<float>(m_nHomeY)));
}
