// Stop "settlement": the camp's mission won as in "mission won", its
// settlement shows the stars and rewards; the player confirms it, which asks
// the server for the card-flip set. On the card flip the player starts the
// free draw: the highlight rolls for two seconds, the server's card is
// marked, and the first result row names the item won. The player then closes the card flip;
// the dungeon-end dialog asks whether to go on, and the player leaves: the
// first map is loaded again, the camp's coins in the purse and its two items
// and the card's in the bag.
#include "game/dialogs/missions/CBattleRandAwardDlg.h"
#include "game/dialogs/missions/CFuBenJieShuDlg.h"
#include "game/dialogs/missions/CSmUIMissionSucceed.h"
#include "game/data/TextConvert.h"
#include "game/mission/CSmMissionScene.h"
#include "game/protocol/PlayerInfo.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MissionSteps.h"
#include "tools/sample/servers/SampleGameAward.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"
#include "tools/sample/tree/SampleTables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

CSmUIMissionSucceed& Settlement() { return GetUI()->m_UIMissionSucceed; }
CBattleRandAwardDlg& CardFlip() { return GetUI()->m_BattleRandAwardDlg; }
CFuBenJieShuDlg& DungeonEnd() { return GetUI()->m_FuBenJieShuDlg; }

// The settlement's confirm button, once it has come after the last row.
gx::GxNode* SettlementConfirm() {
  gx::GxMenuItem* confirm = Settlement().GetMenuItem("bt_queding");
  return road::Shows(Settlement()) && confirm != nullptr && confirm->isVisible() ? confirm : nullptr;
}

gx::GxNode* CardFlipButton(const char* name) {
  gx::GxMenuItem* button = CardFlip().GetMenuItem(name);
  return road::Shows(CardFlip()) && button != nullptr && button->isVisible() ? button : nullptr;
}

// The card flip with the server's set, the waiting box gone, no draw yet.
bool CardFlipReady() {
  return CardFlipButton("bt_kaishi") != nullptr && !road::WaitingShows() && !CardFlip().IsRolling() &&
         CardFlip().HasFreeDraw();
}

// The free draw has stopped on the server's card, its row filled in.
bool CardDrawn() {
  if (!road::Shows(CardFlip()) || CardFlip().IsRolling() || CardFlip().HasFreeDraw()) return false;
  const CSmLabel* row = CardFlip().GetResultLabel(0, 0);
  const CSmLabel* item = CardFlip().GetResultLabel(0, 1);
  return row != nullptr && std::string(row->getString()) == "获得" && item != nullptr &&
         *item->getString() != '\0';
}

// The card flip closed after its free draw, the dungeon end's leave button up.
gx::GxNode* DungeonLeave() {
  gx::GxMenuItem* leave = DungeonEnd().GetMenuItem("bt_anniu1");
  const bool up = GetMissionScene() != nullptr && !road::Shows(CardFlip()) && !CardFlip().HasFreeDraw() &&
                  road::Shows(DungeonEnd()) && leave != nullptr && leave->isVisible();
  return up ? leave : nullptr;
}

// The bag holds one item of that name (UTF-8).
bool BagHoldsOne(const char* name) {
  const std::vector<SGLItemInfo>& bag = GetItemCenter()->GetItemList(0, 0);
  return std::count_if(bag.begin(), bag.end(), [name](const SGLItemInfo& item) {
           return GB18030ToUTF8(item.m_strName) == name;
         }) == 1;
}

// Out of the camp's mission, on the map again, with what was won given.
bool SettlementBackOnTheMap() {
  const SActPlayerInfo* player = GetGame()->GetPlayerInfo();
  return DungeonEnd().GetCurMissionID() == sample::kCampMission && !road::Shows(DungeonEnd()) &&
         road::Shows(GetUI()->m_UIMain) && road::MapShows() && player != nullptr &&
         player->GetMoney() == kSampleSilver + sample::kStageWinCoins && BagHoldsOne("精钢剑") &&
         BagHoldsOne("铁盔") && BagHoldsOne("锦衣");
}

std::vector<SRoadStep> SettlementSteps() {
  std::vector<SRoadStep> steps = MissionWonSteps();
  steps.push_back({"settlement", [] { return SettlementConfirm() != nullptr; }, [] { return true; },
                   [](CRoadPlayer& player) { player.QueueTap(&SettlementConfirm); }});
  steps.push_back({"card flip", CardFlipReady, [] { return true; },
                   [](CRoadPlayer& player) { player.QueueTap([] { return CardFlipButton("bt_kaishi"); }); }});
  steps.push_back({"card drawn", CardDrawn, [] { return true; },
                   [](CRoadPlayer& player) { player.QueueTap([] { return CardFlipButton("bt_close"); }); }});
  steps.push_back({"dungeon end", [] { return DungeonLeave() != nullptr; }, [] { return true; },
                   [](CRoadPlayer& player) { player.QueueTap(&DungeonLeave); }});
  steps.push_back({"back on the first map", SettlementBackOnTheMap, [] { return true; }, nullptr});
  return steps;
}

const bool kSettlementRegistered = RegisterRoadStop(
    {"settlement",
     "wins the camp's mission; confirms its settlement, draws the free card and leaves through the dungeon end",
     &SettlementSteps});

}  // namespace
