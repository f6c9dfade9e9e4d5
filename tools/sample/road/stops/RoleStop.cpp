// Stop "role": on the first map, once the server has sent the hero, the
// line-up and what the hero wears, the player opens the own role window on
// its role page, as the top bar's role button does (its call: the role area
// redrawn, then the role page shown).
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/ui/root/CSmUIBase.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

// The companions, the line-up and the hero's equipment have arrived.
bool RoleWorldArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr && own->GetMaxLineupNum() > 0 && own->GetBuddyInfoList().size() >= own->GetMaxLineupNum() &&
         !GetItemCenter()->GetItemList(kItemPanel_Equip, 0).empty();
}

std::vector<SRoadStep> RoleSteps() {
  return {
      {"role button", [] { return road::MapShows() && !road::NoticeShows() && RoleWorldArrived(); },
       [] { return true; },
       [](CRoadPlayer&) {
         CSmUIRoleWnd& role = GetUI()->m_UIRoleWnd;
         role.RefreshEquipPanel();
         role.ShowRolePage();
       }},
      {"role", [] { return GetUI() != nullptr && road::Shows(GetUI()->m_UIRoleWnd); }, [] { return true; }, nullptr},
  };
}

const bool kRegistered = RegisterRoadStop({"role", "opens the own role window on its role page", &RoleSteps});

}  // namespace
