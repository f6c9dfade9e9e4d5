// The field-combat HUD's skill buttons with their cool-down sweeps and the
// summon skill with its charge bar.
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxProgressFromTo.h"
#include "gx/sprites/GxProgressTimer.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr int kReadyEffect = 55;
constexpr int kSummonAppearEffect = 213;
// Used twice for the same flash: handed to the effect's Play and given as its order among the
// HUD's children.
constexpr int kReadyEffectZOrder = 40000;
const gx::GxPoint kSweepOffset(28, 35);
const gx::GxPoint kFlashOffset(30, 32);
const gx::GxPoint kAppearOffset(53, 71);
// Seconds a skill cools down when the logic table has no row for it.
constexpr float kNoRowCoolTime = 1.0f;
// The two waits run one after the other: the appear effect starts 0.3 s after InitBigHeroSkill,
// the button is ready at 0.7 s.
constexpr float kSummonAppearWait = 0.3f;
constexpr float kSummonReadyWait = 0.4f;
constexpr float kSummonChargeStart = 90;

// Null when there is no own player or it is not a CSmPlayer, so callers test the result before
// use.
CSmPlayer* SelfPlayer() { return dynamic_cast<CSmPlayer*>(GetMyPlayer()); }

// The icon number of a skill's presentation row; -1 when it has none.
int SkillIconOf(uint32_t skill) {
  SSkillTemplate tmpl;
  SSkillPresentInfo present;
  // Two lookups in a row: the skill's template names the presentation row, and that row holds the
  // icon.
  if (!GetSkillTemplate(skill, tmpl) || !GetSkillPresentInfo(static_cast<uint32_t>(tmpl.m_nPresentID), present)) {
    return -1;
  }
  // Both 0 and UINT32_MAX in the row mean no icon; folding them into -1 leaves callers one value
  // to test.
  if (present.m_nIconID == UINT32_MAX || present.m_nIconID == 0) return -1;
  return static_cast<int>(present.m_nIconID);
}

// Rows are keyed by ten times the skill number, so skill 1203 reads row 12030. Without a row,
// seconds keeps the caller's value, which GetSkillCoolTime relies on for its default.
bool FindCoolTime(unsigned long skill, float& seconds) {
  SSkillLgcDataInfo row;
  if (!GetSkillLgcDataInfo(static_cast<uint32_t>(skill * 10), row)) return false;
  seconds = row.m_fCoolDown;
  return true;
}

gx::GxPoint Offset(const gx::GxPoint& point, const gx::GxPoint& by) { return {point.x + by.x, point.y + by.y}; }

}  // namespace

float CBattleControlDlg::GetSkillCoolTime(unsigned long skill) {
  float seconds = kNoRowCoolTime;
  FindCoolTime(skill, seconds);
  return seconds;
}

// The put-on skills are read afresh at each tap. The sweep starts only after the request was
// accepted, so a refused skill can be tapped again at once. The slot is not range-checked here and
// must be 0 to 3.
void CBattleControlDlg::OnSkill(int slot) {
  if (m_bCooling[slot]) return;
  CSkillPutonSystem::Skills skills;
  GetClientSkillSystem().GetSkillMng_SwardSoul().GetSkill_Puton().GetPutonSkills(skills);
  if (UseSkill(skills[slot])) RunSlotCoolDown(slot, skills[slot]);
}

void CBattleControlDlg::RunSlotCoolDown(int slot, unsigned long skill) {
  switch (slot) {
    case 0:
      run_icon_cold_0_(slot, skill);
      break;
    case 1:
      run_icon_cold_1_(slot, skill);
      break;
    case 2:
      run_icon_cold_2_(slot, skill);
      break;
    case 3:
      run_icon_cold_3_(slot, skill);
      break;
    default:
      break;
  }
}

// Without an own unit this is false, which also keeps the caller from starting a cool-down.
bool CBattleControlDlg::UseSkill(unsigned long skill) {
  CSmBattleUnit* self = GetMyBattleUnit();
  return self && GetBattleUnitHooks().RequestUseSkill(*self, static_cast<uint32_t>(skill));
}

// Makes only what is missing, so it can run before every sweep: the one sprite shared by the four
// timers, then a timer for each empty slot. If the sprite cannot be created the slots stay null,
// and RunIconCold gives up.
void CBattleControlDlg::PrepareCoolTimers() {
  if (!m_pCoolSprite) {
    m_pCoolSprite = gx::GxSprite::create("Images/god_res/skill_icon/skill_000.png");
    if (!m_pCoolSprite) return;
    m_pCoolSprite->retain();
  }
  for (gx::GxProgressTimer*& timer : m_pCoolTimer) {
    if (timer) continue;
    timer = gx::GxProgressTimer::create(m_pCoolSprite);
    // The HUD's own reference, which keeps the pointer usable apart from the parent's hold on the
    // timer; DropCoolTimer gives it back.
    timer->retain();
    if (getParent()) getParent()->addChild(timer, kCoolTimerZOrder, kCoolTimerTag);
  }
}

gx::GxPoint CBattleControlDlg::IconPosition(int slot) {
  return m_pSkillIcon[slot] ? m_pSkillIcon[slot]->getPosition() : gx::GxPoint(0, 0);
}

// Covers the icon fully and uncovers it over the skill's cool-down: 100 falls to 0, then the
// slot's finish method runs. It may be called while the slot is still cooling, which starts the
// sweep over.
void CBattleControlDlg::RunIconCold(int slot, unsigned long skill) {
  if (slot < 0 || slot >= kSlotCount) return;
  PrepareCoolTimers();
  gx::GxProgressTimer* timer = m_pCoolTimer[slot];
  if (!timer) return;
  timer->getSprite()->setFlipY(true);
  timer->setType(gx::kGxProgressTimerTypeRadial);
  timer->setReverseDirection(true);
  timer->setPercentage(100);
  timer->setVisible(true);
  // Blocks OnSkill for this slot until FinishCold or DropCoolTimer clears it.
  m_bCooling[slot] = true;
  timer->setPosition(Offset(IconPosition(slot), kSweepOffset));
  timer->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  // The callback carries no slot number, so each slot needs a finish method of its own, picked by
  // index.
  static constexpr void (CBattleControlDlg::*kFinish[])() = {
      &CBattleControlDlg::finish_0_, &CBattleControlDlg::finish_1_, &CBattleControlDlg::finish_2_,
      &CBattleControlDlg::finish_3_};
  // An older sweep would still call its finish method. With an 8 s cool-down restarted after 5 s,
  // the slot would be freed 3 s later instead of 8.
  timer->stopAllActions();
  timer->runAction(
      gx::GxSequence::create(gx::GxProgressFromTo::create(GetSkillCoolTime(skill), 100, 0),
                             gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(kFinish[slot]))));
}

void CBattleControlDlg::FinishCold(int slot) {
  m_bCooling[slot] = false;
  const gx::GxPoint flash = Offset(IconPosition(slot), kFlashOffset);
  PlayReadyEffect(flash.x, flash.y);
}

// Ends a cool-down early and without the ready flash. The flag is cleared even when the slot has
// no timer.
void CBattleControlDlg::DropCoolTimer(int slot) {
  gx::GxProgressTimer*& timer = m_pCoolTimer[slot];
  m_bCooling[slot] = false;
  if (!timer) return;
  timer->stopAllActions();
  timer->setVisible(false);
  // A hidden sweep left in the UI root would stay there for good.
  timer->removeFromParentAndCleanup(true);
  // Matches the retain in PrepareCoolTimers and comes last, since the calls above still use the
  // timer. The null then makes PrepareCoolTimers build a new one.
  timer->release();
  timer = nullptr;
}

void CBattleControlDlg::PlayReadyEffect(float x, float y) {
  // Only the last flash is kept: the one before goes when a new one starts.
  if (m_pReadyEffect && m_pReadyEffect->getParent() == this) removeChild(m_pReadyEffect, true);
  m_pReadyEffect = CAtEffectPlayer::create();
  m_pReadyEffect->Build(kReadyEffect);
  m_pReadyEffect->setPosition(gx::GxPoint(x, y));
  m_pReadyEffect->Play(kReadyEffectZOrder, false, 1);
  addChild(m_pReadyEffect, kReadyEffectZOrder);
}

void CBattleControlDlg::InitBigHeroSkill() {
  CSmPlayer* self = SelfPlayer();
  // An ID of -1 or a level of 0 both mean that the player has no summon skill.
  if (!self || self->GetBigHeroSkillID() == -1 || self->GetBigHeroSkillLevel() == 0) {
    m_bHasSummon = false;
    return;
  }
  const auto skill = static_cast<uint32_t>(self->GetBigHeroSkillID());
  const int icon = SkillIconOf(skill);
  if (icon != -1 && m_pSummonIcon) SetSkillIcon(icon, m_pSummonIcon, true);
  // Enters the skill at the player's level in the client's own skill manager, apart from the
  // put-on slots that OnSkill reads.
  GetClientSkillSystem().GetSkillMng_SwardSoul().AddSkillByID(skill,
                                                              static_cast<uint16_t>(self->GetBigHeroSkillLevel()));
  runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(kSummonAppearWait),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::PlayBigHeroAppearEffect)),
      gx::GxDelayTime::create(kSummonReadyWait),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnBigHeroSkillReady))));
  m_bHasSummon = true;
}

void CBattleControlDlg::PlayBigHeroAppearEffect() {
  gx::GxNode* parent = m_pSummonBtn ? m_pSummonBtn->getParent() : nullptr;
  gx::GxNode* grandparent = parent ? parent->getParent() : nullptr;
  if (!grandparent) return;
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  effect->Build(kSummonAppearEffect);
  // The effect hangs two levels above the button, so its place is the button's position plus the
  // parent's plus the offset: a button at (10, 20) in a parent at (100, 50) gives (163, 141).
  grandparent->addChild(effect, 0);
  effect->Play(0, true, 1);
  effect->setPosition(Offset(Offset(m_pSummonBtn->getPosition(), parent->getPosition()), kAppearOffset));
}

void CBattleControlDlg::OnBigHeroSkill() {
  CSmPlayer* self = SelfPlayer();
  if (!self || self->GetBigHeroSkillID() == -1 || self->GetBigHeroSkillLevel() == 0) return;
  const auto skill = static_cast<unsigned long>(self->GetBigHeroSkillID());
  // A refused request leaves the controls as they are, ready for another tap.
  if (!UseSkill(skill)) return;
  ShowSummonControls(false, true);
  const float seconds = GetSkillCoolTime(skill);
  if (m_pSummonBar) {
    m_pSummonBar->stopAllActions();
    m_pSummonBar->setPercentage(100);
    m_pSummonBar->runAction(gx::GxProgressFromTo::create(seconds, kSummonChargeStart, 0));
  }
  // The delay runs on the HUD beside the bar's action and lasts as long, so the button becomes
  // ready again even when there is no bar.
  runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(seconds),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnBigHeroSkillReady))));
}

// Reached from both sequences: after the appear effect at the start and after each charge.
void CBattleControlDlg::OnBigHeroSkillReady() {
  ShowSummonControls(true, false);
  const gx::GxPoint flash =
      Offset(m_pSummonIcon ? m_pSummonIcon->getPosition() : gx::GxPoint(0, 0), kFlashOffset);
  PlayReadyEffect(flash.x, flash.y);
}
