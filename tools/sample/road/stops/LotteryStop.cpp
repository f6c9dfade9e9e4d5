// Stop "lottery": on the first map the player taps the main screen's lottery
// button. The board fills with the server's prizes and, after the frame's
// lap, the frame stands on the player's cell; the player rolls, and the frame
// walks five cells on to the server's new cell, the die showing five.
#include "game/dialogs/activities/CSmActivityRewardDlg.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameLottery.h"

namespace {

CSmActivityRewardDlg& LotteryDlg() { return GetUI()->m_ActivityRewardDlg; }

bool LotteryDlgShows() { return GetUI() != nullptr && road::Shows(LotteryDlg()); }

// The frame at rest on the cell of the state the server sent.
bool FrameRestsOn(int cell) {
  gx::GxNode* frame = LotteryDlg().GetFrame();
  return LotteryDlg().GetPointInfo().m_nBoardPos == cell && frame != nullptr && frame->numberOfRunningActions() == 0;
}

gx::GxNode* RollButton() {
  gx::GxMenuItem* roll = LotteryDlg().GetRollButton();
  return roll != nullptr && roll->isEnabled() ? roll : nullptr;
}

std::vector<SRoadStep> LotterySteps() {
  constexpr int kRolledCell = sample::kSampleLotteryStartCell + sample::kSampleLotteryRoll;
  return {
      {"lottery button", [] { return road::OnMap() && !LotteryDlgShows(); },
       [] { return road::MainButtonAtRest("bt_yaojiang") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_yaojiang"); }); }},
      {"lottery",
       [] {
         return LotteryDlgShows() && LotteryDlg().GetBoard().m_Items.size() == CSmActivityRewardDlg::kCellCount &&
                FrameRestsOn(sample::kSampleLotteryStartCell);
       },
       [] { return RollButton() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&RollButton); }},
      {"lottery rolled",
       [] {
         return LotteryDlgShows() && FrameRestsOn(kRolledCell) &&
                LotteryDlg().GetShownDice() == sample::kSampleLotteryRoll;
       },
       [] { return RollButton() != nullptr; }, nullptr},
  };
}

const bool kLotteryRegistered =
    RegisterRoadStop({"lottery", "opens the activity points lottery and rolls once", &LotterySteps});

}  // namespace
