// Stop "servers": in the character list the player taps 返回, which logs out
// of the kit, and at the login dialog the server button 本地一服: the server
// selection shows the servers last played (最近登录) over the list of
// servers. The player taps the list's first server, which closes the
// selection and names it on the login dialog, and 开始游戏: the kit's login
// shows the remembered password, 登录 signs in again and the player plays on
// to the first map.
#include <string>

#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/SmUILogin_SelServer.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

// How far the player is: 0 still signed in, 1 logged out, 2 the server
// selection to open, 3 a server chosen in it.
int g_nServersStep = 0;

CSmUILogin_SelServer* Selection() { return GetUI() != nullptr ? &GetUI()->m_UILogin_SelServer : nullptr; }

bool LoginShows() { return GetUI() != nullptr && road::Shows(GetUI()->m_UILogin) && !road::Shows(*Selection()); }

// The list's first server, once the list has its rows.
gx::GxNode* FirstServer() {
  return Selection() != nullptr ? road::ListRowButton(Selection()->GetScrollWindow("scroll_list"), 0, "bt_server_11")
                                : nullptr;
}

// The road's step of that name under a name of its own, once the player has
// got that far.
SRoadStep Further(const char* name, const char* renamed, int step) {
  return CRoadPlayer::StepOfTheRoad(name, renamed, [step] { return g_nServersStep >= step; });
}

std::vector<SRoadStep> ThroughTheServerList() {
  g_nServersStep = 0;
  SRoadStep logout = CRoadPlayer::StepOfTheRoad("character list", "servers logout", [] { return g_nServersStep == 0; });
  logout.m_Play = [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIListCharacterDlg.GetMenuItem("bt_anniu"); });
    player.Queue([] { return (g_nServersStep = 1) > 0; });
  };
  SRoadStep login = Further("login dialog", "login dialog again", 1);
  login.m_Shown = [] { return g_nServersStep == 1 && LoginShows(); };
  login.m_Play = [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UILogin.GetWindow("login_frame_0")->GetMenuItem("bt_server_0"); });
    player.Queue([] { return (g_nServersStep = 2) > 0; });
  };
  SRoadStep chosen = Further("login dialog", "login dialog with the server", 3);
  chosen.m_Shown = [] { return g_nServersStep == 3 && LoginShows(); };
  return {logout,
          login,
          {"server selection", [] { return g_nServersStep == 2 && Selection() != nullptr && road::Shows(*Selection()); },
           [] { return FirstServer() != nullptr && road::Shows(*FirstServer()) && !road::WaitingShows(); },
           [](CRoadPlayer& player) {
             player.QueueTap(FirstServer);
             player.Queue([] { return (g_nServersStep = 3) > 0; });
           }},
          chosen,
          {"kit login again",
           [] { return g_nServersStep == 3 && GetUI() != nullptr && road::Shows(GetUI()->m_UIKitLogin); },
           [] {
             CSmUIXMLBase* loading = GetUI()->m_UIKitLogin.GetWindow("kit_loading");
             return loading != nullptr && !loading->isVisible() && !road::WaitingShows();
           },
           [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIKitLogin.GetMenuItem("bt_kit_login"); }); }},
          Further("character list", "character list", 3),
          Further("character creation", "character creation", 3)};
}

// The stop ends on the first map.
std::vector<SRoadStep> ServersNoFurtherSteps() { return {}; }

const bool kServersRegistered = RegisterRoadStop({"servers",
                                                   "logs out from the character list, chooses the server in the "
                                                   "server selection and signs in again",
                                                   &ServersNoFurtherSteps, nullptr, &ThroughTheServerList});

}  // namespace
