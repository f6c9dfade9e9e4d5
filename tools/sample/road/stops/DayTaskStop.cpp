// Stop "daytask": on the first map, once the server has answered the
// client's first question for the daily task, the player taps the main
// screen's daily-task button; the daily-task window opens, asks again and
// shows the server's task, its rewards and the day's count.
#include "game/dialogs/root/CSmUIBase.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

CSmUIDayTaskDlg& DayTasks() { return GetUI()->m_UIDayTaskDlg; }

std::vector<SRoadStep> DayTaskSteps() {
  return {
      {"day task button",
       [] {
         return road::MapShows() && !road::NoticeShows() && DayTasks().GetDayCount().m_DailyTotal > 0 &&
                !road::Shows(DayTasks());
       },
       [] { return road::MainButtonAtRest("bt_richang") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_richang"); }); }},
      {"day task", [] { return road::Shows(DayTasks()) && !DayTasks().GetCurTask().empty(); }, [] { return true; },
       nullptr},
  };
}

const bool kDayTaskRegistered =
    RegisterRoadStop({"daytask", "opens the daily-task window with the server's task and count", &DayTaskSteps});

}  // namespace
