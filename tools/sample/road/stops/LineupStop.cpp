// Stop "lineup": a new character plays its story and the guide's first step
// as stop "tutorial" does; the server then sends the line-up's tutorial,
// whose guide opens the line-up dialog with a drag hint from the bench's
// first head to the open empty place. The player drags that companion there:
// the change is sent (30210), the server answers with the line-up (35210)
// and the guide's type ends.
#include "game/dialogs/heroes/CSmUILineup.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/root/CSmUIBase.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TutorialSteps.h"
#include "tools/sample/tree/SampleHeroDialogs.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// The open empty place the guide points at.
constexpr int kOpenPlace = 3;

CSmUILineup& Lineup() { return GetUI()->m_UILineup; }

uint8_t GuideType() { return GetUI()->m_UINewHand.GetCurNewHandType(); }

uint32_t PlacedAt(int place) {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetLineupInfo().m_IDs[place] : CSmUILineup::kNoID;
}

std::vector<SRoadStep> LineupSteps() {
  std::vector<SRoadStep> steps = NewCharacterTutorialSteps();
  steps.push_back(
      {"line-up guide",
       [] {
         return road::Shows(Lineup()) && GuideType() == sample::kSampleLineupTutorialType &&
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
  steps.push_back({"line-up changed",
                   [] {
                     return road::Shows(Lineup()) && PlacedAt(kOpenPlace) == sample::kSampleCompanionIDs[2] &&
                            GuideType() == CSmUINewHand::kNoType;
                   },
                   [] { return true; }, nullptr});
  return steps;
}

const bool kRegistered =
    RegisterRoadStop({"lineup", "a new character's guide drags a bench companion into the open line-up place",
                      &LineupSteps, "", nullptr, &NewCharacterCreation});

}  // namespace
