// Stop "encounter": on the first map the player taps the hunter beyond the
// bandit; the bandit finds the walking figure, chases it and touches it, and
// the server answers with field combat: the map's bandit gives way to the
// bandit and its chief beside the player.
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

gx::GxNode* Hunter() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kHunter) : nullptr;
}

// Field combat, with both monsters of the encounter on the map.
bool EncounterShows() {
  CSmScene* scene = GetScene();
  return scene != nullptr && scene->IsNeedSyncBattleInfo() && scene->GetPersonByTag(sample::kEncounterObject) &&
         scene->GetPersonByTag(sample::kEncounterObject + 1);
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
