// Stop "monster cast": on through the encounter, where the player strikes
// the bandit and uses its first skill from the field-combat HUD, the player
// touches the direction pad, which reports a step; the server answers the
// step with the bandit chief's flying skill. The chief turns to
// the player, to its right, and strikes, and its bolt flies from it towards
// the player: the stop's screen is the chief's strike with the bolt on the
// map.
#include "game/scene/CSmScene.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/figures/CSmBullet.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/ui/root/CSmUIBase.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

constexpr uint32_t kChief = sample::kEncounterObject + 1;

gx::GxNode* SkillButton() { return GetUI() != nullptr ? GetUI()->m_BattleControlDlg.GetMenuItem("bt_skill_4") : nullptr; }

gx::GxNode* Stick() {
  return GetUI() != nullptr ? GetUI()->m_BattleControlDlg_2.GetMenuItem("bt_control_direction") : nullptr;
}

// The field-combat HUD with its first skill button and the pad, once the
// waiting box of the bandit's talk, which takes every touch, has gone.
bool HudReady() {
  return GetUI() != nullptr && !road::WaitingShows() && road::Shows(GetUI()->m_BattleControlDlg) &&
         SkillButton() != nullptr &&
         road::Shows(*SkillButton()) && Stick() != nullptr && road::Shows(*Stick());
}

// The chief's bolt on the map, or null.
CSmBullet* ChiefBolt() {
  CSmScene* scene = GetScene();
  gx::GxNode* layer = scene != nullptr ? scene->GetPersonLayer() : nullptr;
  gx::GxArray* children = layer != nullptr ? layer->getChildren() : nullptr;
  for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
    auto* bullet = dynamic_cast<CSmBullet*>(children->objectAtIndex(i));
    if (bullet != nullptr && bullet->GetOwnerID() == kChief) return bullet;
  }
  return nullptr;
}

// The chief strikes (its cast action) and its bolt flies.
bool ChiefCasts() {
  CSmScene* scene = GetScene();
  CSmPerson* chief = scene != nullptr ? scene->GetPersonByTag(kChief) : nullptr;
  return chief != nullptr && chief->GetCurActType() == OBJ_ACTION_HIT && ChiefBolt() != nullptr;
}

std::vector<SRoadStep> MonsterCastSteps() {
  const SRoadStop* encounter = FindRoadStop("encounter");
  std::vector<SRoadStep> steps = encounter != nullptr ? encounter->m_pSteps() : std::vector<SRoadStep>();
  if (steps.empty()) return steps;
  steps.back().m_Ready = HudReady;
  steps.back().m_Play = [](CRoadPlayer& player) { player.QueueTap(Stick); };
  steps.push_back({"monster cast", ChiefCasts, [] { return true; }, nullptr});
  return steps;
}

const bool kRegistered = RegisterRoadStop(
    {"monster cast", "on through the encounter: the player strikes and steps; the bandit chief casts its bolt",
     &MonsterCastSteps});

}  // namespace
