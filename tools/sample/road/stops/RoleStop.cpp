// Stop "role": on the first map the player opens the top bar's menu and,
// once the server has sent the hero, the line-up and what the hero wears,
// taps its role button, which opens the own role window on its role page.
// The player closes it with the top bar's toggle, the window's Close, and
// taps the main screen's system button.
#include <utility>
#include <vector>

#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MainScreenSteps.h"
#include "tools/sample/road/stops/TopBarSteps.h"

namespace {

// The companions, the line-up and the hero's equipment have arrived.
bool RoleRoleWorldArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr && own->GetMaxLineupNum() > 0 && own->GetBuddyInfoList().size() >= own->GetMaxLineupNum() &&
         !GetItemCenter()->GetItemList(kItemPanel_Equip, 0).empty();
}

// The player has closed the role window.
bool g_bRoleClosed = false;

std::vector<SRoadStep> RoleSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&RoleRoleWorldArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(0); });
  });
  steps.push_back({"role", [] { return GetUI() != nullptr && road::Shows(GetUI()->m_UIRoleWnd); }, [] { return true; },
                   [](CRoadPlayer& player) {
                     g_bRoleClosed = true;
                     player.QueueTap([] { return GetUI()->m_UIMainUp.GetMainMenuBtn(); });
                   }});
  for (SRoadStep& step : BackOnTheMainScreenSteps([] { return g_bRoleClosed; })) steps.push_back(std::move(step));
  return steps;
}

const bool kRoleRegistered = RegisterRoadStop(
    {"role", "opens the own role window on its role page, closes it and uses the main screen", &RoleSteps});

}  // namespace
