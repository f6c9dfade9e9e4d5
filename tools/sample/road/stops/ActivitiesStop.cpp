// Stop "activities": on the first map, once the server has sent its
// activities and the player's progress, the player taps the main screen's
// activity button. The dialog lists the three activities with the first
// selected; the player selects the second, whose goals and exchange show (the
// first goal at the player's own count, no monster driven off yet), exchanges
// its 500 silver for the gem, confirming the cost the question names, and the
// exchange's row shows the claim counted. The player drags the column up until
// that row's states stand in view.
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

// A reward row of the shown activity: 0 its first goal, 1 its exchange.
CSmUIDynamicActivityRewardSub& Row(int index) { return ActivitiesDlg().GetContentLayer()->GetRewardRow(index); }

gx::GxNode* ExchangeButton() {
  gx::GxMenuItem* button = Row(1).GetMenuItem("bt_GetReward");
  return button != nullptr && button->isVisible() && button->isEnabled() ? button : nullptr;
}

std::string Label(int row, const char* name) {
  CSmLabel* label = Row(row).GetLabel(name);
  return label != nullptr && label->isVisible() ? label->getString() : "";
}

int ExchangesHeld() {
  const auto& held = g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities;
  const auto activity = held.find(sample::kSampleClaimActivity);
  if (activity == held.end()) return -1;
  const auto claims = activity->second.m_ClaimCounts.find(sample::kSampleGemExchangeSub);
  return claims != activity->second.m_ClaimCounts.end() ? claims->second : 0;
}

// The drag: up in steps of 20 points, 120 in all, held still before the
// finger lifts, so the column stays where the finger left it.
constexpr float kColumnDragStep = 20;
constexpr int kColumnDragSteps = 6;

// The finger's point: the first row's goal text, which no button covers.
gx::GxNode* ColumnHandle() {
  CSmLabel* goal = Row(0).GetLabel("lbl_desc");
  return goal != nullptr && goal->isVisible() ? goal : nullptr;
}

float ColumnY() { return ActivitiesDlg().GetContentLayer()->GetContent()->getPositionY(); }

void QueueColumnDrag(CRoadPlayer& player) {
  player.QueueDragUp({&ColumnHandle, [] { return 0.0f; }, &ColumnY, kColumnDragStep, kColumnDragSteps, true});
}

bool ColumnRestsAt(float y) {
  ActivityContentLayer* column = ActivitiesDlg().GetContentLayer();
  return column != nullptr && ColumnY() == y && column->GetContent()->numberOfRunningActions() == 0;
}

gx::GxNode* QuestionOk() { return GetUI() != nullptr ? GetUI()->m_UIMessageBox.GetMenuItem("bt_ok") : nullptr; }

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
                ActivitiesDlg().GetContentLayer()->GetRewardCount() == 3 &&
                Label(0, "lbl_CompleteState") == "进度：0/10" && ExchangeButton() != nullptr && ExchangesHeld() == 0;
       },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(&ExchangeButton); }},
      {"exchange question", [] { return road::MessageBoxSays("兑换该奖励将会消耗[银两:500]，是否确认进行兑换？"); },
       [] { return QuestionOk() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&QuestionOk); }, 0, true},
      {"gem exchanged",
       [] {
         return ActivitiesDlgShows() && !road::Shows(GetUI()->m_UIMessageBox) && ExchangesHeld() == 1 &&
                Label(1, "lbl_GetNumState") == "领取数：1/5" && ColumnRestsAt(0);
       },
       [] { return ColumnHandle() != nullptr; }, QueueColumnDrag},
      {"exchange counted",
       [] {
         return ActivitiesDlgShows() && ColumnRestsAt(kColumnDragStep * kColumnDragSteps) &&
                Label(1, "lbl_GetNumState") == "领取数：1/5";
       },
       [] { return true; }, nullptr},
  };
}

const bool kActivitiesRegistered = RegisterRoadStop(
    {"activities",
     "opens the dynamic activities: selects the second, exchanges silver for its gem and drags the column to the counted row",
     &ActivitiesSteps});

}  // namespace
