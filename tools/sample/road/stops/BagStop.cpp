// Stop "bag": on the first map the player opens the top bar's menu and,
// once the server has sent the hero's line-up, what it wears, the bag and
// the VIP table of bag sizes, taps its bag button, which opens the own role
// window on its bag page. It taps the
// broadsword in the first cell, whose equipment tip shows, and the tip's
// picture is taken; a second tap on the cell right after closes the tip and
// swaps the broadsword with the worn sword, whose name shows whole under the
// weapon slot; then it taps the red gem, whose gem tip shows its lines, each
// in its box. A tap closes the tip, the top bar's toggle (the window's Close)
// the window, and the player taps the main screen's system button.
#include <utility>
#include <vector>

#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MainScreenSteps.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameBag.h"

namespace {

constexpr int kBroadswordCell = 0;
constexpr int kRedGemCell = 2;

// The line-up, the worn items, the bag and the VIP table have arrived.
bool BagWorldArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  CCItemCenter* items = GetItemCenter();
  return own != nullptr && own->GetMaxLineupNum() > 0 && !items->GetItemList(kItemPanel_Equip, 0).empty() &&
         !items->GetItemList(kItemPanel_Bag, 0).empty() && g_GameData.m_HighestVipTypeValue > 0;
}

CSmUIRoleWnd& BagRole() { return GetUI()->m_UIRoleWnd; }

bool BagBagPageShows() {
  return GetUI() != nullptr && road::Shows(BagRole()) && BagRole().GetPackGrid(0) != nullptr &&
         road::Shows(*BagRole().GetPackGrid(0));
}

bool BagTipShows(const gx::GxNode& tip) { return GetUI() != nullptr && road::Shows(tip); }

// The hero's weapon slot holds the broadsword.
bool BroadswordWorn() {
  for (const SGLItemInfo& worn : GetItemCenter()->GetItemList(kItemPanel_Equip, 0)) {
    if (worn.m_EquipSlot == 0 && worn.m_ItemID == sample::kBroadswordID) return true;
  }
  return false;
}

// The player has tapped the gem tip away, and closed the window.
bool g_bGemTipTapped = false;
bool g_bBagClosed = false;

std::vector<SRoadStep> BagSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&BagWorldArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(1); });
  });
  const std::vector<SRoadStep> bag = {
      {"bag", [] { return BagBagPageShows() && !BagTipShows(GetUI()->m_UIEquipTip) && !BroadswordWorn(); },
       [] { return true; },
       [](CRoadPlayer& player) {
         const auto broadsword = [] { return BagRole().GetPackGrid(kBroadswordCell); };
         player.QueueTap(broadsword);
         player.Queue([&player] {
           if (!BagTipShows(GetUI()->m_UIEquipTip)) return false;
           player.TakePicture("equipment tip");
           return true;
         });
         player.QueueTap(broadsword);
       }},
      {"equipment tip", [] { return BagBagPageShows() && BagTipShows(GetUI()->m_UIEquipTip); }, [] { return true; },
       nullptr},
      {"equipped", [] { return BagBagPageShows() && !BagTipShows(GetUI()->m_UIEquipTip) && BroadswordWorn(); },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return BagRole().GetPackGrid(kRedGemCell); }); }},
      {"gem tip", [] { return BagBagPageShows() && BagTipShows(GetUI()->m_UIGemTip); }, [] { return true; },
       [](CRoadPlayer& player) {
         g_bGemTipTapped = true;
         player.QueueTap([] { return &GetUI()->m_UIGemTip; });
       }},
      {"gem tip closed", [] { return g_bGemTipTapped && BagBagPageShows() && !BagTipShows(GetUI()->m_UIGemTip); },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bBagClosed = true;
         player.QueueTap([] { return GetUI()->m_UIMainUp.GetMainMenuBtn(); });
       }},
  };
  steps.insert(steps.end(), bag.begin(), bag.end());
  for (SRoadStep& step : BackOnTheMainScreenSteps([] { return g_bBagClosed; })) steps.push_back(std::move(step));
  return steps;
}

const bool kBagRegistered =
    RegisterRoadStop({"bag", "opens the bag page, equips the broadsword by a double tap, taps a gem and closes",
                      &BagSteps});

}  // namespace
