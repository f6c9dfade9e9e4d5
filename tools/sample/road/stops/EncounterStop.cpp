// Stop "encounter": on the first map the player taps the hunter beyond the
// bandit; the bandit finds the walking figure, chases it and touches it, and
// the server answers with field combat: the map's bandit gives way to the
// bandit and its chief beside the player, the chief glowing with an aura.
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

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

std::vector<SRoadStep> EncounterSteps() {
  return {
      {"hunter", [] { return road::MapShows() && !road::NoticeShows() && Hunter() != nullptr; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(Hunter); }},
      {"encounter", EncounterShows, [] { return true; }, nullptr},
  };
}

const bool kRegistered =
    RegisterRoadStop({"encounter", "taps the hunter; the bandit on the way starts field combat", &EncounterSteps});

}  // namespace
