// Stop "expedition": on the first map the player opens the helper guide
// (bt_zhushou), selects its third category ("组队") and goes to its entry,
// the team expedition: the selection opens on the expedition chapter's three
// dungeons with the first one's recruiting teams. The player selects the
// second dungeon, whose two recruiting teams arrive, selects the first team
// and joins it (加入): the team room opens with its three members and the
// dungeon the server names. There the player types "你好" into the room's
// chat and sends it; the server relays it on the team channel and the line
// shows in the room's chat list.
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/activities/CSmUI360Helper.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameExpedition.h"

namespace {

using road::AtRest;

constexpr unsigned kExpeditionCategoryRow = 2;
constexpr int kExpeditionHelperID = 3;
constexpr int kChosenDungeon = 1;
constexpr uint32_t kChosenDungeonID = sample::kFirstExpeditionDungeon + kChosenDungeon;
constexpr char kExpeditionGreeting[] = "你好";

CSmUI360Helper& ExpeditionGuide() { return GetUI()->m_UI360Helper; }
CSmUITeamEyptSel& ExpeditionSelection() { return GetUI()->m_UITeamEyptSel; }
CSmUITeamEyptSub& Dungeons() { return *ExpeditionSelection().GetEypteWnd(); }
CSmUIEyptCreate& Room() { return GetUI()->m_UIEyptCreate; }

bool ExpeditionGuideShows() { return GetUI() != nullptr && road::Shows(ExpeditionGuide()); }

gx::GxNode* ExpeditionCategory() {
  return AtRest(road::ListRowWindow(ExpeditionGuide().GetCategoryList(), kExpeditionCategoryRow));
}

gx::GxNode* ExpeditionEntry() {
  return AtRest(road::ListRowButton(ExpeditionGuide().GetSubHelper().GetList(), 0, "bt_qianwang1"));
}

gx::GxNode* DungeonRow() {
  return AtRest(road::ListRowWindow(Dungeons().GetScrollWindow("ScrollItems"), kChosenDungeon));
}

gx::GxNode* FirstTeamRow() {
  return AtRest(road::ListRowWindow(ExpeditionSelection().GetScrollWindow("ScrollItems"), 0));
}

// The newest team line holds the greeting.
bool NewestTeamLineGreets() {
  SListChat line;
  return GetClientChatSystem()->GetChatByIndex(CClientChat::kTeam, 0, line) &&
         line.m_strText.find(kExpeditionGreeting) != std::string::npos;
}

// The selection shows with the recruiting teams of the dungeon.
bool SelectionShowsTeamsOf(uint32_t dungeon) {
  const STeamTerrace_ZhaoRen* first = ExpeditionSelection().GetTerraceInfo(0);
  return road::Shows(ExpeditionSelection()) && !road::WaitingShows() && Dungeons().GetMissionInfo(2) != nullptr &&
         first != nullptr && first->m_ID == sample::RecruiterOf(dungeon, 1);
}

std::vector<SRoadStep> ExpeditionSteps() {
  // The first team row was tapped: the join button comes next.
  auto teamTapped = std::make_shared<bool>(false);
  return {
      {"expedition guide button", [] { return road::MapShows() && !road::NoticeShows() && !ExpeditionGuideShows(); },
       [] { return road::MainButtonAtRest("bt_zhushou") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_zhushou"); }); }},
      {"expedition guide", [] { return ExpeditionGuideShows() && ExpeditionGuide().GetSubHelper().GetHelperID() == 1; },
       [] { return ExpeditionCategory() != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap(&ExpeditionCategory); }},
      {"guide expedition",
       [] { return ExpeditionGuideShows() && ExpeditionGuide().GetSubHelper().GetHelperID() == kExpeditionHelperID; },
       [] { return ExpeditionEntry() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&ExpeditionEntry); }},
      {"expedition selection",
       [] { return SelectionShowsTeamsOf(sample::kFirstExpeditionDungeon) && Dungeons().GetSelIndex() == 0; },
       [] { return DungeonRow() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&DungeonRow); }},
      {"expedition dungeon",
       [teamTapped] {
         return !*teamTapped && SelectionShowsTeamsOf(kChosenDungeonID) && Dungeons().GetSelIndex() == kChosenDungeon;
       },
       [] { return FirstTeamRow() != nullptr; },
       [teamTapped](CRoadPlayer& player) {
         *teamTapped = true;
         player.QueueTap(&FirstTeamRow);
       }},
      {"expedition team", [teamTapped] { return *teamTapped && SelectionShowsTeamsOf(kChosenDungeonID); },
       [] { return AtRest(ExpeditionSelection().GetMenuItem("bt_anniu1")) != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return AtRest(ExpeditionSelection().GetMenuItem("bt_anniu1")); });
       }},
      {"team room",
       [] {
         return road::Shows(Room()) && !road::Shows(ExpeditionSelection()) &&
                GetTeamClientSystem()->GetTeamMemberNum() == 3 &&
                Room().GetMissionInfo().m_MissionID == kChosenDungeonID && Room().GetSlotMember(2) != nullptr;
       },
       [] { return AtRest(Room().GetMenuItem("bt_send")) != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTyping([]() -> gx::GxNode* { return Room().GetChat().GetInput(); }, kExpeditionGreeting);
         player.QueueTap([] { return AtRest(Room().GetMenuItem("bt_send")); });
       }},
      {"team room chat", [] { return road::Shows(Room()) && NewestTeamLineGreets(); }, [] { return true; }, nullptr},
  };
}

const bool kExpeditionRegistered = RegisterRoadStop(
    {"expedition", "opens the team expedition from the guide, chooses a dungeon and joins a recruiting team",
     &ExpeditionSteps});

}  // namespace
