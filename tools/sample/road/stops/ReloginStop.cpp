// Stop "relogin": on the first map the client's game starts again in the
// running process, as a new launch of it would: the main game layer, and the
// UI root with every dialog, destroyed, then a new one made, while the
// chat, mail and team systems and the loaded data live on. The player takes
// the road from the logo to the map again (the saved account signs in at
// the start button) and then plays the chat stop: the new chat window sends
// a greeting, shows its echo and its item link asks for the item.
#include <vector>

#include "app/client/AppDelegate.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/scene/GxScene.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/ChatSteps.h"

namespace {

bool g_bGameStartedAgain = false;

// The game layer leaves the scene, destroyed with its UI root, and a new
// one takes its place.
bool StartTheGameAgain() {
  CSmGameLayer* game = GetGame();
  auto* scene = dynamic_cast<gx::GxScene*>(game->getParent());
  if (scene == nullptr) return false;
  game->removeFromParentAndCleanup(true);
  AppDelegate::StartGame(scene);
  g_bGameStartedAgain = true;
  return true;
}

std::vector<SRoadStep> ReloginSteps() {
  g_bGameStartedAgain = false;
  std::vector<SRoadStep> steps = {
      {"leaving the map", [] { return !g_bGameStartedAgain && road::OnMap(); }, [] { return true; },
       [](CRoadPlayer& player) { player.Queue(&StartTheGameAgain); }},
  };
  // The road's screens again, then the chat's, each only once the game
  // started again (the first map shows them before).
  std::vector<SRoadStep> again = CRoadPlayer::StepsToTheFirstMap();
  const std::vector<SRoadStep> chat = ChatSteps();
  again.insert(again.end(), chat.begin(), chat.end());
  for (SRoadStep& step : again) {
    step.m_Shown = [shown = step.m_Shown] { return g_bGameStartedAgain && shown(); };
    steps.push_back(std::move(step));
  }
  return steps;
}

const bool kReloginRegistered = RegisterRoadStop(
    {"relogin", "starts the game again from the map, logs in again and chats in the new chat window", &ReloginSteps});

}  // namespace
