// Stop "home": on the first map the player opens the chat window, asks for
// GM rights and has the server push the home ("..gm home"), as it does when
// the activity window asks. The home opens with an occupied row (a bat half
// grown), an empty row and locked rows; the player plants in the empty row,
// which then shows its sea horse, and feeds the bat, whose answer the
// message box tells.
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"

namespace {

constexpr unsigned kOccupiedRow = 0;
constexpr unsigned kEmptyRow = 1;
constexpr unsigned kLockedRow = 2;
constexpr int kSeaHorse = 1;

CSmUIHome& Home() { return GetUI()->m_UIHome; }

// The row's window, once laid out.
CSmUIXMLBase* HomeRow(unsigned row) {
  CSmUIXMLScrollBase* list = Home().GetScrollWindow("scroll_list");
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  const std::vector<CSmUIXMLBase*> windows = GetCellWindows(table != nullptr ? table->cellAtIndex(row) : nullptr);
  return windows.empty() ? nullptr : windows.front();
}

// The row's button while it shows.
gx::GxNode* RowButton(unsigned row, const char* name) {
  CSmUIXMLBase* window = HomeRow(row);
  gx::GxNode* button = window != nullptr ? window->GetMenuItem(name) : nullptr;
  return button != nullptr && button->isVisible() ? button : nullptr;
}

bool Shown(unsigned row, const char* name) {
  CSmUIXMLBase* window = HomeRow(row);
  gx::GxNode* node = window != nullptr ? window->FindWnd(name) : nullptr;
  return node != nullptr && node->isVisible();
}

// The home at rest: no request waiting, no message, its rows laid out.
bool HomeAtRest() {
  return road::Shows(Home()) && !road::WaitingShows() && !road::Shows(GetUI()->m_UIMessageBox) &&
         HomeRow(kLockedRow) != nullptr;
}

std::vector<SRoadStep> HomeSteps() {
  std::vector<SRoadStep> steps =
      GmCommandSteps("home chat button", "home gm", "..gm home", [] { return !road::Shows(Home()); }, false);
  steps.insert(steps.end(), {
      {"home",
       [] {
         return HomeAtRest() && Home().GetPet(kEmptyRow).m_PetKind == -1 && Shown(kLockedRow, "pic_Open") &&
                RowButton(kOccupiedRow, "bt_PetSpeek") != nullptr;
       },
       [] { return RowButton(kEmptyRow, "bt_Plant") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return RowButton(kEmptyRow, "bt_Plant"); }); }},
      {"home planted",
       [] {
         return HomeAtRest() && Home().GetPet(kEmptyRow).m_PetKind == kSeaHorse &&
                RowButton(kEmptyRow, "bt_PetSpeek") != nullptr;
       },
       [] { return RowButton(kOccupiedRow, "bt_WeiShi") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return RowButton(kOccupiedRow, "bt_WeiShi"); }); }},
      {"home fed",
       [] {
         return road::Shows(Home()) && road::Shows(GetUI()->m_UIMessageBox) &&
                Home().GetGrowth(kOccupiedRow).m_fTarget > Home().GetGrowth(kEmptyRow).m_fTarget;
       },
       [] { return true; }, nullptr, 0, true},
  });
  return steps;
}

const bool kHomeRegistered =
    RegisterRoadStop({"home", "has the server push the home: plants in the empty row and feeds the pet", &HomeSteps});

}  // namespace
