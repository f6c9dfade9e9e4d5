// Stop "story": on the first map the player opens the chat window, asks for
// GM rights and for the story before a mission ("..gm story"). The server
// sends a story of kind 1 and the guide's step into the guide's mission;
// once the mission's map is built the story plays over a black tint before
// the mission starts (no start banner, no HUD). The player taps its typed
// line; the mission then starts with the start banner.
#include <vector>

#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/mission/CSmMissionScene.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

CSmUIGutTalk& Story() { return GetUI()->m_UIGutTalk; }

// The guide's mission on its built map.
CSmMissionScene* GuideMission() {
  CSmMissionScene* scene = GetMissionScene();
  return scene != nullptr && scene->GetMissionID() == sample::kGuideMission && road::MapShows() ? scene : nullptr;
}

// The story's line typed to its end over the tint, the mission not started.
bool StoryShows() {
  CSmMissionScene* camp = GuideMission();
  CSmUIXMLBase* line = Story().GetWindow("talk_dlg_left");
  return camp != nullptr && road::Shows(Story()) && line != nullptr && line->isVisible() && !Story().IsTyping() &&
         camp->GetBattleShowTip()->GetSceneColor() != nullptr && !camp->GetBattleShowTip()->IsStartBannerPlaying();
}

bool g_bStoryTapped = false;

std::vector<SRoadStep> StorySteps() {
  std::vector<SRoadStep> steps =
      GmCommandSteps("story chat button", "story gm", "..gm story", [] { return GuideMission() == nullptr; }, true);
  steps.insert(steps.end(), {
      {"story before the mission", [] { return !g_bStoryTapped && StoryShows(); }, [] { return true; },
       [](CRoadPlayer& player) {
         g_bStoryTapped = true;
         player.QueueTap([] { return Story().GetWindow("talk_dlg_left"); });
       }},
      {"mission after the story",
       [] {
         CSmMissionScene* camp = GuideMission();
         return g_bStoryTapped && camp != nullptr && !road::Shows(Story()) &&
                camp->GetBattleShowTip()->IsStartBannerPlaying();
       },
       [] { return true; }, nullptr},
  });
  return steps;
}

const bool kStoryRegistered = RegisterRoadStop(
    {"story", "has the server enter the guide's mission with a story before it: the story plays over a tint first",
     &StorySteps});

}  // namespace
