// Stop "recharge": on the first map the player taps the main screen's "+"
// beside the ingots (bt_AddMoneyPoint); the recharge dialog shows the
// server's six prices. The player buys the first row: the account kit's
// payment page shows, the road's browser visits the sample's payment site
// (which takes the payment), and the player closes the page. The dialog's
// once-a-second query learns of the payment: the credited recharge is
// announced in the message box over the dialog, whose balance
// shows the ingots risen by the first price's. The credit made the player a
// VIP: "my privileges" (bt_MyRights) opens the privileges, whose close
// opens the recharge dialog as the mall's recharge: its close shows the
// mall, whose close returns to the main screen.
#include <string>

#include "game/state/GameData.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/SampleRoadApp.h"
#include "tools/sample/servers/SampleGamePay.h"
#include "tools/sample/servers/SampleGameRelive.h"

namespace {

CSmUIPayDlg& Pay() { return GetUI()->m_UIPayDlg; }
CSmUIKitPay& Page() { return GetUI()->m_UIKitPay; }
CSmUINewVipRightsShow& Rights() { return GetUI()->m_UINewVipRightsShow; }
CSmUIMallDlg& RechargeMall() { return GetUI()->m_UIMallDlg; }

// The privileges were closed on this run: the recharge dialog, the mall and
// the main screen that follow are the way back.
bool g_bRechargeRightsClosed = false;
// Frames the credit's announcement has shown (30 a second); it is pictured
// up and at rest, before it goes.
unsigned g_uRechargeBoxFrames = 0;
constexpr unsigned kBoxLookFrames = 24;
bool IsVip() { return g_GameData.m_sVipInfo.m_VipLevel > 0; }

gx::GxNode* BuyFirstRow() {
  CSmUIXMLBase* row = Pay().GetWindow("wnd_item_show_0");
  return row != nullptr && row->isVisible() ? row->GetMenuItem("bt_Buy_0") : nullptr;
}

std::string Balance() {
  const gx::GxLabelBMFont* label = Pay().GetLabelBMFont("lbl_yuanbao");
  return label != nullptr && label->getString() != nullptr ? label->getString() : "";
}

// The first price's ingots (it has no bonus).
constexpr long long kBought = kSamplePrices[0] * kSampleIngotsPerYuan;

// The credit announced, the balance risen by it.
bool Credited() {
  return road::MessageBoxSays("接收到1笔充值，充值金额" + std::to_string(kSamplePrices[0]) + "元，得到" +
                               std::to_string(kBought) + "元宝。") &&
         Balance() == std::to_string(sample::kSampleIngots + kBought);
}

std::vector<SRoadStep> RechargeSteps() {
  return {
      {"recharge button",
       [] { return road::MapShows() && !road::NoticeShows() && road::MainButtonAtRest("bt_AddMoneyPoint") != nullptr; },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bRechargeRightsClosed = false;
         g_uRechargeBoxFrames = 0;
         player.QueueTap([] { return road::MainButtonAtRest("bt_AddMoneyPoint"); });
       }},
      {"recharge", [] { return road::Shows(Pay()) && !road::WaitingShows() && !road::Shows(Page()); },
       [] { return BuyFirstRow() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(BuyFirstRow); }},
      // The page is closed once the browser's visit has ended. The dialog's
      // once-a-second query may have brought the credit's box under the page.
      {"payment page", [] { return road::Shows(Page()); }, [] { return RoadPagesFetched() > 0; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return Page().GetWindow("kit_pay_frame")->GetMenuItem("bt_kit_pay_back"); });
       },
       0, true},
      // The box floats up and goes by itself (1.25 s): it is pictured while it
      // stays, and the player waits for it to go.
      {"recharge credited", [] { return road::Shows(Pay()) && !road::Shows(Page()) && Credited(); },
       [] { return Credited() && ++g_uRechargeBoxFrames > kBoxLookFrames; }, [](CRoadPlayer&) {}, 0, true},
      {"my privileges",
       [] {
         return road::Shows(Pay()) && !road::Shows(GetUI()->m_UIMessageBox) && IsVip() && !g_bRechargeRightsClosed;
       },
       [] { return Pay().GetMenuItem("bt_MyRights") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Pay().GetMenuItem("bt_MyRights"); }); }},
      {"privileges", [] { return road::Shows(Rights()); }, [] { return Rights().GetMenuItem("bt_close") != nullptr; },
       [](CRoadPlayer& player) {
         g_bRechargeRightsClosed = true;
         player.QueueTap([] { return Rights().GetMenuItem("bt_close"); });
       }},
      {"recharge again", [] { return road::Shows(Pay()) && !road::Shows(Rights()) && g_bRechargeRightsClosed; },
       [] { return Pay().GetMenuItem("close_bt") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Pay().GetMenuItem("close_bt"); }); }},
      {"mall", [] { return road::Shows(RechargeMall()) && !road::Shows(Pay()) && g_bRechargeRightsClosed; },
       [] { return RechargeMall().GetMenuItem("Btn_Close") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return RechargeMall().GetMenuItem("Btn_Close"); }); }},
      {"main screen",
       [] {
         return g_bRechargeRightsClosed && road::MapShows() && !road::Shows(Pay()) && !road::Shows(Rights()) &&
                !road::Shows(RechargeMall());
       },
       [] { return true; }, nullptr},
  };
}

const bool kRechargeRegistered = RegisterRoadStop(
    {"recharge", "buys the first price of the recharge dialog on the kit's payment page and sees it credited",
     &RechargeSteps});

}  // namespace
