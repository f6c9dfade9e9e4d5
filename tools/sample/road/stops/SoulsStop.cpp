// Stop "souls": on the first map the player opens the top bar's menu and
// taps bt_HunPo, which opens the summon dialog. A summon at level 1 (31951)
// brings a green soul into the bag (35303) and the result (37044): the soul
// shows with its burst. bt_compose turns to the devour dialog, where the
// player picks the red tiger soul and taps the new green soul, which is
// devoured at once (31953): the server grows the tiger by a level, removes
// the green soul and reports the gain (37045), which floats over the grid.
// bt_zhuangbei then opens the fate dialog.
#include <vector>

#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"
#include "game/state/GameData.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameSouls.h"

namespace {

// The top bar's soul button; the tiger's and the new soul's cells in the
// devour grid (the hero's worn wolf first, then the bag by position).
constexpr int kSoulMenuButton = 4;
constexpr int kTigerCell = 1;
constexpr int kSummonedCell = 4;
// Frames the summoned soul's burst and the floating gain are looked at.
constexpr unsigned kSoulsEffectFrames = 20;

CSmUIMingGeZhaoHun& Summon() { return GetUI()->m_UIMingGeZhaoHun; }
CSmUIMingGeHeCheng& Devour() { return GetUI()->m_UIMingGeHeCheng; }

const SGLItemInfo* BagSoul(unsigned long long id) {
  for (const SGLItemInfo& soul : g_GameData.m_MingGeData.m_SoulBag) {
    if (soul.m_ItemID == id) return &soul;
  }
  return nullptr;
}

bool SoulsArrived() { return BagSoul(sample::kTigerSoulID) != nullptr && g_GameData.m_MingGeData.m_SummonMask != 0; }

std::vector<SRoadStep> SoulsSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&SoulsArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(kSoulMenuButton); });
  });
  const std::vector<SRoadStep> souls = {
      {"souls summon", [] { return road::Shows(Summon()) && BagSoul(sample::kFirstSummonedSoulID) == nullptr; },
       [] { return !road::WaitingShows(); },
       [](CRoadPlayer& player) { player.QueueTap([] { return Summon().GetLevelButton(0); }); }},
      {"souls summoned", [] { return road::Shows(Summon()) && BagSoul(sample::kFirstSummonedSoulID) != nullptr; },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Summon().GetMenuItem("bt_compose"); }); },
       kSoulsEffectFrames},
      {"souls devour", [] { return road::Shows(Devour()) && Devour().GetSelectedID() == CSmUIMingGeHeCheng::kNoSoul; },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return Devour().GetCell(kTigerCell); });
         player.QueueTap([] { return Devour().GetCell(kSummonedCell); });
       }},
      {"souls devoured",
       [] {
         const SGLItemInfo* tiger = BagSoul(sample::kTigerSoulID);
         return road::Shows(Devour()) && BagSoul(sample::kFirstSummonedSoulID) == nullptr && tiger != nullptr &&
                tiger->m_SoulLevel == 4;
       },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Devour().GetMenuItem("bt_zhuangbei"); }); },
       kSoulsEffectFrames},
      {"souls fate", [] { return road::Shows(GetUI()->m_UIMingGeDlg); }, [] { return true; }, nullptr},
  };
  steps.insert(steps.end(), souls.begin(), souls.end());
  return steps;
}

const bool kSoulsRegistered = RegisterRoadStop(
    {"souls",
     "summons a soul from the top bar's soul button, devours it with the tiger soul, then opens the fate dialog",
     &SoulsSteps});

}  // namespace
