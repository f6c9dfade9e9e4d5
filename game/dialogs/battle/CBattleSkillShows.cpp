// The playback's events on the battle screen that are not one hit: the
// big-skill show, the area effects of group skills and the bouts' line-ups.
#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/playback/CVisibleTo.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/dialogs/battle/CBattleScreenEvents.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/scene/animation/CSmEffectNormal.h"
#include "game/scene/animation/FrameEffect.h"
#include "game/ui/GUIImage.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/sprites/GxSprite.h"

namespace {

// The show in the screen's 960 × 640 design space.
constexpr float kHeadStartX = 1200;
constexpr float kHeadEndX = 283;
constexpr float kHeadY = 323;
constexpr float kCaptionX = 960 / 2 - 80;
constexpr float kCaptionStartY = 783;
constexpr float kCaptionEndY = 640 / 2;
// At time scale 1 the move takes 0.7501 s, the hold 0.5005 s and the fade 0.2002 s, so the head
// and the caption are gone after about 1.45 s.
constexpr float kMoveTime = 0.577f * 1.3f;
constexpr float kHoldTime = 0.385f * 1.3f;
constexpr float kFadeTime = 0.154f * 1.3f;
constexpr float kHideTime = 0.01f;  // not scaled
constexpr int kCopies = 5;
// The copies take the z values just below their original, 39999 to 39995 for the head and 34999 to
// 34995 for the caption, so each copy lies behind the one before it.
constexpr int kHeadZ = 40000;
constexpr int kCaptionZ = 35000;
constexpr unsigned char kShowHeadFrame = 2;
constexpr char kHeadImage[] = "pic_BigSkillHeadShow";
constexpr char kCaptionImage[] = "pic_Big_Skill_Desc";
constexpr char kFlash[] = "DaZhao";
constexpr int kFlashZ = 32000;
constexpr float kAreaScaleOne = 4.0f;
constexpr float kAreaScaleMany = 2.5f;

// The copies are separate windows named after the original with 1 to 5 appended, such as
// pic_BigSkillHeadShow1.
std::string CopyImageName(const char* name, int i) { return name + std::to_string(i); }

// Copy i starts farther out, the copies closer together the farther out.
int CopyStart(float start, int i) { return static_cast<int>(start + 100 * i - 10 * (i - 1)); }

// (1 − 0.15 × i) × 255, cut to an integer: 216, 178, 140, 102, 63.
unsigned char CopyOpacity(int i) { return static_cast<unsigned char>((100 - 15 * i) * 255 / 100); }

gx::GxFiniteTimeAction* SlideTo(float seconds, float x, float y) {
  return gx::GxEaseExponentialOut::create(gx::GxMoveTo::create(seconds, gx::GxPoint(x, y)));
}

// Waits, then hides the node.
gx::GxFiniteTimeAction* HideAfter(float seconds) {
  return gx::GxSequence::create(gx::GxDelayTime::create(seconds), CVisibleTo::create(kHideTime, false));
}

// The fade is run on the sprite inside a window, while the window itself is hidden by its own
// action; a window without a sprite is passed as null and skipped.
void FadeOutAfter(gx::GxNode* node, float wait, float fade) {
  if (node) node->runAction(gx::GxSequence::create(gx::GxDelayTime::create(wait), gx::GxFadeOut::create(fade)));
}

struct SAreaSpot {
  float x;
  float y;
  float delay;  // times the time scale; the first plays at once
};

}  // namespace

void CBattleScreenEvents::BigSkillShow(const SBattlePresentEvent& event, float ts) {
  // The three parts are independent: a missing slot drops only the head, a missing row only the
  // caption, and the flash still plays.
  if (CSmUIBattleSub* slot = Slot(event.m_B, event.m_A)) SlideBigSkillHead(*slot, ts);
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(static_cast<uint32_t>(event.m_C));
  if (row) SlideBigSkillCaption(row->m_strCaptionImage, ts);
  gx::GxNode* root = m_Screen.GetRootWnd();
  SFrameEffect frames;
  if (!root || !LoadFrameEffect(kFlash, frames)) return;
  CSmEffectNormal* flash = CSmEffectNormal::create();
  flash->SetPos(gx::GxPoint(480, 320));
  flash->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  flash->setScaleX(4.0f);
  flash->setScaleY(2.0f);
  // The flash is added to the root window and not to the screen, so its z value is compared with
  // the windows there.
  root->addChild(flash, kFlashZ);
  flash->PlayEffect(kFlash, ts);
}

void CBattleScreenEvents::SlideBigSkillHead(CSmUIBattleSub& slot, float ts) {
  const std::string name = slot.GetCurBuddyName();
  if (gx::GxNode* head = m_Screen.GetImage(kHeadImage)) {
    head->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
    SetNodeZOrder(head, kHeadZ);
    // The face of an earlier show faded out; this one starts opaque.
    if (gx::GxSprite* face = SetCardHead(name, kShowHeadFrame, head, 0, kHeadZ, true)) face->setOpacity(255);
    // The windows are reused by every show, and the last one left them hidden at their end
    // position, so place, scale and visibility are set anew.
    head->setPosition(gx::GxPoint(kHeadStartX, kHeadY));
    head->setScale(1.0f);
    head->setVisible(true);
    // The wait covers hold and fade together, so the window is hidden at 1.4508 s, just when the
    // face's fade, begun at 1.2506 s, has finished.
    head->runAction(gx::GxSequence::create(SlideTo(kMoveTime * ts, kHeadEndX, kHeadY),
                                           gx::GxDelayTime::create((kHoldTime + kFadeTime) * ts),
                                           CVisibleTo::create(kHideTime, false)));
    FadeOutAfter(FindCardHead(head), (kMoveTime + kHoldTime) * ts, kFadeTime * ts);
  }
  // All copies arrive at the head's speed.
  const float speed = (kHeadStartX - kHeadEndX) / kMoveTime;
  for (int i = 1; i <= kCopies; ++i) {
    gx::GxNode* copy = m_Screen.GetImage(CopyImageName(kHeadImage, i));
    if (!copy) continue;
    SetCardHead(name, kShowHeadFrame, copy, 0, kHeadZ - i, true);
    SetNodeZOrder(copy, kHeadZ - i);
    copy->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
    copy->setVisible(true);
    // The copies start at 1300, 1390, 1480, 1570 and 1660: the first 100 beyond the head, the
    // others 90 apart.
    const int x = CopyStart(kHeadStartX, i);
    copy->setPosition(gx::GxPoint(static_cast<float>(x), kHeadY));
    if (gx::GxSprite* face = FindCardHead(copy)) face->setOpacity(CopyOpacity(i));
    // Time is distance over the head's speed, so a copy starting farther out arrives later and
    // forms the trail. The head covers 917 in 0.7501 s; copy 1 covers 1017 in about 0.83 s and
    // copy 5 covers 1377 in about 1.13 s.
    copy->runAction(SlideTo((static_cast<float>(x) - kHeadEndX) / speed * ts, kHeadEndX, kHeadY));
    // The copies vanish at 1.2506 s without fading, just as the head starts to fade, and by then
    // all five have arrived.
    copy->runAction(HideAfter((kMoveTime + kHoldTime) * ts));
  }
}

void CBattleScreenEvents::SlideBigSkillCaption(const std::string& caption, float ts) {
  gx::GxNode* image = m_Screen.GetImage(kCaptionImage);
  if (!image) return;
  SetNodeGUIImageFit(image, caption, kCaptionZ);
  SetNodeZOrder(image, kCaptionZ);
  gx::GxSprite* picture = GetWindowSprite(image);
  if (picture) {
    picture->setAnchorPoint(gx::GxPoint(0, 0));
    // The fade at the end of an earlier show left this sprite transparent.
    picture->setOpacity(255);
  }
  image->setAnchorPoint(gx::GxPoint(0, 0.5f));
  image->setPosition(gx::GxPoint(kCaptionX, kCaptionStartY));
  image->setScale(1.0f);
  image->setVisible(true);
  image->runAction(gx::GxSequence::create(SlideTo(kMoveTime * ts, kCaptionX, kCaptionEndY),
                                          gx::GxDelayTime::create((kHoldTime + kFadeTime) * ts),
                                          CVisibleTo::create(kHideTime, false)));
  FadeOutAfter(picture, (kMoveTime + kHoldTime) * ts, kFadeTime * ts);
  // The caption falls 463 in the head's 0.7501 s, so its speed is lower and is worked out
  // separately.
  const float speed = (kCaptionStartY - kCaptionEndY) / kMoveTime;
  for (int i = 1; i <= kCopies; ++i) {
    gx::GxNode* copy = m_Screen.GetImage(CopyImageName(kCaptionImage, i));
    if (!copy) continue;
    SetNodeGUIImageFit(copy, caption, kCaptionZ - i);
    SetNodeZOrder(copy, kCaptionZ - i);
    if (gx::GxSprite* copyPicture = GetWindowSprite(copy)) {
      copyPicture->setOpacity(CopyOpacity(i));
      copyPicture->setAnchorPoint(gx::GxPoint(0, 0));
    }
    copy->setAnchorPoint(gx::GxPoint(0, 0.5f));
    copy->setScale(1.0f);
    copy->setVisible(true);
    const int y = CopyStart(kCaptionStartY, i);
    copy->setPosition(gx::GxPoint(kCaptionX, static_cast<float>(y)));
    // The copies start at 883 to 1243. Copy 3 lands after about 1.20 s, but copies 4 and 5 would
    // need about 1.35 and 1.50 s, so the hide below comes before their slides end.
    copy->runAction(SlideTo((static_cast<float>(y) - kCaptionEndY) / speed * ts, kCaptionX, kCaptionEndY));
    copy->runAction(HideAfter((kMoveTime + kHoldTime) * ts));
  }
}

void CBattleScreenEvents::AreaEffect(const SBattlePresentEvent& event, float ts) {
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(static_cast<uint32_t>(event.m_C));
  SFrameEffect frames;
  // The frames serve only as a test that the effect exists; each effect created below loads by
  // name.
  if (!row || !LoadFrameEffect(row->m_strFlyEffect, frames)) return;
  std::vector<SAreaSpot> spots;
  float scale = kAreaScaleMany;
  float factor = -1;  // the effect's own speed
  // Mode 0 is one large effect at the screen's centre plus the row's offset, mode 1 a row of three
  // across one side, mode 2 five spread over the screen. A mode outside these leaves the list
  // empty and shows nothing.
  if (row->m_nAreaMode == 0) {
    spots = {{480 + row->m_fAreaOffsetX, 320 + row->m_fAreaOffsetY, 0}};
    scale = kAreaScaleOne;
    factor = ts;
  } else if (row->m_nAreaMode == 1) {
    // For side 1 the row stands at 90, 110 and 110, otherwise at 550, 570 and 570.
    const float h = event.m_B != 1 ? 550 : 90;
    spots = {{480, h, 0}, {240, h + 20, 0.5f}, {720, h + 20, 1.0f}};
  } else if (row->m_nAreaMode == 2) {
    spots = {{480, 320, 0}, {240, 120, 0.3f}, {720, 520, 0.5f}, {720, 190, 0.8f}, {240, 450, 1.1f}};
  }
  for (const SAreaSpot& spot : spots) {
    CSmEffectNormal* effect = CSmEffectNormal::create();
    effect->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
    effect->setScale(scale);
    effect->SetPos(gx::GxPoint(spot.x, spot.y));
    effect->setPosition(gx::GxPoint(spot.x, spot.y));
    m_Screen.addChild(effect, kEffectZ);
    // A delayed spot is given its name and waiting time instead of being played now. With a time
    // scale of 0.5 the later spots of mode 2 start after 0.15, 0.25, 0.4 and 0.55 s.
    if (spot.delay > 0) {
      effect->SetEffectName(row->m_strFlyEffect);
      effect->SetDelay(spot.delay * ts);
    } else {
      effect->PlayEffect(row->m_strFlyEffect, factor);
    }
  }
}

void CBattleScreenEvents::RefreshFighterSlots() {
  // The old show is cleared first, because the loop touches only slots that have a fighter and
  // would leave the rest of a larger line-up as they were.
  m_Screen.ResetFightShow();
  size_t most = 0;
  for (int side : {0, 1}) {
    const std::vector<STempFightInfo>& fighters = g_BattlePresentMng.GetFighters(side);
    // Fighters beyond the screen's slots are left out, which also keeps the index valid.
    const size_t shown = std::min<size_t>(fighters.size(), CSmUIBattle::kSlotsPerSide);
    most = std::max(most, shown);
    for (size_t i = 0; i < shown; ++i) {
      CSmUIBattleSub* slot = Slot(side, static_cast<int>(i));
      if (!slot) continue;
      const STempFightInfo& fighter = fighters[i];
      slot->ResetShow();
      slot->SetBuddyHead(fighter.m_strCardHead);
      slot->SetWuXing(fighter.m_Element);
      slot->BringWuXingToFront(0);
      slot->SetBlood(fighter.BloodRatio());
      m_Screen.ShowFighterSlot(static_cast<uint8_t>(side), static_cast<int>(i));
    }
  }
  // Both sides are arranged by the larger count: with 3 fighters against 5 the screen gets 5.
  m_Screen.ArrangeSlots(static_cast<int>(most));
}

void CBattleScreenEvents::StartBoutShow(float ts) {
  // The slots must be offscreen before the slide starts, since this is the entry the player sees.
  m_Screen.PlaceSlotsOffscreen();
  m_Screen.SlideInSlots(ts);
}

void CBattleScreenEvents::ThirdBoutSetUp() {
  // The intro is given both line-ups and the outcome before it is played; PlayVersusIntro comes
  // last, after the fight show has been cleared.
  m_Screen.SetIntroSide(0, g_BattlePresentMng.GetFighters(0));
  m_Screen.SetIntroSide(1, g_BattlePresentMng.GetFighters(1));
  m_Screen.SetIntroOutcome(g_BattlePresentMng.m_FightInTotal.m_ThirdBoutValue);
  m_Screen.ResetFightShow();
  m_Screen.PlayVersusIntro();
}
