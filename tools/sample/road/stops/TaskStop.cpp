// Stop "task": on the first map, once the server's task list and offers
// have put the hand-in sign over the village chief, the player taps the main
// screen's task button; the figure walks to the chief, the task's NPC, and
// next to him the client asks the server for the talk, which opens.
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// The chief's sign over his head shows.
bool ChiefSignShows() {
  CSmScene* scene = GetScene();
  CSmPerson* chief = scene != nullptr ? scene->FindNpcByAttrID(sample::kVillageChief) : nullptr;
  gx::GxNode* sign = chief != nullptr ? chief->getChildByTag(CSmNpc::kHeadSignTag) : nullptr;
  return sign != nullptr && road::Shows(*sign);
}

std::vector<SRoadStep> TaskSteps() {
  return {
      {"task sign",
       [] {
         return road::MapShows() && !road::NoticeShows() &&
                GetUI()->m_UITask.FindTask(sample::kMainTaskID) != nullptr && ChiefSignShows();
       },
       [] { return road::MainButtonAtRest("bt_zhuizong") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_zhuizong"); }); }},
      {"task npc talk", [] { return road::NpcTalkLineTyped("left"); }, [] { return true; }, nullptr},
  };
}

const bool kTaskRegistered =
    RegisterRoadStop({"task", "taps the task button and walks to the task's NPC, the village chief", &TaskSteps});

}  // namespace
