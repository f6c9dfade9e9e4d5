// Stop "mall": on the first map the player taps the main screen's mall
// button; the server's list opens the mall on its first page. The player
// switches to the third page, where the amulet is limited to three a day
// with one bought, taps its buy button, steps the count to the two left in
// the purchase dialog and confirms; the server's confirmation shows "3/3"
// and closes the buy button, and the ingots it leaves are the price of the
// two fewer. The player closes the mall and taps the main screen's system
// button.
#include <string>
#include <utility>
#include <vector>

#include "game/protocol/PlayerInfo.h"
#include "game/shell/CSmGameLayer.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MainScreenSteps.h"
#include "tools/sample/servers/SampleGameMall.h"
#include "tools/sample/servers/SampleGameRelive.h"

namespace {

constexpr int kLimitedPage = 2;
// The amulet stands right in the third page's first row.
constexpr int kAmuletColumn = 1;

CSmUIMallDlg& Mall() { return GetUI()->m_UIMallDlg; }
CSmUIMallBuyItemDlg& Purchase() { return GetUI()->m_UIMallBuyItemDlg; }

// The amulet's goods window once laid out on the third page.
CSmUIXMLBase* Amulet() {
  if (Mall().GetCurPage() != kLimitedPage) return nullptr;
  CSmUIXMLBase* row = road::ListRowWindow(Mall().GetScrollArea(), 0);
  return row != nullptr ? row->GetWindow("wnd_item_show_" + std::to_string(kAmuletColumn)) : nullptr;
}

std::string AmuletLimit() {
  CSmUIXMLBase* amulet = Amulet();
  CSmLabel* limit = amulet != nullptr ? amulet->GetLabel("lbl_item_limit_info_1") : nullptr;
  return limit != nullptr ? limit->getString() : "";
}

gx::GxMenuItem* AmuletBuy() { return Amulet() != nullptr ? Amulet()->GetMenuItem("bt_Buy_1") : nullptr; }

gx::GxNode* PurchaseButton(const char* name) {
  CSmUIXMLBase* window = Purchase().GetWindow("mai_dlg");
  gx::GxNode* button = window != nullptr ? window->GetMenuItem(name) : nullptr;
  return button != nullptr && button->isVisible() ? button : nullptr;
}

// The player holds the sample's ingots less the two amulets' price.
bool IngotsPaidTheAmulets() {
  const SActPlayerInfo* player = GetGame()->GetPlayerInfo();
  return player != nullptr && player->GetPoint() == sample::kSampleIngots - 2 * kSampleLimitedGoodsPrice;
}

bool MallAtRest() { return road::Shows(Mall()) && !road::WaitingShows() && !road::Shows(Purchase()); }

// The player has closed the mall.
bool g_bMallClosed = false;

std::vector<SRoadStep> MallSteps() {
  std::vector<SRoadStep> steps = {
      {"mall button", [] { return road::OnMap() && !road::Shows(Mall()); },
       [] { return road::MainButtonAtRest("bt_ShangCheng") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_ShangCheng"); }); }},
      {"mall", [] { return MallAtRest() && Mall().GetCurPage() == 0 && !Mall().GetPageGoods().empty(); },
       [] { return road::Shows(*Mall().GetMenuItem("Btn_Page_2")); },
       [](CRoadPlayer& player) { player.QueueTap([] { return Mall().GetMenuItem("Btn_Page_2"); }); }},
      {"mall limits", [] { return MallAtRest() && AmuletLimit() == "1/3"; }, [] { return AmuletBuy() != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return AmuletBuy(); }); }},
      {"mall purchase", [] { return road::Shows(Purchase()) && Purchase().GetCount() == 1; },
       [] { return PurchaseButton("anniu2") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return PurchaseButton("anniu2"); }); }},
      {"mall purchase two", [] { return road::Shows(Purchase()) && Purchase().GetCount() == 2; },
       [] { return PurchaseButton("bt_queding") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return PurchaseButton("bt_queding"); }); }},
      {"mall bought",
       [] { return MallAtRest() && AmuletLimit() == "3/3" && !AmuletBuy()->isEnabled() && IngotsPaidTheAmulets(); },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bMallClosed = true;
         player.QueueTap([] { return Mall().GetMenuItem("Btn_Close"); });
       }},
  };
  for (SRoadStep& step : BackOnTheMainScreenSteps([] { return g_bMallClosed; })) steps.push_back(std::move(step));
  return steps;
}

const bool kMallRegistered = RegisterRoadStop(
    {"mall", "opens the mall, switches to its third page, buys the limited amulet up to its limit and closes",
     &MallSteps});

}  // namespace
