// Stop "monster hit": on through the monster cast, the player stays where
// its step took it and the chief's bolt lands on its figure: the figure
// staggers with its hop, a damage number rises over it and its HP falls.
// The bolt also leaves its lasting harm, whose bubbles show on the figure
// while it takes HP at each of its three ticks; then the harm and its
// display go.
#include "game/battle/playback/CSmBattleBloodTip.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/labels/GxLabelBMFont.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleTables.h"

#include <string>
#include <vector>

namespace {

constexpr int kTicks = 3;

CSmBattleUnit* MonsterHitSelf() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetSelfPlayer()) : nullptr;
}

// The harm on the own figure, or null.
const SBattleUnitBuffer_SwordSoul* Harm(CSmBattleUnit& self) {
  for (const SBattleUnitBuffer_SwordSoul& buffer : self.GetBufferList()) {
    if (buffer.m_BufferID == static_cast<uint32_t>(sample::kHpOverTimeBuffer)) return &buffer;
  }
  return nullptr;
}

// The harm's bubbles on the own figure.
bool BubblesShow(CSmBattleUnit& self) {
  const auto bubbles = self.GetBufferEffects().find(sample::kPoisonEffect);
  return bubbles != self.GetBufferEffects().end() && bubbles->second->getParent() == &self &&
         road::Shows(*bubbles->second);
}

// A number shows in the own figure's pool of damage numbers.
bool NumberShows() {
  CSmScene* scene = GetScene();
  if (scene == nullptr || scene->GetBattleBloodTip() == nullptr) return false;
  for (gx::GxLabelBMFont* label : scene->GetBattleBloodTip()->GetLabelPool(CSmBattleBloodTip::kSelfPool)) {
    if (label->isVisible() && label->getString() != nullptr && *label->getString() != '\0') return true;
  }
  return false;
}

// The figure, struck by the bolt, staggers under a number, its HP lowered.
bool SelfStaggers() {
  CSmBattleUnit* self = MonsterHitSelf();
  return self != nullptr && self->GetRoleBigState() == BIG_STATE_STAGGER && self->GetHP() < self->GetMaxHP() &&
         NumberShows();
}

// And hops.
bool SelfStruck() { return SelfStaggers() && MonsterHitSelf()->GetPlayerYPosOffset() != 0; }

// The figure staggers and its HP has not changed since the last frame: the
// server's answers to the hit's reports are in (the step's readiness is asked
// once a frame).
bool StruckHpSettled() {
  static int last = -1;
  CSmBattleUnit* self = MonsterHitSelf();
  const int hp = self != nullptr ? self->GetHP() : -1;
  const bool settled = hp == last;
  last = hp;
  return settled && SelfStaggers();
}

// What the harm has done so far: its ticks and the HP after each, seen a
// frame after the tick (the server's answer to a report repeats the HP the
// client decided). Watched once a frame, by the stop's last step, whose
// screen the player looks for on every frame until it shows.
struct SHarmWatch {
  unsigned m_uTicks = 0;
  bool m_bPending = false;
  std::vector<int> m_HpAfterTicks;
  int m_nHpBefore = 0;  // the HP before the next tick
};
SHarmWatch g_Watch;

void WatchHarm() {
  CSmBattleUnit* self = MonsterHitSelf();
  if (self == nullptr) return;
  if (g_Watch.m_bPending) {
    g_Watch.m_HpAfterTicks.push_back(self->GetHP());
    g_Watch.m_bPending = false;
  }
  const SBattleUnitBuffer_SwordSoul* harm = Harm(*self);
  if (harm == nullptr) return;
  if (harm->m_TickCount > g_Watch.m_uTicks) {
    g_Watch.m_uTicks = harm->m_TickCount;
    g_Watch.m_bPending = true;
  } else if (g_Watch.m_uTicks == 0) {
    g_Watch.m_nHpBefore = self->GetHP();
  }
}

// Mid-harm: the bubbles show and one tick has taken its HP.
bool HarmTicks() {
  CSmBattleUnit* self = MonsterHitSelf();
  return self != nullptr && Harm(*self) != nullptr && BubblesShow(*self) && g_Watch.m_HpAfterTicks.size() == 1;
}

// The harm has ticked three times, each taking HP, and left with its bubbles.
bool HarmGone() {
  WatchHarm();
  CSmBattleUnit* self = MonsterHitSelf();
  if (self == nullptr || Harm(*self) != nullptr || self->GetBufferEffects().count(sample::kPoisonEffect) != 0) {
    return false;
  }
  if (g_Watch.m_HpAfterTicks.size() != kTicks) return false;
  int before = g_Watch.m_nHpBefore;
  for (int hp : g_Watch.m_HpAfterTicks) {
    if (hp != before - sample::kHpOverTimeLoss) return false;
    before = hp;
  }
  return self->GetHP() == before;
}

std::vector<SRoadStep> MonsterHitSteps() {
  const SRoadStop* cast = FindRoadStop("monster cast");
  std::vector<SRoadStep> steps = cast != nullptr ? cast->m_pSteps() : std::vector<SRoadStep>();
  if (steps.empty()) return steps;
  // Each step with a play is pictured as it is played.
  steps.push_back({"monster hit", SelfStruck, StruckHpSettled, [](CRoadPlayer&) {}});
  steps.push_back({"harm ticks", HarmTicks, [] { return true; }, [](CRoadPlayer&) {}});
  steps.push_back({"harm gone", HarmGone, [] { return true; }, nullptr});
  return steps;
}

const bool kMonsterHitRegistered = RegisterRoadStop(
    {"monster hit", "on through the monster cast: the chief's bolt strikes the player and its harm ticks three times",
     &MonsterHitSteps});

}  // namespace
