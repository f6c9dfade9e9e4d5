// Stop "fashion": on the first map the player opens the own role window from
// the top bar's menu and taps its fashion slot, which opens the fashion-dress
// dialog. The player touches the VIP-1 dress, which is only tried on, then
// the VIP-0 dress, which is put on (the own figure wears it); the refining
// button then opens the role window's fashion-refining page.
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"

namespace {

constexpr int kFashionSlot = 6;
constexpr unsigned kFashionEffectFrames = 20;

CSmFashionDressDlg& Dialog() { return GetUI()->m_FashionDressDlg; }

CSmPlayer* FashionSelf() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmPlayer*>(scene->GetSelfPlayer()) : nullptr;
}

// The sample dresses of the own profession: VIP 0, then VIP 1.
int DressOf(int vipLevel) { return FashionSelf() != nullptr ? 2 * FashionSelf()->GetProfession() - 1 + vipLevel : -1; }

bool FashionRoleWorldArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr && own->GetMaxLineupNum() > 0 && !GetItemCenter()->GetItemList(kItemPanel_Equip, 0).empty() &&
         FashionSelf() != nullptr;
}

// The icon of the dialog's cell.
gx::GxNode* DressCell(unsigned row) {
  return road::ListRowButton(Dialog().GetListWnd(), row, "gol1");
}

gx::GxNode* RefiningButton() {
  CSmUIXMLBase* right = Dialog().GetWindow("fram_right");
  return right != nullptr ? right->GetMenuItem("bt_shizhuang") : nullptr;
}

bool DialogShows() { return GetUI() != nullptr && road::Shows(Dialog()); }

std::vector<SRoadStep> FashionSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&FashionRoleWorldArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(0); });
  });
  const std::vector<SRoadStep> fashion = {
      {"role", [] { return road::Shows(GetUI()->m_UIRoleWnd); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIRoleWnd.GetEquipGrid(kFashionSlot); }); }},
      {"fashion dress", [] { return DialogShows() && Dialog().GetDressList().size() == 2; }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return DressCell(1); }); }, kFashionEffectFrames},
      {"dress tried", [] { return DialogShows() && Dialog().GetSelectedDressId() == DressOf(1); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return DressCell(0); }); }, kFashionEffectFrames},
      {"dress worn",
       [] {
         return DialogShows() && FashionSelf()->GetFashionDressID() == DressOf(0) &&
                Dialog().GetSelectedDressId() == DressOf(0);
       },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(&RefiningButton); }, kFashionEffectFrames},
      {"fashion refining", [] { return !DialogShows() && road::Shows(GetUI()->m_UIRoleWnd.GetFosterPage()); },
       [] { return true; }, nullptr},
  };
  steps.insert(steps.end(), fashion.begin(), fashion.end());
  return steps;
}

const bool kFashionRegistered = RegisterRoadStop(
    {"fashion", "opens the fashion dresses from the role window, tries one on and wears another",
     &FashionSteps});

}  // namespace
