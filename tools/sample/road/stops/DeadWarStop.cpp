// Stop "dead war": on the first map the player taps the top bar's dead-war
// button bt_SanJie; the overview opens over the backdrop on the server's
// answer. The player enters; the group selection shows the first gate's
// groups, each picture turned to its gate kind. The player picks the first
// group, watches the scripted battle to its won result and touches the
// result away, which goes on with the run: the bonus offer drops in. The
// player takes the attack bonus, and the next gate's selection drops in; its
// close leaves the run for the map.
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/competition/CSmUIDeadWar_BgDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_ResultDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_SelGroupDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_ViewDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_WinAttrAddDlg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

// The player has closed the next gate's selection, leaving the run.
bool g_bDeadWarClosed = false;

CSmUIDeadWar_ViewDlg& Overview() { return GetUI()->m_UIDeadWar_ViewDlg; }
CSmUIDeadWar_SelGroupDlg& DeadWarSelection() { return GetUI()->m_UIDeadWar_SelGroupDlg; }
CSmUIDeadWar_ResultDlg& Result() { return GetUI()->m_UIDeadWar_ResultDlg; }
CSmUIDeadWar_WinAttrAddDlg& Bonus() { return GetUI()->m_UIDeadWar_WinAttrAddDlg; }

bool DeadWarAtRest(gx::GxNode* node) {
  return node != nullptr && node->isVisible() && node->numberOfRunningActions() == 0;
}

bool OverviewReady() {
  gx::GxMenuItem* enter = Overview().GetMenuItem("bt_JingRu");
  return enter != nullptr && enter->isEnabled() && !road::WaitingShows();
}

// The selection stands still with its three pictures turned over.
bool SelectionAtRest() {
  if (!road::Shows(DeadWarSelection()) || DeadWarSelection().numberOfRunningActions() != 0 || road::WaitingShows())
    return false;
  for (const char* name : {"pic_normal", "pic_mid", "pic_hard"}) {
    if (!DeadWarAtRest(DeadWarSelection().GetImage(name))) return false;
  }
  return true;
}

// The gates passed in the run, as the own figure holds them; -1 without it.
int GatesPassed() {
  CSmScene* scene = GetScene();
  auto* own = scene != nullptr ? dynamic_cast<CSmPlayer*>(scene->GetSelfPlayer()) : nullptr;
  return own != nullptr ? own->GetDeadWarSelGroup().m_GatesPassed : -1;
}

bool BattleShows() { return road::Shows(GetUI()->m_UIBattle) && g_BattlePresentMng.IsPlaying(); }

// The playback has reached the third bout's set-up (its versus intro).
bool ThirdBoutPlays() {
  if (!BattleShows()) return false;
  const std::vector<SBattlePresentEvent>& events = g_BattlePresentMng.GetEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].m_Type != eBattleEvent_ThirdBoutSetUp) continue;
    return static_cast<size_t>(g_BattlePresentMng.GetNextEvent()) > i;
  }
  return false;
}

// The won result after its build-up: its marks and the lit stars stand.
bool ResultAtRest() {
  return road::Shows(Result()) && Result().numberOfRunningActions() == 0 &&
         DeadWarAtRest(Result().GetImage("pic_sheng")) && DeadWarAtRest(Result().GetImage("pic_xiuzhen"));
}

std::vector<SRoadStep> DeadWarSteps() {
  return {
      {"map", [] { return road::OnMap() && !road::Shows(Overview()); },
       [] { return road::TopBarButton("bt_SanJie") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::TopBarButton("bt_SanJie"); }); }},
      {"overview", [] { return road::Shows(Overview()); }, &OverviewReady,
       [](CRoadPlayer& player) {
         player.TakePicture("dead war overview");
         player.QueueTap([] { return Overview().GetMenuItem("bt_JingRu"); });
       }},
      {"groups", [] { return SelectionAtRest() && GatesPassed() == 0; }, [] { return true; },
       [](CRoadPlayer& player) {
         player.TakePicture("dead war groups");
         player.QueueTap([] { return DeadWarSelection().GetMenuItem("bt_GuanKa_0"); });
       }},
      {"battle", &BattleShows, [] { return true; }, nullptr},
      {"third bout", &ThirdBoutPlays, [] { return true; }, nullptr},
      {"won", &ResultAtRest, [] { return true; },
       [](CRoadPlayer& player) {
         player.TakePicture("dead war won");
         player.QueueTap([] { return Result().GetImage("pic_frame"); });
       }},
      {"bonus", [] { return DeadWarAtRest(&Bonus()) && !road::Shows(Result()) && !road::WaitingShows(); },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.TakePicture("dead war bonus");
         player.QueueTap([] { return Bonus().GetMenuItem("bt_pos1_1"); });
       }},
      {"next gate", [] { return SelectionAtRest() && GatesPassed() == 1 && !road::Shows(Bonus()); },
       [] { return true; },
       [](CRoadPlayer& player) {
         g_bDeadWarClosed = true;
         player.QueueTap([] { return DeadWarSelection().GetMenuItem("bt_close"); });
       }},
      // Out of the run: the map as it was, its own figure standing.
      {"map after the dead war",
       [] {
         return g_bDeadWarClosed && road::OnMap() && !road::Shows(DeadWarSelection()) &&
                !road::Shows(GetUI()->m_UIDeadWar_BgDlg);
       },
       [] { return true; }, nullptr},
  };
}

const bool kDeadWarRegistered = RegisterRoadStop(
    {"dead war",
     "opens the dead war from the top bar, enters, wins the first group's gate, takes a bonus and leaves the run",
     &DeadWarSteps});

}  // namespace
