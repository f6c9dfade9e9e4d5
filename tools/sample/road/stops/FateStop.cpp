// Stop "fate": on the first map the player opens the chat window, asks for GM
// rights and for the fate tutorial ("..gm fate") and closes the chat window.
// The top bar's soul button drops in, then the guide opens the fate dialog with a drag hint from the
// soul bag's second cell to the hero's open empty soul slot. The player drags
// that soul there: the move is sent (30304), the server answers it (35303)
// and the guide's type ends.
#include <vector>

#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// The hero's place, and its soul slot the guide points at.
constexpr int kHeroPlace = 0;
constexpr uint16_t kOpenSlot = 1;

CSmUIMingGeDlg& Fate() { return GetUI()->m_UIMingGeDlg; }

uint8_t FateGuideType() { return GetUI()->m_UINewHand.GetCurNewHandType(); }

bool InSoulBag(unsigned long long id) {
  for (const SGLItemInfo& soul : g_GameData.m_MingGeData.m_SoulBag) {
    if (soul.m_ItemID == id) return true;
  }
  return false;
}

bool HeroWears(unsigned long long id, uint16_t slot) {
  for (const SGLItemInfo& soul : GetItemCenter()->GetItemList(kItemPanel_MingGeWorn, kHeroPlace)) {
    if (soul.m_ItemID == id && soul.m_Pos == slot) return true;
  }
  return false;
}

std::vector<SRoadStep> FateSteps() {
  // The tutorial waits until no dialog covers the map: the chat window closes.
  std::vector<SRoadStep> steps =
      GmCommandSteps("fate chat button", "fate gm", "..gm fate", [] { return !road::Shows(Fate()); }, true);
  steps.insert(steps.end(), {
      {"fate guide",
       [] {
         return road::Shows(Fate()) && FateGuideType() == sample::kSampleFateTutorialType &&
                InSoulBag(sample::kTortoiseSoulID) && !HeroWears(sample::kTortoiseSoulID, kOpenSlot);
       },
       [] { return !road::WaitingShows() && !GetUI()->m_UIMainUp.IsInsertMenuGif(); },
       [](CRoadPlayer& player) {
         player.Queue([] {
           road::TouchDown(Fate().FindWnd(sample::kFateGuideSource));
           return true;
         });
         player.Queue([] {
           road::TouchUp(Fate().FindWnd(sample::kFateGuideTarget));
           return true;
         });
       }},
      {"fate soul worn",
       [] {
         return road::Shows(Fate()) && HeroWears(sample::kTortoiseSoulID, kOpenSlot) &&
                !InSoulBag(sample::kTortoiseSoulID) && FateGuideType() == CSmUINewHand::kNoType;
       },
       [] { return true; }, nullptr},
  });
  return steps;
}

const bool kFateRegistered = RegisterRoadStop(
    {"fate", "has the server start the fate tutorial: drags a bag soul into the hero's open soul slot", &FateSteps});

}  // namespace
