// Stop "rewards": on the first map, once the server has sent the login-day
// table, the player taps the main screen's sign-in button. The login-day
// rewards list three days, the player on day 2; the player claims the first
// day, whose row then shows its claimed mark, and closes the dialog. The
// player taps the helper button: the reward centre lists the reached reward
// first; the player claims it and its successor takes its row.
#include "game/state/GameData.h"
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

std::vector<SRoadStep> RewardsSteps() {
  return {
      {"sign-in button",
       [] {
         return road::MapShows() && !road::NoticeShows() && !DaysShow() &&
                LoginDays().m_Rewards.size() == kLoginDayRows;
       },
       [] { return road::MainButtonAtRest("bt_qiandao") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_qiandao"); }); }},
      {"login days",
       [] { return DaysShow() && DayRow(2) != nullptr && RewardsShownButton(DayRow(0), "bt_lingqu") != nullptr; },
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
    {"rewards", "claims the first login day and a reached reward of the reward centre", &RewardsSteps});

}  // namespace
