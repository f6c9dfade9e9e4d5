// Stop "smelt": on the first map the player opens the strengthening frame
// from the top bar's menu and taps tab 6, the smelting page, which lists the
// bag's equipment without gems: the spare weapon. The player chooses it and
// smelts it: the server takes its cost, and the page shows the piece of jade
// received with its sparkle.
#include "game/state/ItemCenter.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameCompose.h"

namespace {

constexpr unsigned kSmeltEffectFrames = 20;

CSmUIEquipStrongDlg& SmeltFrame() { return GetUI()->m_UIEquipStrongDlg; }
CSmUIEquipSmeltDlg& SmeltPage() { return *SmeltFrame().GetEquipSmeltDlg(); }

bool SpareArrived() { return GetItemCenter()->FindItem(sample::kSpareWeaponID, kItemPanel_Bag, 0) != nullptr; }

bool SmeltTabShows(int tab) {
  return GetUI() != nullptr && road::Shows(SmeltFrame()) && SmeltFrame().GetCurPage() == tab &&
         SmeltFrame().GetScrollWnd().GetCurShowIndex() == tab && !SmeltFrame().GetScrollWnd().IsInAction();
}

// The smelting list's row of the spare weapon; its choose button.
gx::GxNode* SpareChooseButton() {
  const std::vector<SGLItemInfo>& list = SmeltPage().GetEquipList();
  unsigned row = 0;
  while (row < list.size() && list[row].m_ItemID != sample::kSpareWeaponID) ++row;
  if (row >= list.size()) return nullptr;
  return road::ListRowButton(SmeltPage().GetScrollWindow("scroll_list"), row, "bt_equipstate");
}

std::vector<SRoadStep> SmeltSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&SpareArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(2); });
  });
  const std::vector<SRoadStep> smelt = {
      {"strengthening", [] { return SmeltTabShows(0); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return SmeltFrame().GetTabButton(6); }); }},
      {"smelting", [] { return SmeltTabShows(6) && !SmeltPage().GetEquipList().empty(); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap(&SpareChooseButton);
         player.QueueTap([] { return SmeltPage().GetMenuItem("bt_fenjie"); });
       }},
      {"smelted",
       [] {
         return SmeltPage().GetGainItem().m_ItemID == sample::kSmeltGainID &&
                GetItemCenter()->FindItem(sample::kSpareWeaponID, kItemPanel_Bag, 0) == nullptr;
       },
       [] { return true; }, nullptr, kSmeltEffectFrames},
  };
  steps.insert(steps.end(), smelt.begin(), smelt.end());
  return steps;
}

const bool kSmeltRegistered = RegisterRoadStop(
    {"smelt", "opens the smelting page and smelts the spare weapon into a piece of jade", &SmeltSteps});

}  // namespace
