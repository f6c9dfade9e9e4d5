// Stop "rewards": on the first map, once the server has sent the login-day
// table, the player taps the main screen's first-recharge button 充: the
// server answers the first-recharge package and the waiting box goes. The
// player taps the top bar's 福利: the login-day rewards show filled; the
// player closes them and taps the main screen's sign-in button. The login-day
// rewards list three days, the player on day 2; the player claims the first
// day, whose row then shows its claimed mark, and closes the dialog. The
// player taps the helper button: the reward centre lists the reached reward
// first; the player claims it and its successor takes its row.
#include <string>

#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameRewards.h"

namespace {

constexpr int kLoginDayRows = 3;

const SFuLiRewardInfoNew& LoginDays() { return g_GameData.m_sFuLiRewardInfoNewTotal.m_Groups[2]; }

bool DaysShow() { return GetUI() != nullptr && road::Shows(GetUI()->m_UIFuLiNewDlg); }

bool CentreShows() { return GetUI() != nullptr && road::Shows(GetUI()->m_UIJiangLi); }

// The first dialog window of a list's row, while it shows.
CSmUIXMLBase* ListRow(CSmUIXMLBase& dialog, const char* list, unsigned row) {
  CSmUIXMLBase* window = road::ListRowWindow(dialog.GetScrollWindow(list), row);
  return window != nullptr && window->isVisible() ? window : nullptr;
}

gx::GxNode* RewardsShownButton(CSmUIXMLBase* row, const char* name) {
  gx::GxMenuItem* button = row != nullptr ? row->GetMenuItem(name) : nullptr;
  return button != nullptr && button->isVisible() && button->isEnabled() ? button : nullptr;
}

CSmUIXMLBase* DayRow(unsigned row) { return ListRow(GetUI()->m_UIFuLiNewDlg, "ScrollItems", row); }

CSmUIXMLBase* RewardRow(unsigned row) { return ListRow(GetUI()->m_UIJiangLi, "scroll_list", row); }

bool FirstDayClaimed() { return LoginDays().m_ClaimedKeys.count(sample::kSampleFirstDayKey) != 0; }

uint32_t FirstReward() {
  const auto& list = GetUI()->m_UIJiangLi.GetList();
  return list.empty() ? 0 : list.front().m_RewardID;
}

// What the player has done so far, in order.
bool g_bFirstRechargeAsked = false;
bool g_bFirstRechargeTapped = false;
bool g_bWelfareOpened = false;
bool g_bWelfareClosed = false;
bool g_bSignInTapped = false;

// 充 was tapped (its waiting box up) and the answer has hidden the waiting box.
bool FirstRechargeAnswered() { return g_bFirstRechargeTapped && !road::WaitingShows(); }

// The login days' third row names its day, as the table held says.
bool ThirdDayFilled() {
  CSmUIXMLBase* row = DayRow(2);
  CSmLabel* day = row != nullptr ? row->GetLabel("lab_tianshu_1") : nullptr;
  return day != nullptr && std::string(day->getString()) == "第三天";
}

// The map with the login-day table come and no dialog of this stop up.
bool RewardsMapReady() {
  return road::MapShows() && !road::NoticeShows() && !DaysShow() && LoginDays().m_Rewards.size() == kLoginDayRows;
}

std::vector<SRoadStep> RewardsSteps() {
  g_bFirstRechargeAsked = false;
  g_bFirstRechargeTapped = false;
  g_bWelfareOpened = false;
  g_bWelfareClosed = false;
  g_bSignInTapped = false;
  return {
      {"first recharge button", [] { return !g_bFirstRechargeAsked && RewardsMapReady(); },
       [] { return road::MainButtonAtRest("bt_ShouChong") != nullptr; },
       [](CRoadPlayer& player) {
         g_bFirstRechargeAsked = true;
         player.QueueTap([] { return road::MainButtonAtRest("bt_ShouChong"); });
         player.Queue([] { return g_bFirstRechargeTapped = true; });
       }},
      {"welfare button", [] { return !g_bWelfareOpened && FirstRechargeAnswered() && RewardsMapReady(); },
       [] { return road::TopBarButton("bt_Mail") != nullptr; },
       [](CRoadPlayer& player) {
         g_bWelfareOpened = true;
         player.QueueTap([] { return road::TopBarButton("bt_Mail"); });
       }},
      {"welfare", [] { return g_bWelfareOpened && !g_bWelfareClosed && DaysShow() && ThirdDayFilled(); },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bWelfareClosed = true;
         player.QueueTap([] { return GetUI()->m_UIFuLiNewDlg.GetMenuItem("bt_close"); });
       }},
      {"sign-in button", [] { return g_bWelfareClosed && RewardsMapReady(); },
       [] { return road::MainButtonAtRest("bt_qiandao") != nullptr; },
       [](CRoadPlayer& player) {
         g_bSignInTapped = true;
         player.QueueTap([] { return road::MainButtonAtRest("bt_qiandao"); });
       }},
      {"login days",
       [] {
         return g_bSignInTapped && DaysShow() && DayRow(2) != nullptr &&
                RewardsShownButton(DayRow(0), "bt_lingqu") != nullptr;
       },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return RewardsShownButton(DayRow(0), "bt_lingqu"); }); }},
      {"first day claimed",
       [] {
         CSmUIXMLBase* row = DaysShow() ? DayRow(0) : nullptr;
         return row != nullptr && FirstDayClaimed() && road::Shows(*row->FindWnd("lab_YiLinQu")) &&
                !row->GetMenuItem("bt_lingqu")->isVisible();
       },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIFuLiNewDlg.GetMenuItem("bt_close"); }); }},
      {"helper button",
       [] { return road::MapShows() && !road::NoticeShows() && FirstDayClaimed() && !DaysShow() && !CentreShows(); },
       [] { return road::MainButtonAtRest("bt_ZhuShou") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_ZhuShou"); }); }},
      {"reward centre",
       [] {
         return CentreShows() && !road::WaitingShows() && FirstReward() == sample::kSampleReachedReward &&
                RewardsShownButton(RewardRow(0), "bt_ActivityEnter") != nullptr;
       },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return RewardsShownButton(RewardRow(0), "bt_ActivityEnter"); });
       }},
      {"reward claimed",
       [] {
         return CentreShows() && FirstReward() == sample::kSampleNextReward && RewardRow(0) != nullptr &&
                RewardsShownButton(RewardRow(0), "bt_ActivityEnter") == nullptr;
       },
       [] { return true; }, nullptr},
  };
}

const bool kRewardsRegistered = RegisterRoadStop(
    {"rewards",
     "asks for the first-recharge package, opens the welfare's login days, claims the first login day and a "
     "reached reward of the reward centre",
     &RewardsSteps});

}  // namespace
