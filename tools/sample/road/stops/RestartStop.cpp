// Stop "restart": on the first map the player opens the chat window, asks
// for GM rights and sends "..gm restart": the sample world's login and game
// servers stop, as when the client that started them quits. The game
// connection is cut and the client cannot log in again: it returns to the
// login dialog, the box "服务器人数已经达到最大上线！错误码(7000)" floating up
// over it. The player waits until the servers run again (a few seconds on)
// and taps 开始游戏: the kit signs in, the character list enters the first
// character and the player stands on the first map again.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"

namespace {

// How far the player is: 0 on the map, 1 the restart sent, 2 the box seen
// over the login dialog, 3 signing in again.
int g_nRestartPhase = 0;
// The game connection's connects when the restart was sent: the map the
// player enters again comes over a later one (the lost one stays built).
uint32_t g_uConnectsBefore = 0;

bool RestartLoginShows() {
  return GetUI() != nullptr && road::Shows(GetUI()->m_UILogin) && !road::Shows(GetUI()->m_UILoading);
}

// Also once seen, while it floats.
bool StoppedBoxShows() {
  return (g_nRestartPhase == 1 || g_nRestartPhase == 2) && RestartLoginShows() &&
         road::MessageBoxSays("服务器人数已经达到最大上线！错误码(7000)");
}

// The login server of the chosen world takes connections again, as the
// player learns by trying the world's address.
bool LoginServerRuns() {
  CSmUILogin& login = GetUI()->m_UILogin;
  std::string address;
  uint16_t port = 0;
  if (!login.GetServerAddress(login.GetServerID(), address, port)) return false;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  const bool runs = ::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) == 1 &&
                    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return runs;
}

// The road's step of that name under a name of its own, once the player
// signs in again.
SRoadStep Again(const char* name, const char* renamed) {
  return CRoadPlayer::StepOfTheRoad(name, renamed, [] { return g_nRestartPhase == 3; });
}

bool EnteredAgain() {
  return g_nRestartPhase == 3 && GetGame()->GetNet().GetConnectCount() > g_uConnectsBefore &&
         !road::Shows(GetUI()->m_UIListCharacterDlg);
}

std::vector<SRoadStep> RestartSteps() {
  g_nRestartPhase = 0;
  std::vector<SRoadStep> steps =
      GmCommandSteps("restart chat button", "restart from the chat", "..gm restart",
                     [] { return g_nRestartPhase == 0; }, false);
  steps.back().m_Play = [play = steps.back().m_Play](CRoadPlayer& player) {
    g_uConnectsBefore = GetGame()->GetNet().GetConnectCount();
    play(player);
    player.Queue([] { return (g_nRestartPhase = 1) > 0; });
  };
  // The box floats up over the login dialog and goes by itself.
  SRoadStep stopped{"servers stopped", &StoppedBoxShows, [] { return true; },
                    [](CRoadPlayer& player) { player.Queue([] { return (g_nRestartPhase = 2) > 0; }); }, 0, true};
  SRoadStep login = CRoadPlayer::StepOfTheRoad("login dialog", "login dialog after the stop", [] {
    return g_nRestartPhase == 2 && RestartLoginShows() && !road::Shows(GetUI()->m_UIMessageBox);
  });
  login.m_Ready = [ready = login.m_Ready] { return ready() && LoginServerRuns(); };
  login.m_Play = [play = login.m_Play](CRoadPlayer& player) {
    player.Queue([] { return (g_nRestartPhase = 3) > 0; });
    play(player);
  };
  SRoadStep map = Again("first map", "first map again");
  map.m_Shown = [shown = map.m_Shown] { return EnteredAgain() && shown(); };
  steps.insert(steps.end(), {stopped, login, Again("kit login", "kit login again"),
                             Again("character list", "character list again"), map});
  return steps;
}

const bool kRestartRegistered = RegisterRoadStop(
    {"restart", "has the servers stop, goes back to the login dialog and signs in once they run again",
     &RestartSteps});

}  // namespace
