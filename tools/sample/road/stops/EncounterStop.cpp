// Stop "encounter": on the first map the player taps the hunter beyond the
// bandit; the bandit finds the walking figure, chases it and touches it, and
// the server answers with field combat: the map's bandit gives way to the
// bandit and its chief beside the player, the chief glowing with an aura, and
// the field-combat HUD and its direction pad show. Once the waiting box of
// the bandit's talk has gone by itself, the player pushes the pad left: its
// figure, which walked right to the hunter, steps towards the bandit and
// faces it. It holds the attack button until its strikes show the bandit's
// lowered HP in the target panel, then taps the skill button of put-on slot
// 0, whose cool-down sweep runs.
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxProgressTimer.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// The pad is pushed this many points left of the stick's middle, within its
// ring, for one step towards the bandit.
constexpr float kEncounterPush = 30;
// The figure has stepped once it stands this far (map units) left of where
// the pad was pushed; a pad step is 0.8.
constexpr float kEncounterStepped = 0.5f;

// Where the own figure stood (map x) when the pad was pushed.
float g_StartX = 0;

gx::GxNode* Hunter() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kHunter) : nullptr;
}

// The chief shows the glow of its aura buffer.
bool ChiefHasAura(CSmPerson* chief) {
  auto* unit = dynamic_cast<CSmBattleUnit*>(chief);
  if (unit == nullptr || !unit->HasBuffer(sample::kAuraBuffer)) return false;
  const auto glow = unit->GetBufferEffects().find(sample::kGlowEffect);
  return glow != unit->GetBufferEffects().end() && glow->second->getParent() == unit;
}

// Field combat, with both monsters of the encounter on the map and the
// chief's aura on it.
bool EncounterShows() {
  CSmScene* scene = GetScene();
  return scene != nullptr && scene->IsNeedSyncBattleInfo() && scene->GetPersonByTag(sample::kEncounterObject) &&
         ChiefHasAura(scene->GetPersonByTag(sample::kEncounterObject + 1));
}

CBattleControlDlg& EncounterHud() { return GetUI()->m_BattleControlDlg; }

// The HUD and the pad show, with nothing over them.
bool EncounterControlsShow() {
  return GetUI() != nullptr && road::Shows(EncounterHud()) && road::Shows(GetUI()->m_BattleControlDlg_2) &&
         !road::WaitingShows();
}

gx::GxNode* EncounterStick() {
  return GetUI() != nullptr ? GetUI()->m_BattleControlDlg_2.GetMenuItem("bt_control_direction") : nullptr;
}

CSmBattleUnit* EncounterSelf() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetSelfPlayer()) : nullptr;
}

// The own figure stands where its walk to the hunter ended.
bool SelfStands() { return EncounterSelf() != nullptr && !EncounterSelf()->IsMoving(); }

// The own figure has stepped to the left and stands, facing the bandit.
bool SelfFacesTheBandit() {
  CSmBattleUnit* self = EncounterSelf();
  return self != nullptr && !self->IsMoving() && self->GetPersonDir() == 0 &&
         self->GetMapPos().x < g_StartX - kEncounterStepped;
}

gx::GxNode* EncounterAttackButton() {
  return GetUI() != nullptr ? EncounterHud().GetMenuItem("bt_gongji_aniu") : nullptr;
}
gx::GxNode* EncounterSkillButton() { return GetUI() != nullptr ? EncounterHud().GetMenuItem("bt_skill_4") : nullptr; }

// The target panel shows the bandit below its full HP.
bool TargetShowsStruckBandit() {
  CSmScene* scene = GetScene();
  CSmPerson* bandit = scene != nullptr ? scene->GetPersonByTag(sample::kEncounterObject) : nullptr;
  return bandit != nullptr && GetUI() != nullptr && EncounterHud().IsTargetPanelShown() &&
         EncounterHud().GetTargetID() == sample::kEncounterObject && bandit->GetHP() < bandit->GetMaxHP();
}

bool SweepRuns() {
  return GetUI() != nullptr && EncounterHud().IsCooling(0) && EncounterHud().GetCoolTimer(0) != nullptr &&
         road::Shows(*EncounterHud().GetCoolTimer(0));
}

std::vector<SRoadStep> EncounterSteps() {
  return {
      {"hunter", [] { return road::MapShows() && !road::NoticeShows() && Hunter() != nullptr; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(Hunter); }},
      // The figure, which walked right to the hunter, steps left to face
      // the bandit; then the finger stays on the attack button until the
      // bandit's lowered HP shows.
      {"encounter", EncounterShows, [] { return EncounterControlsShow() && SelfStands(); },
       [](CRoadPlayer& player) {
         player.Queue([] {
           if (EncounterStick() == nullptr || EncounterSelf() == nullptr) return false;
           g_StartX = EncounterSelf()->GetMapPos().x;
           road::TouchDown(EncounterStick(), -kEncounterPush, 0);
           return true;
         });
         player.Queue([] {
           if (EncounterStick() != nullptr) road::TouchUp(EncounterStick(), -kEncounterPush, 0);
           return true;
         });
         player.Queue([] {
           // A talk box that the step's end opens takes every touch.
           if (!SelfFacesTheBandit() || !EncounterControlsShow()) return false;
           road::TouchDown(EncounterAttackButton());
           return true;
         });
         player.Queue([] {
           if (!TargetShowsStruckBandit()) return false;
           road::TouchUp(EncounterAttackButton());
           return true;
         });
       }},
      {"struck bandit", TargetShowsStruckBandit, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap(EncounterSkillButton); }},
      {"skill cool-down", SweepRuns, [] { return true; }, nullptr},
  };
}

const bool kEncounterRegistered = RegisterRoadStop(
    {"encounter",
     "taps the hunter; the bandit on the way starts field combat, where the player strikes it and uses a skill",
     &EncounterSteps});

}  // namespace
