// Stop "vip description": on the first map the VIP list opens (no control of
// the client opens it, so the road's player opens it itself) and the player
// taps the third level's details: the VIP description shows level 3's
// fourteen privileges in three rows of the grid, the first two in view. The
// player drags the grid up until its third row stands at the grid's foot;
// released, it stays there. The player closes the description and the list.
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/CSmUIVipDescContent.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

CSmUIVipShop& VipList() { return GetUI()->m_UIVipShop; }
CSmUIVipDesc& VipDesc() { return GetUI()->m_UIVipDesc; }
CSmUIVipDescContent* Grid() { return VipDesc().GetContent(); }

// The level whose privileges fill three rows.
constexpr int kTallLevel = 3;
// The drag: from 10 points above the grid's foot, up in steps of 20 points,
// 320 in all (within the grid's 347).
constexpr float kDragStep = 20;
constexpr int kDragSteps = 16;

// The description was closed on this run: the list that follows is the way
// back.
bool g_bVipDescClosed = false;

gx::GxNode* Details() {
  CSmUIXMLBase* row = VipList().GetWindow("wnd_item_show_" + std::to_string(kTallLevel - 1));
  return row != nullptr ? row->GetMenuItem("bt_Detail_" + std::to_string(kTallLevel - 1)) : nullptr;
}

float GridY() { return Grid() != nullptr ? Grid()->GetContent()->getPositionY() : 0; }

// The grid settled: nothing moves it, the content where its range ends.
bool GridAt(float y) {
  CSmUIVipDescContent* grid = Grid();
  return grid != nullptr && GridY() == y && grid->GetContent()->numberOfRunningActions() == 0 &&
         road::AtRest(grid) != nullptr;
}

float GridEnd() { return Grid() != nullptr ? static_cast<float>(-Grid()->GetHeightDiff()) : 0; }

// A point of the grid, from the middle of its first cell's button.
gx::GxNode* DragHandle() { return Grid() != nullptr ? Grid()->GetCell(0).GetMenuItem("bt_Right_0") : nullptr; }

// The grid's foot, relative to the middle of the first cell's button.
float FootOffset() {
  gx::GxNode* handle = DragHandle();
  const gx::GxPoint middle =
      handle->convertToWorldSpace(gx::GxPoint(handle->getContentSize().width / 2, handle->getContentSize().height / 2));
  return Grid()->convertToWorldSpace(gx::GxPoint(0, 10)).y - middle.y;
}

// Released while still moving, the grid goes on to its end.
void QueueDrag(CRoadPlayer& player) { player.QueueDragUp({&DragHandle, &FootOffset, &GridY, kDragStep, kDragSteps, false}); }

std::vector<SRoadStep> VipDescSteps() {
  return {
      {"main screen before", [] { return road::MainScreenShows() && !g_bVipDescClosed; }, [] { return true; },
       [](CRoadPlayer& player) {
         g_bVipDescClosed = false;
         player.Queue([] {
           VipList().setVisible(true);
           return true;
         });
       }},
      {"VIP list", [] { return road::Shows(VipList()) && !road::Shows(VipDesc()) && !g_bVipDescClosed; },
       [] { return road::AtRest(Details()) != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(Details); }},
      {"VIP description", [] { return road::Shows(VipDesc()) && GridAt(0); },
       [] { return GridEnd() > 0 && DragHandle() != nullptr; }, QueueDrag},
      {"VIP description last row", [] { return road::Shows(VipDesc()) && GridEnd() > 0 && GridAt(GridEnd()); },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bVipDescClosed = true;
         player.QueueTap([] { return VipDesc().GetMenuItem("close_bt"); });
       }},
      {"VIP list again", [] { return road::Shows(VipList()) && !road::Shows(VipDesc()) && g_bVipDescClosed; },
       [] { return VipList().GetMenuItem("close_bt") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return VipList().GetMenuItem("close_bt"); }); }},
      {"main screen", [] { return g_bVipDescClosed && road::MapShows() && !road::Shows(VipList()); },
       [] { return true; }, nullptr},
  };
}

const bool kVipDescRegistered = RegisterRoadStop(
    {"vip description", "opens a VIP level's privileges and drags their grid to its last row", &VipDescSteps});

}  // namespace
