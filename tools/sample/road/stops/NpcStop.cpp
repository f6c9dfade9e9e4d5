// Stop "npc": on the first map the player taps the village chief; its figure
// walks there, next to the chief the client asks the server for the talk,
// and the chief's offers open it: his line about the task to hand in.
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// The village chief's figure once the server has brought it alive.
gx::GxNode* NpcVillageChief() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kVillageChief) : nullptr;
}

std::vector<SRoadStep> NpcSteps() {
  return {
      {"village chief", [] { return road::MapShows() && !road::NoticeShows() && NpcVillageChief() != nullptr; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(NpcVillageChief); }},
      {"npc talk", [] { return road::NpcTalkLineTyped("left"); }, [] { return true; }, nullptr},
  };
}

const bool kNpcRegistered = RegisterRoadStop({"npc", "taps the village chief and waits for his talk", &NpcSteps});

}  // namespace
