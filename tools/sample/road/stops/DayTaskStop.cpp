// Stop "daytask": on the first map, once the server has answered the
// client's first question for the daily task, the player taps the main
// screen's daily-task button; the daily-task window opens, asks again and
// shows the server's task, its rewards and the day's count. The player takes
// the task (领取, 30352); the window asks again and shows it under way.
#include <cstdint>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

constexpr uint32_t kOffered = 1;
constexpr uint32_t kUnderWay = 2;

CSmUIDayTaskDlg& DayTasks() { return GetUI()->m_UIDayTaskDlg; }

// 领取, in the window's right-hand part.
gx::GxNode* TakeButton() {
  CSmUIXMLBase* right = DayTasks().GetWindow("chuangti_right");
  return right != nullptr ? right->GetMenuItem("bt_lingqu") : nullptr;
}

// The state of the daily task the window holds; 0 without one.
uint32_t DailyState() {
  const auto& tasks = DayTasks().GetCurTask();
  return tasks.empty() ? 0 : tasks.front().m_Values[1] & 0xFF;  // a byte in its low bits
}

std::vector<SRoadStep> DayTaskSteps() {
  return {
      {"day task button",
       [] {
         return road::MapShows() && !road::NoticeShows() && DayTasks().GetDayCount().m_DailyTotal > 0 &&
                !road::Shows(DayTasks());
       },
       [] { return road::MainButtonAtRest("bt_richang") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_richang"); }); }},
      {"day task", [] { return road::Shows(DayTasks()) && DailyState() == kOffered; },
       [] { return road::AtRest(TakeButton()) != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap(&TakeButton); }},
      {"day task under way", [] { return road::Shows(DayTasks()) && DailyState() == kUnderWay; },
       [] { return true; }, nullptr},
  };
}

const bool kDayTaskRegistered =
    RegisterRoadStop({"daytask", "opens the daily-task window with the server's task and count and takes the task",
                      &DayTaskSteps});

}  // namespace
