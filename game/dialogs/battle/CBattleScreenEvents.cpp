// The playback's events on the battle screen: what an attacker does and what
// each target shows when it is hit.
#include "game/dialogs/battle/CBattleScreenEvents.h"

#include "game/battle/playback/CAnchorPointTo.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/dialogs/battle/CBloodScaleTo.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/scene/animation/CSmEffectMove.h"
#include "game/scene/animation/CSmEffectNormal.h"
#include "game/scene/animation/FrameEffect.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/SoundPlaying.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

namespace {

// The strike flash for a skill that has no row in the present table.
constexpr char kDefaultStrike[] = "DaoGuang";
constexpr char kElementHit[] = "JM_WuXing_002";
constexpr char kChantEffect[] = "ZD_FaShuYinChang_001";
constexpr char kPlainHitSound[] = "pugong.wav";
constexpr char kElementHitSound[] = "baoji.wav";
constexpr char kProjectileSound[] = "bullet.wav";
constexpr char kChantSound[] = "intonate.wav";

constexpr int kLineChantCycles = 3;
constexpr float kProjectileFlight = 0.4f;

// Side 0 stands below and strikes upwards.
float UpForSide(int side) { return side == 0 ? 1.0f : -1.0f; }

// The cast to the callback type is unchecked, so target must really be a CSmUIBattleSub; the
// parameter type alone would let any object through.
gx::GxFiniteTimeAction* Call(gx::GxObject* target, void (CSmUIBattleSub::*member)()) {
  return gx::GxCallFunc::create(target, static_cast<gx::SEL_CALLFUNC>(member));
}

// The move is relative: one stopped halfway leaves the node off its place, which is why the
// motions here that call stopAllActions also call ResetToHomePos.
gx::GxFiniteTimeAction* MoveBy(float seconds, float x, float y) {
  return gx::GxMoveBy::create(seconds, gx::GxPoint(x, y));
}

// Out and back by the offset, each way in `seconds`.
gx::GxFiniteTimeAction* Bounce(float seconds, float x, float y) {
  return gx::GxSequence::create(MoveBy(seconds, x, y), MoveBy(seconds, -x, -y));
}

}  // namespace

CSmUIBattleSub* CBattleScreenEvents::Slot(int side, int index) const {
  // The check must precede the cast to uint8_t, which would turn a side of 256 into 0 and pick a
  // real slot.
  if (side != 0 && side != 1) return nullptr;
  return m_Screen.GetFighterSlot(static_cast<uint8_t>(side), index);
}

// Effects are children of the screen and not of the slot, so slot positions are converted into the
// screen's space.
gx::GxPoint CBattleScreenEvents::SlotPos(gx::GxNode* slot) const { return GetPosInAncestor(slot, &m_Screen); }

gx::GxPoint CBattleScreenEvents::SlotCentre(gx::GxNode* slot) const {
  return GetCenterPosInAncestor(slot, &m_Screen);
}

CSmEffectNormal* CBattleScreenEvents::AddEffect(const std::string& name, const gx::GxPoint& position, float ts) {
  SFrameEffect frames;
  // The frames are loaded only to learn whether the effect exists; callers must test the result
  // for null before turning or scaling it.
  if (!LoadFrameEffect(name, frames)) return nullptr;
  CSmEffectNormal* effect = CSmEffectNormal::create();
  effect->SetPos(position);
  m_Screen.addChild(effect, kEffectZ);
  effect->PlayEffect(name, ts);
  return effect;
}

// The event's numbers change meaning with its type. In the handlers here that act on one slot, m_A
// is the slot and m_B the side, with a skill id in m_C for strikes, hit effects and the big-skill
// show. Projectile differs: m_A is the attacker's side, m_B its slot, m_C the target's slot and
// m_D the skill id.
void CBattleScreenEvents::PlayEvent(const SBattlePresentEvent& event) {
  const float ts = g_BattlePresentMng.GetTimeScale();
  switch (event.m_Type) {
    case eBattleEvent_WindUp:
      WindUp(event, ts);
      break;
    case eBattleEvent_ChargeStrike:
      ChargeStrike(event, ts);
      break;
    case eBattleEvent_Lunge:
      Lunge(event, ts);
      break;
    case eBattleEvent_Projectile:
      Projectile(event, ts);
      break;
    case eBattleEvent_HitLabel:
      HitLabel(event, ts);
      break;
    case eBattleEvent_Damage:
      DamageNumber(event, ts);
      break;
    case eBattleEvent_Recoil:
      Recoil(event, ts);
      break;
    case eBattleEvent_HitEffect:
      HitEffect(event, ts);
      break;
    case eBattleEvent_Fall:
      Fall(event, ts);
      break;
    case eBattleEvent_Chant:
      Chant(event, ts, false);
      break;
    case eBattleEvent_LineChant:
      Chant(event, ts, true);
      break;
    case eBattleEvent_BigSkillShow:
      BigSkillShow(event, ts);
      break;
    case eBattleEvent_AreaEffect:
      AreaEffect(event, ts);
      break;
    case eBattleEvent_ThrownOff:
      ThrownOff(event, ts);
      break;
    case eBattleEvent_BoutLineUp:
      // The slots have to be filled and arranged before StartBoutShow puts them offscreen and
      // slides them in.
      RefreshFighterSlots();
      StartBoutShow(ts);
      break;
    case eBattleEvent_ThirdBoutSetUp:
      ThirdBoutSetUp();
      break;
    default:
      break;  // captions, banners, pauses and the end only hold their place
  }
}

void CBattleScreenEvents::WindUp(const SBattlePresentEvent& event, float ts) {
  CSmUIBattleSub* slot = Slot(event.m_B, event.m_A);
  if (!slot) return;
  // A motion still running would add its offset to this one, so it is stopped and the slot taken
  // home first. The slot is left tilted by 17 degrees and shifted by (7, 16), the pose
  // ChargeStrike starts from.
  slot->stopAllActions();
  slot->ResetToHomePos();
  slot->setAnchorPoint(gx::GxPoint(0.5f, 0.0f));
  slot->runAction(gx::GxRotateBy::create(0.05f * ts, 17));
  slot->runAction(MoveBy(0.05f * ts, 7, 16));
}

void CBattleScreenEvents::ChargeStrike(const SBattlePresentEvent& event, float ts) {
  CSmUIBattleSub* slot = Slot(event.m_B, event.m_A);
  if (!slot) return;
  const bool inPlace = event.m_D == 1;
  if (!inPlace) {
    // The two moves add up to (-7, -16), which cancels the shift of WindUp, and the turn goes from
    // 17 to -17 and then to 0. The anchor returns to the corner before the last step sets the home
    // position. Running actions are not stopped here, because the strike continues the wind-up.
    slot->runAction(gx::GxSequence::create(MoveBy(0.1f * ts, -15, 10), MoveBy(0.1f * ts, 8, -26),
                                           CAnchorPointTo::create(0.1f * ts, gx::GxPoint(0, 0)),
                                           Call(slot, &CSmUIBattleSub::ResetToHomePos)));
    slot->runAction(gx::GxSequence::create(gx::GxRotateBy::create(0.1f * ts, -34), gx::GxRotateTo::create(0.1f * ts, 0)));
  }
  // An in-place strike flashes 10 above the slot's centre at double size. The other kind is offset
  // from the slot's position, 50 up for side 0 and 100 up for side 1, where the flash is also
  // turned round.
  gx::GxPoint position;
  if (inPlace) {
    position = SlotCentre(slot);
    position.y += 10;
  } else {
    position = SlotPos(slot);
    position.x += 59;
    position.y += event.m_B == 0 ? 50 : 100;
  }
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(static_cast<uint32_t>(event.m_C));
  const std::string name = !row ? kDefaultStrike : inPlace ? row->m_strStrikeEffect2 : row->m_strStrikeEffect1;
  CSmEffectNormal* flash = AddEffect(name, position, ts);
  if (!flash) return;
  if (inPlace) flash->setScale(2.0f);
  if (!inPlace && event.m_B == 1) flash->setRotation(180);
}

void CBattleScreenEvents::Lunge(const SBattlePresentEvent& event, float ts) {
  if (CSmUIBattleSub* slot = Slot(event.m_B, event.m_A)) {
    // Side 0 jumps 30 up and side 1 30 down, each towards the other, and is back after 0.2 s at
    // time scale 1.
    slot->runAction(Bounce(0.1f * ts, 0, 30 * UpForSide(event.m_B)));
  }
}

void CBattleScreenEvents::Projectile(const SBattlePresentEvent& event, float ts) {
  const int side = event.m_A;
  CSmUIBattleSub* attacker = Slot(side, event.m_B);
  // The target is always looked up on the side opposite the attacker. A wrong side would map to 0
  // here, so the side is tested again below before anything is shown.
  CSmUIBattleSub* target = Slot(side == 0 ? 1 : 0, event.m_C);
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(static_cast<uint32_t>(event.m_D));
  SFrameEffect frames;
  if ((side == 0 || side == 1) && attacker && target && row && LoadFrameEffect(row->m_strFlyEffect, frames)) {
    CSmEffectMove* flight = CSmEffectMove::create();
    flight->SetPos(SlotPos(attacker));
    // The target's place is read once at launch; a slot that moves during the 0.4 s flight is not
    // followed.
    flight->SetTargetPos(SlotPos(target));
    flight->SetMoveTime(kProjectileFlight * ts);
    m_Screen.addChild(flight, kEffectZ);
    flight->PlayEffect(row->m_strFlyEffect);
    // The spin starts from the flight's own turn, before the row's rotation
    // is set, and turns on from there.
    if (row->m_fProjectileSpin > 0) {
      flight->runAction(CSmRepeatForever::create(gx::GxRotateBy::create(1.0f * ts, row->m_fProjectileSpin)));
    }
    if (row->m_fProjectileRotation > 0) flight->setRotation(row->m_fProjectileRotation);
    // Zero in the row's spin, rotation or scale means unset and leaves the effect's own value.
    if (row->m_fProjectileScale > 0) flight->setScale(row->m_fProjectileScale);
  }
  // The sound does not depend on the picture: it plays even when a slot, the row or the frames are
  // missing.
  PlaySoundEffect(kProjectileSound);
}

void CBattleScreenEvents::HitLabel(const SBattlePresentEvent& event, float ts) {
  if ((event.m_B != 0 && event.m_B != 1) || (event.m_C != 0 && event.m_C != 1)) return;
  gx::GxSprite* label = m_Screen.GetHitMark(static_cast<uint8_t>(event.m_B), event.m_A, static_cast<uint8_t>(event.m_C));
  if (!label) return;
  // Both sequences run side by side: the pop to 1.4 and back takes 0.2 s, while the fade in, hold
  // and fade out take 0.5 s, so the label is at rest size before it starts to vanish.
  label->runAction(gx::GxSequence::create(gx::GxScaleTo::create(0.1f * ts, 1.4f), gx::GxScaleTo::create(0.1f * ts, 1.0f)));
  label->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.1f * ts), gx::GxDelayTime::create(0.2f * ts),
                                          gx::GxFadeOut::create(0.2f * ts)));
}

void CBattleScreenEvents::DamageNumber(const SBattlePresentEvent& event, float ts) {
  if (event.m_B != 0 && event.m_B != 1) return;
  // The text counts up from "0" by the playback's counter.
  if (gx::GxLabelBMFont* label = m_Screen.GetNumberLabel(static_cast<uint8_t>(event.m_B), event.m_A)) {
    // The pop ends after 0.2 s and the fades after 0.8 s, which leaves the number readable for
    // longer than a hit label.
    label->runAction(gx::GxSequence::create(gx::GxScaleTo::create(0.1f * ts, 1.9f), gx::GxScaleTo::create(0.1f * ts, 1.0f)));
    label->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.1f * ts), gx::GxDelayTime::create(0.2f * ts),
                                            gx::GxFadeOut::create(0.5f * ts)));
  }
  // The blood bar does not need the label: it still moves when no number label was found.
  CSmUIBattleSub* slot = Slot(event.m_B, event.m_A);
  const STempFightInfo* fighter = g_BattlePresentMng.GetFighter(event.m_B, event.m_A);
  if (!slot || !slot->GetCurBlood() || !fighter) return;
  // The ratio is read now, when the action is built, so a later hit does not alter this one's
  // goal. The bar waits 0.15 s and arrives at 0.45 s, at time scale 1.
  slot->GetCurBlood()->runAction(gx::GxSequence::create(gx::GxDelayTime::create(0.15f * ts),
                                                        CBloodScaleTo::create(0.3f * ts, fighter->BloodRatio())));
}

void CBattleScreenEvents::Recoil(const SBattlePresentEvent& event, float ts) {
  const bool elementHit = event.m_C != 0;
  CSmUIBattleSub* slot = Slot(event.m_B, event.m_A);
  if (slot) {
    // Without the return home, a bounce cut off at its far point would leave the slot 50 off and
    // the next one would start from there.
    slot->stopAllActions();
    slot->ResetToHomePos();
    const float back = -UpForSide(event.m_B);
    if (!elementHit) {
      // Side 0 is pushed down and side 1 up, away from the opponent. A plain hit pushes 50, an
      // element hit only 10 because its effect carries the show.
      slot->runAction(Bounce(0.1f * ts, 0, 50 * back));
    } else {
      slot->runAction(gx::GxSequence::create(MoveBy(0.1f * ts, 0, 10 * back), MoveBy(0.1f * ts, 0, -10 * back),
                                             Call(slot, &CSmUIBattleSub::ResetToHomePos)));
      gx::GxPoint position = SlotCentre(slot);
      // This moves from the centre to the edge facing the opponent, then by a fixed offset per
      // side. With a slot 100 high, side 0 ends at 50 - 40 = 10 above the centre and side 1 at -50
      // + 63 = 13 above it.
      position.y -= slot->getContentSize().height / 2 * back;
      position.y += event.m_B == 0 ? -40 : 63;
      if (CSmEffectNormal* effect = AddEffect(kElementHit, position, ts)) {
        if (event.m_B == 1) effect->setRotation(180);
        effect->setScale(2.0f);
      }
    }
  }
  // The sound plays even when no slot was found.
  PlaySoundEffect(elementHit ? kElementHitSound : kPlainHitSound);
}

void CBattleScreenEvents::HitEffect(const SBattlePresentEvent& event, float ts) {
  CSmUIBattleSub* slot = Slot(event.m_B, event.m_A);
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(static_cast<uint32_t>(event.m_C));
  // A row without a hit effect is normal and shows nothing.
  if (slot && row && !row->m_strHitEffect.empty()) AddEffect(row->m_strHitEffect, SlotCentre(slot), ts);
}

void CBattleScreenEvents::Fall(const SBattlePresentEvent& event, float ts) {
  CSmUIBattleSub* slot = Slot(event.m_B, event.m_A);
  if (!slot) return;
  slot->stopAllActions();
  slot->ResetToHomePos();
  // The slot turns like a card about its middle and shows its fallen face
  // from the middle of the turn.
  slot->runAction(gx::GxSequence::create(gx::GxDelayTime::create(0.2f * ts), Call(slot, &CSmUIBattleSub::SetDead)));
  // The shift keeps the narrowing slot centred when it scales from its left edge: a slot 120 wide
  // moves 60 right as its width goes to 0, then 60 back as it widens.
  slot->runAction(Bounce(0.2f * ts, slot->getContentSize().width / 2, 0));
  slot->runAction(gx::GxSequence::create(gx::GxScaleTo::create(0.2f * ts, 0.0f, 1.0f),
                                         gx::GxScaleTo::create(0.2f * ts, 1.0f, 1.0f)));
}

void CBattleScreenEvents::Chant(const SBattlePresentEvent& event, float ts, bool lineSkill) {
  if (CSmUIBattleSub* slot = Slot(event.m_B, event.m_A)) {
    gx::GxPoint position = SlotCentre(slot);
    position.x -= 10;
    CSmEffectNormal* effect = AddEffect(kChantEffect, position, ts);
    // The cycle count is set on the effect after AddEffect has already started it.
    if (effect && lineSkill) effect->SetPlayTime(kLineChantCycles);
  }
  if (!lineSkill) PlaySoundEffect(kChantSound);
}

void CBattleScreenEvents::ThrownOff(const SBattlePresentEvent& event, float ts) {
  if (CSmUIBattleSub* slot = Slot(event.m_B, event.m_A)) {
    // Side 0 is thrown 300 down and side 1 300 up. There is no way back, so the slot stays out
    // there until something places it again.
    slot->runAction(MoveBy(0.3f * ts, 0, -300 * UpForSide(event.m_B)));
  }
}
