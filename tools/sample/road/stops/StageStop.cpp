// Stop "stage": on the first map the player taps the trial envoy, whose
// offer opens the stage selection on the chapter of the highest state. The
// player taps the achievement notice and accepts it: the selection closes
// and the reward centre asks for its list; the player closes it and taps the
// envoy again. It picks the second chapter, then the first again, selects
// its second stage and challenges it: the server's order takes the player
// into the camp's mission, whose map is built.
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/mission/CSmMissionScene.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"

#include <functional>
#include <vector>

#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

gx::GxNode* TrialEnvoy() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kTrialEnvoy) : nullptr;
}

CSmUIMissionSelDlg& Stages() { return GetUI()->m_UIMissionSelDlg; }
CSmUIJiangLi& RewardCentre() { return GetUI()->m_UIJiangLi; }

// The reward centre was closed on this run: the envoy is asked again.
bool g_bStageRewardsSeen = false;

// The stage list of the chapter has arrived and fills the cells.
bool ChapterShown(int chapter) {
  return road::Shows(Stages()) && !road::WaitingShows() && Stages().GetCurZhangID() == chapter &&
         Stages().GetSelectedSlot() >= 0 && Stages().GetMenuItem("mission_0")->isVisible();
}

std::function<void(CRoadPlayer&)> Tap(const char* control) {
  return [control](CRoadPlayer& player) {
    player.QueueTap([control]() -> gx::GxNode* { return Stages().GetMenuItem(control); });
  };
}

std::vector<SRoadStep> StageSteps() {
  return {
      {"trial envoy", [] { return road::MapShows() && !road::NoticeShows() && TrialEnvoy() != nullptr; },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bStageRewardsSeen = false;
         player.QueueTap(TrialEnvoy);
       }},
      {"stages", [] { return !g_bStageRewardsSeen && ChapterShown(1) && Stages().GetDrops().count(201) == 0; },
       [] { return true; }, Tap("bt_tili_info")},
      {"achievement notice",
       [] { return road::MessageBoxSays("第五关三星通关，得到5体力成就奖励。是否查看成就奖励？"); },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMessageBox.GetMenuItem("bt_ok"); }); }, 0,
       true},
      {"reward centre",
       [] { return road::Shows(RewardCentre()) && !road::WaitingShows() && !RewardCentre().GetList().empty(); },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bStageRewardsSeen = true;
         player.QueueTap([] { return RewardCentre().GetMenuItem("close_bt"); });
       }},
      {"trial envoy again",
       [] { return g_bStageRewardsSeen && road::OnMap() && !road::Shows(RewardCentre()) && TrialEnvoy() != nullptr; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(TrialEnvoy); }},
      {"stages again", [] { return g_bStageRewardsSeen && ChapterShown(1) && Stages().GetDrops().count(201) == 0; },
       [] { return true; }, Tap("bt_guan_1")},
      {"second chapter", [] { return ChapterShown(2); }, [] { return true; }, Tap("bt_guan_0")},
      // Back from the second chapter, whose drops the dialog keeps; the last
      // stage open is selected: the third.
      {"first chapter",
       [] { return ChapterShown(1) && Stages().GetDrops().count(201) != 0 && Stages().GetSelectedSlot() == 2; },
       [] { return true; },
       Tap("mission_1")},
      {"second stage",
       [] { return ChapterShown(1) && Stages().GetDrops().count(201) != 0 && Stages().GetSelectedSlot() == 1; },
       [] { return true; },
       Tap("bt_do")},
      {"camp mission",
       [] {
         CSmMissionScene* scene = GetMissionScene();
         return scene != nullptr && scene->GetMissionID() == sample::kCampMission && road::MapShows();
       },
       [] { return true; }, nullptr},
  };
}

const bool kStageRegistered = RegisterRoadStop(
    {"stage",
     "opens the trial envoy's stage map, accepts its achievement notice, opens the map again, changes chapter, "
     "selects a stage and challenges it",
     &StageSteps});

}  // namespace
