// Stop "arena": on the first map the player taps the top bar's arena button
// bt_JingJi; the arena opens on the centre server's reply with the
// opponents, the prize and the battle log. The player taps the view button
// ("查看") of the seventh opponent, which asks for that player's record and
// shows the inspect window, filled once the server's answer (the player's
// record, companions, line-up and worn items) came and showing the
// opponent's hero at the line-up's first place; its close button brings
// the arena back. There
// it claims the prize (兑换) and leaves for the ranking board (排行榜), which
// opens on its reply; the board's close button leaves it on the main
// screen. It opens the arena again, closes it with its close button and taps
// the main screen's system button.
// Stop "pvp": the player opens the arena and challenges the first opponent
// (40204); the server's preparation (35218 kind 2) enters the arena fight,
// whose field holds the opponent's two fighters; the countdown ends the
// fight, whose result (40203) names the opponent, and the server's lost
// arena battle (35212 kind 4) shows the failure dialog. The player taps the
// HUD's auto-fight button, which still stands beside it: the auto-fight
// banner shows. The failure dialog's summoning button leaves the fight for
// the first map, where the soul summoning opens and the auto fight has
// ended with the fight: no banner.
// Stop "pvp closed": the pvp stop's way to the failure dialog, whose close
// button leaves the fight for the first map: the main screen shows there, no
// frame over it, and its system button opens the settings.
// Stop "boards": the player taps the top bar's ranking button bt_buzhen,
// which shows the ranking board as it stands: the arena ranking the server
// sent with the first map and the own power. Then its level tab, which asks
// for the level board and opens on its reply.
#include <string>
#include <utility>
#include <vector>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/missions/CSmUIMissionFail.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/mission/CSmMissionScene.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MainScreenSteps.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

constexpr unsigned kViewRow = 6;
constexpr unsigned kChallengeRow = 0;
constexpr uint8_t kLevelBoard = 7;

CSmUIGymkhana& Arena() { return GetUI()->m_UIGymkhana; }
CUICreditBaord& Board() { return GetUI()->m_UICreditBaord; }

// The button of an opponent row (challenge or view), once laid out.
gx::GxNode* OpponentButton(unsigned row) {
  CSmUIXMLScrollBase* list = Arena().GetSub().GetScrollWindow("ScrollItems");
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  gx::extension::GxTableViewCell* cell = table != nullptr ? table->cellAtIndex(row) : nullptr;
  const std::vector<CSmUIXMLBase*> windows = GetCellWindows(cell);
  return windows.empty() ? nullptr : windows.front()->GetMenuItem("bt_tiaozhan1");
}

gx::GxNode* ViewButton() { return OpponentButton(kViewRow); }
gx::GxNode* ChallengeButton() { return OpponentButton(kChallengeRow); }

// The inspect window holds the viewed opponent: its record, its companions
// in their line-up and what its hero wears; and it shows the line-up's first
// place, the opponent's hero, which bears the opponent's name.
bool ViewedRoleFilled() {
  CSmBuddyMng* viewed = GetCheckBuddyMng();
  const SActPlayerInfo* player = GetGame()->GetPlayerInfoByGID(sample::kArenaFirstOpponent);
  return player != nullptr && viewed != nullptr && viewed->GetMaxLineupNum() > 0 &&
         !viewed->GetBuddyInfoList().empty() && !GetItemCenter()->GetItemList(CSmUIRoleWnd::kCheckPanel, 0).empty() &&
         GetUI()->m_UICheckRoleWnd.GetRoleAttrIndex() == 0 &&
         GetUI()->m_UICheckRoleWnd.GetBuddyName() == player->m_CharInfo.m_strName;
}

// What the player has done so far, in order.
bool g_bViewed = false;
bool g_bClaimed = false;
bool g_bLeftForBoard = false;
bool g_bBoardClosed = false;
bool g_bArenaClosed = false;

// The arena with its opponents, its log and the prize: the server's until it
// is claimed, none from then on (the server keeps it claimed).
bool ArenaShows() {
  return road::Shows(Arena()) && Arena().GetSub().GetOpponents().size() == sample::kArenaOpponents &&
         Arena().GetPrize() == (g_bClaimed ? 0 : sample::kArenaPrize) && Arena().GetChatCount() > 0 &&
         !road::WaitingShows();
}

// A button of the dialog while it and its dialog show, at rest.
gx::GxNode* ArenaShownButton(CSmUIXMLBase& dialog, const char* name) { return road::AtRest(dialog.GetMenuItem(name)); }

std::vector<SRoadStep> ArenaSteps() {
  std::vector<SRoadStep> steps = {
      {"map", [] { return road::OnMap() && !road::Shows(Arena()); },
       [] { return road::TopBarButton("bt_JingJi") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::TopBarButton("bt_JingJi"); }); }},
      {"arena", &ArenaShows, [] { return ViewButton() != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap(&ViewButton); }},
      // The viewed player's window counts as shown once the server's answer
      // took the waiting box away: its messages may come over several frames.
      {"viewing",
       [] {
         return !road::Shows(Arena()) && GetUI()->m_UICheckRoleWnd.IsNeedBackGymkhanaWnd() && !road::WaitingShows();
       },
       [] {
         return !road::WaitingShows() && ViewedRoleFilled() &&
                ArenaShownButton(GetUI()->m_UICheckRoleWnd, "close_bt") != nullptr;
       },
       [](CRoadPlayer& player) {
         g_bViewed = true;
         player.QueueTap([] { return GetUI()->m_UICheckRoleWnd.GetMenuItem("close_bt"); });
       }},
      {"arena again", [] { return g_bViewed && ArenaShows(); },
       [] { return ArenaShownButton(Arena(), "bt_duihuan") != nullptr; },
       [](CRoadPlayer& player) {
         g_bClaimed = true;
         player.QueueTap([] { return Arena().GetMenuItem("bt_duihuan"); });
       }},
      {"prize claimed", [] { return g_bClaimed && road::Shows(Arena()) && Arena().GetPrize() == 0; },
       [] { return ArenaShownButton(Arena(), "bt_jingji") != nullptr; },
       [](CRoadPlayer& player) {
         g_bLeftForBoard = true;
         player.QueueTap([] { return Arena().GetMenuItem("bt_jingji"); });
       }},
      {"ranking board from the arena",
       [] { return g_bLeftForBoard && road::Shows(Board()) && !road::Shows(Arena()) && !road::WaitingShows(); },
       [] { return ArenaShownButton(Board(), "bt_close") != nullptr; },
       [](CRoadPlayer& player) {
         g_bBoardClosed = true;
         player.QueueTap([] { return Board().GetMenuItem("bt_close"); });
       }},
      {"board closed", [] { return g_bBoardClosed && road::MainScreenShows(); },
       [] { return road::TopBarButton("bt_JingJi") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::TopBarButton("bt_JingJi"); }); }},
      {"arena reopened", [] { return g_bBoardClosed && ArenaShows(); },
       [] { return ArenaShownButton(Arena(), "close_bt") != nullptr; },
       [](CRoadPlayer& player) {
         g_bArenaClosed = true;
         player.QueueTap([] { return Arena().GetMenuItem("close_bt"); });
       }},
  };
  for (SRoadStep& step : BackOnTheMainScreenSteps([] { return g_bArenaClosed; })) steps.push_back(std::move(step));
  return steps;
}

// The arena fight on its built map.
CSmMissionScene* PvpFight() {
  CSmMissionScene* scene = GetMissionScene();
  return scene != nullptr && scene->GetMissionID() == sample::kPvpMission && scene->IsPVPMission() &&
                 road::MapShows()
             ? scene
             : nullptr;
}

// The opponent's fighters stand on the field, each on the map's person layer,
// shown and within the screen; the start banner has gone and the countdown
// runs.
bool OpponentsStand() {
  CSmMissionScene* fight = PvpFight();
  if (fight == nullptr || fight->GetPlayerMap().size() != static_cast<size_t>(sample::kArenaLineUp) ||
      fight->GetBattleShowTip()->IsStartBannerPlaying()) {
    return false;
  }
  const gx::GxSize screen = gx::GxDirector::sharedDirector()->getWinSize();
  for (uint32_t id : fight->GetPlayerMap()) {
    gx::GxNode* figure = fight->GetPersonLayer()->getChildByTag(static_cast<int>(id));
    if (figure == nullptr || !road::Shows(*figure)) return false;
    const gx::GxPoint at = figure->convertToWorldSpace(gx::GxPoint(0, 0));
    if (at.x < 0 || at.x > screen.width || at.y < 0 || at.y > screen.height) return false;
  }
  return true;
}

CSmUIMissionFail& Failure() { return GetUI()->m_UIMissionFail; }

bool g_bChallenged = false;
bool g_bAutoFightAfterTheFight = false;
bool g_bLeftForSummoning = false;

gx::GxNode* PvpAutoFightButton() { return GetUI()->m_BattleControlDlg.GetMenuItem("bt_zidongzhandou"); }

std::vector<SRoadStep> PvpSteps() {
  return {
      {"map", [] { return road::OnMap() && !road::Shows(Arena()) && !g_bChallenged; },
       [] { return road::TopBarButton("bt_JingJi") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::TopBarButton("bt_JingJi"); }); }},
      {"arena", [] { return !g_bChallenged && ArenaShows(); }, [] { return ChallengeButton() != nullptr; },
       [](CRoadPlayer& player) {
         g_bChallenged = true;
         player.QueueTap(&ChallengeButton);
       }},
      {"pvp fight", &OpponentsStand, [] { return true; }, [](CRoadPlayer&) {}},
      {"pvp lost",
       [] {
         return PvpFight() != nullptr && road::Shows(Failure()) && !road::WaitingShows() &&
                !g_bAutoFightAfterTheFight;
       },
       [] { return road::AtRest(PvpAutoFightButton()) != nullptr; },
       [](CRoadPlayer& player) {
         g_bAutoFightAfterTheFight = true;
         player.QueueTap(&PvpAutoFightButton);
       }},
      {"auto fight after the fight",
       [] {
         return PvpFight() != nullptr && road::Shows(Failure()) && road::Shows(GetUI()->m_InnerWnd) &&
                !g_bLeftForSummoning;
       },
       [] { return ArenaShownButton(Failure(), "bt_ZhaoHun") != nullptr; },
       [](CRoadPlayer& player) {
         g_bLeftForSummoning = true;
         player.QueueTap([] { return Failure().GetMenuItem("bt_ZhaoHun"); });
       }},
      {"summoning after the fight",
       [] {
         CSmScene* scene = GetScene();
         return g_bLeftForSummoning && scene != nullptr && scene->GetMapID() == sample::kFirstMap &&
                road::MapShows() && road::Shows(GetUI()->m_UIMingGeZhaoHun) && !road::Shows(Failure());
       },
       [] { return true; }, nullptr},
  };
}

bool g_bClosedAfterTheFight = false;

// The pvp stop's way to the failure dialog, whose close leaves the fight
// for the first map.
std::vector<SRoadStep> PvpClosedSteps() {
  std::vector<SRoadStep> steps = PvpSteps();
  steps.pop_back();
  steps.back().m_Ready = [] { return ArenaShownButton(Failure(), "close_bt") != nullptr; };
  steps.back().m_Play = [](CRoadPlayer& player) {
    g_bClosedAfterTheFight = true;
    player.QueueTap([] { return Failure().GetMenuItem("close_bt"); });
  };
  // Back on the first map, the main screen shows: no frame over it.
  for (SRoadStep& step : BackOnTheMainScreenSteps([] {
         CSmScene* scene = GetScene();
         return g_bClosedAfterTheFight && scene != nullptr && scene->GetMapID() == sample::kFirstMap;
       })) {
    steps.push_back(std::move(step));
  }
  return steps;
}

bool BoardShows(uint8_t type) {
  return road::Shows(Board()) && Board().GetCurType() == type && !road::WaitingShows() &&
         !Board().GetCreditBoardRoleInfoList(type).empty();
}

// The ranking board opened without asking shows the arena ranking the
// server sent with the map, and the own power beside the own place.
bool HeldBoardShows() {
  const CSmLabel* power = Board().GetLabel("lab_ZhanLi");
  const SActPlayerInfo* player = GetGame() != nullptr ? GetGame()->GetPlayerInfo() : nullptr;
  return road::Shows(Board()) && Board().GetCurType() == 0 && !Board().GetCreditBoardRoleInfoList(0).empty() &&
         power != nullptr && player != nullptr && player->m_CharInfo.m_CreditBoard.m_Value4 > 0 &&
         power->getString() == std::to_string(player->m_CharInfo.m_CreditBoard.m_Value4);
}

std::vector<SRoadStep> BoardsSteps() {
  return {
      {"map", [] { return road::OnMap() && !road::Shows(Arena()) && !road::Shows(Board()); },
       [] { return road::TopBarButton("bt_buzhen") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::TopBarButton("bt_buzhen"); }); }},
      {"ranking board", HeldBoardShows, [] { return true; },
       [](CRoadPlayer& player) {
         player.TakePicture("ranking_board");
         player.QueueTap([] { return Board().GetMenuItem("bt_DengJi"); });
       }},
      {"level board", [] { return BoardShows(kLevelBoard); }, [] { return true; },
       [](CRoadPlayer& player) { player.TakePicture("level_board"); }},
  };
}

const bool kArena = RegisterRoadStop({"arena",
                                      "opens the arena from the top bar, views the seventh opponent's role page, "
                                      "claims the prize, leaves for the ranking board, reopens and closes the arena",
                                      &ArenaSteps});
const bool kPvp = RegisterRoadStop(
    {"pvp",
     "challenges the arena's first opponent, whose fighters stand on the field; after the lost fight the HUD's "
     "auto fight is switched on, and the failure dialog leaves for the soul summoning, where no banner stands",
     &PvpSteps});
const bool kPvpClosed = RegisterRoadStop(
    {"pvp closed",
     "challenges the arena's first opponent; after the lost fight the failure dialog's close leaves for the first "
     "map, where the main screen shows",
     &PvpClosedSteps});
const bool kBoards = RegisterRoadStop(
    {"boards", "opens the ranking board from the top bar and turns to the level board", &BoardsSteps});

}  // namespace
