// Stop "silver": on the first map, once the server has sent the exchange
// info, the player asks for the VIP day counters with a GM command in the
// chat and taps the main screen's fortune button (bt_zhaocai). The
// dialog offers two free exchanges of 1000 silver; the player uses one: the
// free exchange is confirmed in a floating box, and the server's answer
// counts it (one free left) and adds the silver.
//
// Stop "guide": the player taps the main screen's guide button (bt_zhushou).
// The guide lists the sample's categories with the first selected; the
// player selects the second ("银两") and taps its first entry's go button,
// which closes the guide and opens the silver for ingots (its paid offer:
// this stop asks for no VIP day counters).
#include <string>

#include "game/dialogs/activities/CSmUI360Helper.h"
#include "game/dialogs/activities/CSmUIZhaoCaiShenFuDlg.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"
#include "tools/sample/servers/SampleGameFortune.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"

namespace {

CSmUIZhaoCaiShenFuDlg& Fortune() { return GetUI()->m_UIZhaoCaiShenFuDlg; }
CSmUI360Helper& FortuneGuide() { return GetUI()->m_UI360Helper; }

bool FortuneShows() { return GetUI() != nullptr && road::Shows(Fortune()); }
bool FortuneGuideShows() { return GetUI() != nullptr && road::Shows(FortuneGuide()); }

std::string FortuneOffer() {
  CSmLabel* label = Fortune().GetLabel("fond_money_text_1");
  return label != nullptr ? label->getString() : "";
}

std::string FreeOffer(int free) {
  return "今日免费 " + std::to_string(free) + " 次\r\n获得：" + std::to_string(sample::kSampleExchangeSilver) + " 银两";
}

// Without the VIP day counters every exchange costs ingots.
std::string PaidOffer() {
  return "消耗：" + std::to_string(sample::kSampleExchangeCost) + " 元宝\r\n获得：" +
         std::to_string(sample::kSampleExchangeSilver) + " 银两";
}

long long Silver() { return GetGame() != nullptr ? GetGame()->GetPlayerInfo()->GetMoney() : -1; }

using road::AtRest;

gx::GxNode* FortuneUse() { return AtRest(Fortune().GetMenuItem("shiyong_bt")); }

bool FreeExchangesHeld() { return g_GameData.m_sVipInfo.GetLeftCount(13) == sample::kSampleFreeExchanges; }

std::vector<SRoadStep> SilverSteps() {
  std::vector<SRoadStep> steps = GmCommandSteps(
      "fortune chat button", "fortune gm", "..gm fortune", [] { return !FreeExchangesHeld(); }, true);
  steps.insert(steps.end(), {
      {"fortune button",
       [] {
         return road::MapShows() && !road::NoticeShows() && !FortuneShows() && FreeExchangesHeld() &&
                !road::Shows(GetUI()->m_ChatTotalDlg) && Fortune().GetInfo().m_UsesLeft == sample::kSampleExchangesLeft;
       },
       [] { return road::MainButtonAtRest("bt_zhaocai") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_zhaocai"); }); }},
      {"silver for ingots", [] { return FortuneShows() && FortuneOffer() == FreeOffer(sample::kSampleFreeExchanges); },
       [] { return FortuneUse() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&FortuneUse); }},
      // The confirmation floats over the dialog until it goes by itself.
      {"exchange confirmed",
       [] {
         return FortuneShows() &&
                road::MessageBoxSays("免费获取" + std::to_string(sample::kSampleExchangeSilver) + "银两");
       },
       [] { return true; }, [](CRoadPlayer&) {}, 0, true},
      {"silver exchanged",
       [] {
         return FortuneShows() && !road::Shows(GetUI()->m_UIMessageBox) &&
                FortuneOffer() == FreeOffer(sample::kSampleFreeExchanges - 1) &&
                Silver() == kSampleSilver + sample::kSampleExchangeSilver;
       },
       [] { return true; }, nullptr},
  });
  return steps;
}

CSmUIXMLBase* CategoryRow(unsigned row) { return road::ListRowWindow(FortuneGuide().GetCategoryList(), row); }

gx::GxNode* SecondCategory() { return AtRest(CategoryRow(1)); }

gx::GxNode* FirstGoButton() {
  return AtRest(road::ListRowButton(FortuneGuide().GetSubHelper().GetList(), 0, "bt_qianwang1"));
}

std::vector<SRoadStep> GuideSteps() {
  return {
      {"guide button", [] { return road::MapShows() && !road::NoticeShows() && !FortuneGuideShows(); },
       [] { return road::MainButtonAtRest("bt_zhushou") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_zhushou"); }); }},
      {"guide",
       [] {
         return FortuneGuideShows() && FortuneGuide().GetSubHelper().GetHelperID() == 1 && CategoryRow(1) != nullptr;
       },
       [] { return SecondCategory() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&SecondCategory); }},
      {"guide silver", [] { return FortuneGuideShows() && FortuneGuide().GetSubHelper().GetHelperID() == 2; },
       [] { return FirstGoButton() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&FirstGoButton); }},
      {"silver from the guide", [] { return !FortuneGuideShows() && FortuneShows() && FortuneOffer() == PaidOffer(); },
       [] { return true; }, nullptr},
  };
}

const bool kSilverRegistered = RegisterRoadStop(
    {"silver", "opens the silver for ingots from the main screen and makes one free exchange", &SilverSteps});
const bool kGuideRegistered = RegisterRoadStop(
    {"guide", "opens the helper guide, selects its second category and goes to its first entry", &GuideSteps});

}  // namespace
