// Stop "elite": on the first map the player taps the main screen's activity
// button; the server's list opens the activity window on its first row. The
// player selects the elite row and goes: the elite stage dialog opens on the
// server's elite chapters. The player closes it, opens the window again,
// selects the fire trial and goes: its activity stage dialog opens.
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameActivityWindow.h"

namespace {

CSmUIActivitySelWnd& Window() { return GetUI()->m_UIActivitySelWnd; }
CSmUIJingYingMissionSelDlg& Elite() { return GetUI()->m_UIJingYingMissionSelDlg; }
CSmUIActivityMissionDlg& Trial() { return GetUI()->m_UIActivityMissionDlg; }

// The window with the server's rows laid out.
bool WindowShows() {
  CSmUIXMLScrollBase* list = Window().GetScrollWindow("ScrollItems");
  return road::Shows(Window()) && !road::WaitingShows() && list != nullptr &&
         list->GetCellCount() == sample::kSampleActivityRows;
}

gx::GxNode* EliteRow(int index) {
  return road::ListRowWindow(Window().GetScrollWindow("ScrollItems"), static_cast<unsigned>(index));
}

// A stage dialog whose list has arrived and fills the cells.
bool StagesShown(CSmUIMissionSelDlg& dlg, int chapter) {
  return road::Shows(dlg) && !road::WaitingShows() && dlg.GetCurZhangID() == chapter && dlg.GetSelectedSlot() >= 0 &&
         dlg.GetMenuItem("mission_0")->isVisible();
}

void TapHuoDong(CRoadPlayer& player) {
  player.QueueTap([] { return road::MainButtonAtRest("bt_HuoDong"); });
}

std::function<void(CRoadPlayer&)> TapRow(int index) {
  return [index](CRoadPlayer& player) { player.QueueTap([index] { return EliteRow(index); }); };
}

void TapGo(CRoadPlayer& player) {
  player.QueueTap([]() -> gx::GxNode* { return Window().GetMenuItem("bt_qianwang"); });
}

bool EliteMainScreenBack() {
  return road::MapShows() && !road::Shows(Window()) && !road::Shows(Elite()) && !road::WaitingShows();
}

std::vector<SRoadStep> EliteSteps() {
  // The elite stages were seen: the main screen comes back on the way to
  // the fire trial.
  auto seen = std::make_shared<bool>(false);
  return {
      {"activity button",
       [seen] { return !*seen && road::MapShows() && !road::NoticeShows() && !road::Shows(Window()); },
       [] { return road::MainButtonAtRest("bt_HuoDong") != nullptr; }, &TapHuoDong},
      {"activity window", [] { return WindowShows() && Window().GetSelIndex() == 0; }, [] { return true; },
       TapRow(sample::kEliteActivityRow)},
      {"elite row", [seen] { return !*seen && WindowShows() && Window().GetSelIndex() == sample::kEliteActivityRow; },
       [] { return true; }, &TapGo},
      {"elite stages", [] { return StagesShown(Elite(), static_cast<int>(sample::kFirstEliteChapter)); },
       [] { return true; },
       [seen](CRoadPlayer& player) {
         *seen = true;
         player.QueueTap([]() -> gx::GxNode* { return Elite().GetMenuItem("close_bt"); });
       }},
      {"elite closed", [seen] { return *seen && EliteMainScreenBack(); },
       [] { return road::MainButtonAtRest("bt_HuoDong") != nullptr; }, &TapHuoDong},
      {"activity window again",
       [seen] { return *seen && WindowShows() && Window().GetSelIndex() == sample::kEliteActivityRow; },
       [] { return true; }, TapRow(sample::kFireTrialRow)},
      {"fire trial row", [] { return WindowShows() && Window().GetSelIndex() == sample::kFireTrialRow; },
       [] { return true; }, &TapGo},
      {"fire trial stages", [] { return StagesShown(Trial(), static_cast<int>(sample::kFireTrial)); },
       [] { return true; }, nullptr},
  };
}

const bool kEliteRegistered = RegisterRoadStop(
    {"elite", "opens the activity window, the elite stages from it, then an activity's stages", &EliteSteps});

}  // namespace
