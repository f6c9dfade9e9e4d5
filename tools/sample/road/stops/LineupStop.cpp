// Stop "lineup": a new character plays its story and the guide's first step
// as stop "tutorial" does; the server then sends the line-up's tutorial,
// whose guide opens the line-up dialog with a drag hint from the bench's
// first head to the open empty place. The player drags that companion there:
// the change is sent (30210) and the server answers with the line-up
// (35210). The guide's next step opens the foster dialog on the hero and
// marks its foster button; the player taps it: one foster is sent (31882),
// the server answers with the hero's raised foster values (35202) and the
// ZhanHun left (35153), which the dialog shows, and the guide's type ends.
#include <string>

#include "game/dialogs/heroes/CSmUIFosterDlg.h"
#include "game/dialogs/heroes/CSmUILineup.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TutorialSteps.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/tree/SampleHeroDialogs.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// The open empty place the guide points at.
constexpr int kOpenPlace = 3;

CSmUILineup& Lineup() { return GetUI()->m_UILineup; }

CSmUIFosterDlg& Foster() { return GetUI()->m_UIFosterDlg; }

// The hero's first foster value as the own companion manager holds it.
int HeroFoster() {
  CSmBuddyMng* own = GetMyBuddyMng();
  const SActBuddyInfo* hero = own != nullptr ? own->GetBuddyInfoByPos(0) : nullptr;
  return hero != nullptr ? hero->m_Foster.m_First[0] : -1;
}

// The hero's first value and the ZhanHun as the foster dialog shows them,
// as they stand when the guide opens it and after the foster.
std::string FosterShown() {
  const gx::GxLabelBMFont* value = Foster().GetHaveLabel(0);
  const gx::GxLabelBMFont* zhanHun = Foster().GetLabelBMFont("label_PlayerZhanHun");
  return value != nullptr && zhanHun != nullptr ? std::string(value->getString()) + " " + zhanHun->getString() : "";
}
std::string FosterOpened() {
  return std::to_string(sample::kHeroFoster[0]) + "/" + std::to_string(sample::kHeroFosterMax[0]) + " " +
         std::to_string(sample::kSampleZhanHun);
}
std::string FosterAnswered() {
  return std::to_string(sample::kHeroFoster[0] + sample::kFosterGain[0]) + "/" +
         std::to_string(sample::kHeroFosterMax[0]) + " " +
         std::to_string(sample::kSampleZhanHun - sample::kFosterParams[2]);
}

uint8_t LineupGuideType() { return GetUI()->m_UINewHand.GetCurNewHandType(); }

uint32_t PlacedAt(int place) {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetLineupInfo().m_IDs[place] : CSmUILineup::kNoID;
}

std::vector<SRoadStep> LineupSteps() {
  std::vector<SRoadStep> steps = NewCharacterTutorialSteps();
  steps.push_back(
      {"line-up guide",
       [] {
         return road::Shows(Lineup()) && LineupGuideType() == sample::kSampleLineupTutorialType &&
                Lineup().GetBenchID(0) == sample::kSampleCompanionIDs[2] && PlacedAt(kOpenPlace) == CSmUILineup::kNoID;
       },
       [] { return !road::WaitingShows(); },
       [](CRoadPlayer& player) {
         player.Queue([] {
           road::TouchDown(Lineup().GetBenchHead(0));
           return true;
         });
         player.Queue([] {
           road::TouchUp(Lineup().GetPlace(kOpenPlace));
           return true;
         });
       }});
  steps.push_back({"foster guide",
                   [] {
                     return road::Shows(Lineup()) && PlacedAt(kOpenPlace) == sample::kSampleCompanionIDs[2] &&
                            road::Shows(Foster()) && LineupGuideType() == sample::kSampleLineupTutorialType &&
                            HeroFoster() == sample::kHeroFoster[0] && FosterShown() == FosterOpened();
                   },
                   [] { return !road::WaitingShows(); },
                   [](CRoadPlayer& player) {
                     player.QueueTap([]() -> gx::GxNode* { return Foster().GetMenuItem(sample::kFosterGuideTarget); });
                   }});
  steps.push_back({"fostered",
                   [] {
                     return road::Shows(Foster()) && HeroFoster() == sample::kHeroFoster[0] + sample::kFosterGain[0] &&
                            LineupGuideType() == CSmUINewHand::kNoType && FosterShown() == FosterAnswered();
                   },
                   [] { return true; }, nullptr});
  return steps;
}

const bool kLineupRegistered =
    RegisterRoadStop({"lineup",
                      "a new character's guide drags a bench companion into the open line-up place and fosters the "
                      "hero once",
                      &LineupSteps, nullptr, &NewCharacterCreation});

}  // namespace
