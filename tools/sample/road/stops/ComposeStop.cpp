// Stop "compose": on the first map the player opens the strengthening frame
// from the top bar's menu and taps tab 1, the compose page, where the worn
// sword is chosen. The player taps the new item's slot, chooses the bag's
// spare weapon in the equipment chooser and inherits: the server wears the
// spare in the sword's place and the page shows it over the inherit's ring,
// the old sword gone from the hero's equipment.
#include "game/state/ItemCenter.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameCompose.h"
#include "tools/sample/servers/SampleGameRole.h"

namespace {

constexpr unsigned kComposeEffectFrames = 20;

CSmUIEquipStrongDlg& ComposeFrame() { return GetUI()->m_UIEquipStrongDlg; }
CSmUIEquipComposeDlg& ComposeComposePage() { return *ComposeFrame().GetEquipComposeDlg(); }
CSmUIEquipAdornChildDlg& Chooser() { return GetUI()->m_UIEquipAdornChildDlg; }

bool ComposeWorldArrived() {
  return GetItemCenter()->FindItem(sample::kWornSwordID, kItemPanel_Equip, 0) != nullptr &&
         GetItemCenter()->FindItem(sample::kSpareWeaponID, kItemPanel_Bag, 0) != nullptr;
}

bool ComposeTabShows(int tab) {
  return GetUI() != nullptr && road::Shows(ComposeFrame()) && ComposeFrame().GetCurPage() == tab &&
         ComposeFrame().GetScrollWnd().GetCurShowIndex() == tab && !ComposeFrame().GetScrollWnd().IsInAction();
}

std::vector<SRoadStep> ComposeSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&ComposeWorldArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(2); });
  });
  const std::vector<SRoadStep> compose = {
      {"strengthening", [] { return ComposeTabShows(0); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return ComposeFrame().GetTabButton(1); }); }},
      {"compose",
       [] { return ComposeTabShows(1) && ComposeComposePage().GetEquipInfo().m_ItemID == sample::kWornSwordID; },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return ComposeComposePage().GetWindow("you")->GetMenuItem("gol2"); });
       }},
      {"chooser", [] { return road::Shows(Chooser()) && Chooser().GetItemList().size() == 1; }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap(
             [] { return road::ListRowButton(Chooser().GetScrollWindow("scroll_list"), 0, "bt_equipstate"); });
       }},
      {"chosen",
       [] {
         return !road::Shows(Chooser()) && ComposeComposePage().GetPreviewInfo().m_ItemID == sample::kSpareWeaponID;
       },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return ComposeComposePage().GetWindow("xia")->GetMenuItem("bt_shengpin"); });
       }},
      {"inherited",
       [] {
         return GetItemCenter()->FindItem(sample::kSpareWeaponID, kItemPanel_Equip, 0) != nullptr &&
                GetItemCenter()->FindItem(sample::kWornSwordID, kItemPanel_Equip, 0) == nullptr &&
                ComposeComposePage().GetEquipInfo().m_ItemID == sample::kSpareWeaponID;
       },
       [] { return true; }, nullptr, kComposeEffectFrames},
  };
  steps.insert(steps.end(), compose.begin(), compose.end());
  return steps;
}

const bool kComposeRegistered = RegisterRoadStop(
    {"compose", "opens the compose page, chooses the spare weapon and inherits the worn sword's upgrades onto it",
     &ComposeSteps});

}  // namespace
