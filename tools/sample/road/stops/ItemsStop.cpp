// Stop "items": on the first map the player opens the bag from the top bar's
// menu and double-taps the chest, which uses one; the server's answer takes
// one chest off the stack and adds a blade better than the worn sword and two
// stacks. The three items pop up over the screen while the better-equipment
// tip offers the blade; its picture is taken with a pop-up at full size, and
// the tip's bt_change swaps the blade with the sword, at the server too.
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/playback/CSmBattleShowTipSceneColor.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameRole.h"

namespace {

constexpr int kChestCell = 6;

const SGLItemInfo* InBag(unsigned long long id) { return GetItemCenter()->FindItem(id, kItemPanel_Bag, 0); }

// The line-up, the worn items, the bag with its chests and the VIP table
// have arrived.
bool ChestWorldArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  CCItemCenter* items = GetItemCenter();
  return own != nullptr && own->GetMaxLineupNum() > 0 && !items->GetItemList(kItemPanel_Equip, 0).empty() &&
         InBag(sample::kChestID) != nullptr && g_GameData.m_HighestVipTypeValue > 0;
}

CSmUIRoleWnd& ItemsRole() { return GetUI()->m_UIRoleWnd; }
CSmUIEquipGetTipsDlg& Tip() { return GetUI()->m_UIEquipGetTipsDlg; }

bool ItemsBagPageShows() {
  return GetUI() != nullptr && road::Shows(ItemsRole()) && ItemsRole().GetPackGrid(0) != nullptr &&
         road::Shows(*ItemsRole().GetPackGrid(0));
}

bool ItemsTipShows() { return GetUI() != nullptr && road::Shows(Tip()); }

bool BladeWorn() {
  for (const SGLItemInfo& worn : GetItemCenter()->GetItemList(kItemPanel_Equip, 0)) {
    if (worn.m_EquipSlot == 0 && worn.m_ItemID == sample::kDragonBladeID) return true;
  }
  return false;
}

// The scene darkened to its full half opacity.
bool SceneTinted() {
  CSmScene* scene = GetScene();
  const CSmBattleShowTipSceneColor* tint = scene != nullptr ? scene->GetBattleShowTip()->GetSceneColor() : nullptr;
  return tint != nullptr && tint->m_bShowing && tint->m_tColor.a >= 0.49f;
}

// The first pop-up at least half grown.
bool FirstPopUpGrown() {
  const gx::GxNode* icon = GetUI()->m_UIItemGetShowDlg.GetIcon(0);
  return icon != nullptr && icon->isVisible() && icon->getScale() >= 0.5f;
}

std::vector<SRoadStep> ItemsSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&ChestWorldArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(1); });
  });
  const std::vector<SRoadStep> items = {
      {"bag", [] { return ItemsBagPageShows() && !ItemsTipShows() && InBag(sample::kDragonBladeID) == nullptr; },
       [] { return true; },
       [](CRoadPlayer& player) {
         const auto chest = [] { return ItemsRole().GetPackGrid(kChestCell); };
         player.QueueTap(chest);
         player.QueueTap(chest);
       }},
      {"better equipment", [] { return ItemsTipShows() && InBag(sample::kDragonBladeID) != nullptr; },
       [] { return SceneTinted() && FirstPopUpGrown(); },
       [](CRoadPlayer& player) { player.QueueTap([] { return Tip().GetChangeButton(); }); }},
      {"blade worn",
       [] { return ItemsBagPageShows() && !ItemsTipShows() && BladeWorn() && InBag(sample::kWornSwordID) != nullptr; },
       [] { return true; }, nullptr},
  };
  steps.insert(steps.end(), items.begin(), items.end());
  return steps;
}

const bool kItemsRegistered = RegisterRoadStop(
    {"items", "opens a chest from the bag, sees its items pop up and equips the better blade the tip offers",
     &ItemsSteps});

}  // namespace
