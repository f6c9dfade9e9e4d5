// Stop "notices": on the first map the player opens the chat window, asks
// for GM rights and has the server send its notices ("..gm notices"): a
// system announcement, a timed bulletin and a world line with an emoticon.
// With the chat window closed the centre bar runs the announcement and the
// bulletin over the map and the main screen shows the newest chat rows.
// Then the player has the hero rise a level ("..gm levelup"): the level-up
// dialog shows over the chat window and a tap closes it.
#include <string>

#include "game/dialogs/main/CSmUICenterMessageTop.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"

namespace {

constexpr char kEmoticonLine[] = "祝大家玩得开心";

// Both notices have entered the centre bar.
bool CentreBarRuns() {
  const CSmUICenterMessageTop& bar = GetUI()->m_UICenterMessageTop;
  return road::Shows(bar) && bar.GetMessages().size() >= 2 && bar.GetRow(0) != nullptr && bar.GetRow(0)->isVisible();
}

// The first notice has run half-way into the bar.
bool CentreBarHalfWay() {
  const CSmUICenterMessageTop& bar = GetUI()->m_UICenterMessageTop;
  return CentreBarRuns() && bar.GetRow(0)->getPositionX() < bar.GetStartX() / 2;
}

// The main screen's strip shows the GM's emoticon line as its newest row.
bool StripShowsTheEmoticonLine() {
  SListChat row;
  return road::Shows(GetUI()->m_UIMain) && GetClientChatSystem()->GetChatByIndex(CClientChat::kWorld, 0, row) &&
         row.m_strText.find(kEmoticonLine) != std::string::npos && GetUI()->m_UIMain.GetChatControls().size() >= 2;
}

gx::GxNode* ChatButton() { return GetUI()->m_UIMain.Find("bt_chat"); }

bool g_bBarSeen = false;
bool g_bLevelUpClosed = false;

std::vector<SRoadStep> NoticesSteps() {
  g_bBarSeen = false;
  g_bLevelUpClosed = false;
  return {
      {"notices chat button", [] { return road::MapShows() && !road::NoticeShows(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap(&ChatButton); }},
      {"notices gm", [] { return !g_bBarSeen && road::Shows(GetUI()->m_ChatTotalDlg); }, [] { return true; },
       [](CRoadPlayer& player) {
         SendGmCommand(player, "..gm rights orlyx");
         player.Queue([] { return GetClientChatSystem()->GetGMLevel() > 0; });
         SendGmCommand(player, "..gm notices");
         player.Queue([] { return CentreBarRuns(); });
         player.QueueTap([] { return GetUI()->m_ChatTotalDlg.GetMenuItem("bt_close"); });
       }},
      {"centre bar", [] { return !g_bBarSeen && !road::Shows(GetUI()->m_ChatTotalDlg) && CentreBarRuns(); },
       [] { return StripShowsTheEmoticonLine() && CentreBarHalfWay(); },
       [](CRoadPlayer& player) {
         player.Queue([] { return g_bBarSeen = true; });
         player.QueueTap(&ChatButton);
       }},
      {"level up gm", [] { return g_bBarSeen && road::Shows(GetUI()->m_ChatTotalDlg); }, [] { return true; },
       [](CRoadPlayer& player) { SendGmCommand(player, "..gm levelup"); }},
      {"level up", [] { return road::Shows(GetUI()->m_UILevelUp); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return GetUI()->m_UILevelUp.GetRootWnd(); });
         player.Queue([] { return g_bLevelUpClosed = true; });
       }},
      {"level up closed", [] { return g_bLevelUpClosed && !road::Shows(GetUI()->m_UILevelUp); }, [] { return true; },
       nullptr},
  };
}

const bool kNoticesRegistered = RegisterRoadStop(
    {"notices", "has the server send its notices and a level-up: the centre bar, the chat rows, the level-up dialog",
     &NoticesSteps});

}  // namespace
