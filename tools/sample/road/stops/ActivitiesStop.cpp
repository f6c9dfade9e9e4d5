// Stop "activities": on the first map, once the server has sent its
// activities and the player's progress, the player taps the main screen's
// activity button. The dialog lists the three activities with the first
// selected; the player selects the second, whose goals and exchange show,
// claims its reached goal, and the row shows the claim counted and still
// "已完成".
#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/TableViewActivityNameListLayer.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameActivities.h"

namespace {

CSmDynamicActivityDlg& ActivitiesDlg() { return GetUI()->m_DynamicActivityDlg; }

bool ActivitiesDlgShows() { return GetUI() != nullptr && road::Shows(ActivitiesDlg()); }

bool ActivitiesHeld() {
  return g_GameData.m_sDynamicActivityGroup.size() == sample::kSampleActivityCount &&
         g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.count(sample::kSampleClaimActivity) != 0;
}

// The name row of the list, while it shows.
gx::GxNode* NameRow(unsigned row) {
  TableViewActivityNameListLayer* list = ActivitiesDlg().GetNameList();
  gx::extension::GxTableViewCell* cell = list != nullptr ? list->GetTableView()->cellAtIndex(row) : nullptr;
  gx::GxNode* panel = cell != nullptr ? cell->getChildByTag(TableViewActivityNameListLayer::kPanelTag) : nullptr;
  return panel != nullptr && panel->isVisible() ? panel : nullptr;
}

uint32_t ShownActivity() {
  ActivityContentLayer* content = ActivitiesDlg().GetContentLayer();
  return content != nullptr ? content->GetActivityID() : ActivityContentLayer::kNoActivity;
}

// The claimed goal's row: the first of the shown activity.
CSmUIDynamicActivityRewardSub& GoalRow() { return ActivitiesDlg().GetContentLayer()->GetRewardRow(0); }

gx::GxNode* ClaimButton() {
  gx::GxMenuItem* button = GoalRow().GetMenuItem("bt_GetReward");
  return button != nullptr && button->isVisible() && button->isEnabled() ? button : nullptr;
}

std::string Label(const char* name) {
  CSmLabel* label = GoalRow().GetLabel(name);
  return label != nullptr && label->isVisible() ? label->getString() : "";
}

int ClaimsHeld() {
  const auto& held = g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities;
  const auto activity = held.find(sample::kSampleClaimActivity);
  if (activity == held.end()) return -1;
  const auto claims = activity->second.m_ClaimCounts.find(sample::kSampleClaimGoal);
  return claims != activity->second.m_ClaimCounts.end() ? claims->second : 0;
}

std::vector<SRoadStep> ActivitiesSteps() {
  return {
      {"activities button",
       [] { return road::MapShows() && !road::NoticeShows() && !ActivitiesDlgShows() && ActivitiesHeld(); },
       [] { return road::MainButtonAtRest("bt_DynamicActivity") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_DynamicActivity"); }); }},
      {"activities",
       [] { return ActivitiesDlgShows() && NameRow(2) != nullptr && NameRow(3) == nullptr && ShownActivity() == 501; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap([] { return NameRow(1); }); }},
      {"activity goals",
       [] {
         return ActivitiesDlgShows() && ShownActivity() == sample::kSampleClaimActivity &&
                ActivitiesDlg().GetContentLayer()->GetRewardCount() == 3 && ClaimButton() != nullptr &&
                ClaimsHeld() == 0;
       },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(&ClaimButton); }},
      {"goal claimed",
       [] {
         return ActivitiesDlgShows() && ClaimsHeld() == 1 && Label("lbl_GetNumState") == "领取数：1/3" &&
                Label("lbl_CompleteState") == "已完成";
       },
       [] { return true; }, nullptr},
  };
}

const bool kActivitiesRegistered = RegisterRoadStop(
    {"activities", "opens the dynamic activities: selects the second and claims its reached goal", &ActivitiesSteps});

}  // namespace
