// Stop "battle": on the first map the player taps the ring; its talk makes
// the server send the scripted battle, which the battle screen plays: the
// fighters line up, the own first fighter's charging strike flashes, the
// big skill slides its hero's head and caption in before its blast, the
// third bout opens with the versus intro (the glows behind both sides'
// heads, then the ball of light between them), the playback runs to its end
// and the result takes the player back to the map.
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

gx::GxNode* Ring() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kRing) : nullptr;
}

bool ScreenShows() { return GetUI() != nullptr && road::Shows(GetUI()->m_UIBattle); }

// Seconds since the first event of the type was played; negative before.
float SincePlayed(uint8_t type) {
  const std::vector<SBattlePresentEvent>& events = g_BattlePresentMng.GetEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].m_Type != type) continue;
    if (static_cast<size_t>(g_BattlePresentMng.GetNextEvent()) <= i) return -1;
    return g_BattlePresentMng.GetClock() - events[i].m_fTime;
  }
  return -1;
}

// The first event of the type has been played less than `seconds` ago.
bool JustPlayed(uint8_t type, float seconds) {
  const float since = SincePlayed(type);
  return since >= 0 && since < seconds;
}

// The versus intro has run between `from` and `to` seconds.
bool IntroBetween(float from, float to) {
  const float since = SincePlayed(eBattleEvent_ThirdBoutSetUp);
  return ScreenShows() && since >= from && since < to;
}

// Both rows stand with their first fighters.
bool LinedUp() {
  if (!ScreenShows() || !g_BattlePresentMng.IsPlaying()) return false;
  const CSmUIBattle& screen = GetUI()->m_UIBattle;
  return screen.GetFighterSlot(0, 0)->isVisible() && screen.GetFighterSlot(1, 0)->isVisible();
}

// The playback ran to its end, the result finished the battle and its view
// left: the map again.
bool BattleBackOnTheMap() {
  return !ScreenShows() && road::MapShows() && !g_BattlePresentMng.IsPlaying() &&
         !g_BattlePresentMng.GetEvents().empty() &&
         static_cast<size_t>(g_BattlePresentMng.GetNextEvent()) == g_BattlePresentMng.GetEvents().size();
}

void Look(CRoadPlayer&) {}

std::vector<SRoadStep> BattleSteps() {
  return {
      {"ring", [] { return road::MapShows() && !road::NoticeShows() && Ring() != nullptr; }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap(Ring); }},
      {"battle", LinedUp, [] { return true; }, nullptr},
      // Looked at while the flash and the skill show play.
      {"strike", [] { return ScreenShows() && JustPlayed(eBattleEvent_ChargeStrike, 0.25f); }, [] { return true; },
       &Look},
      {"big skill", [] { return ScreenShows() && JustPlayed(eBattleEvent_BigSkillShow, 1.0f); }, [] { return true; },
       &Look},
      // The glows shine behind the heads from 3.3 s into the intro; at 5.5 s
      // the ball swings between the sides.
      {"versus glow", [] { return IntroBetween(3.9f, 4.3f); }, [] { return true; }, &Look},
      {"versus intro", [] { return IntroBetween(5.4f, 5.9f); }, [] { return true; }, &Look},
      {"back on the map", BattleBackOnTheMap, [] { return true; }, nullptr},
  };
}

const bool kBattleRegistered = RegisterRoadStop(
    {"battle", "taps the ring; the server's scripted battle plays on the battle screen", &BattleSteps});

}  // namespace
