/*
 * Builds steps a stop can append to its own: one waits for the main screen and taps a button
 * there, the other waits for the settings.
 */
#include "tools/sample/road/stops/MainScreenSteps.h"

#include <utility>

#include "game/dialogs/root/CSmUIBase.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadView.h"

SRoadStep MainScreenStep(const char* name, std::function<bool()> after, const std::string& button) {
  // The lambdas own after and button, since they run once this call has returned; after is asked
  // first and short-circuits the screen check.
  return {name, [after = std::move(after)] { return after() && road::MainScreenShows(); },
          [button] { return road::MainButtonAtRest(button) != nullptr; },
          [button](CRoadPlayer& player) { player.QueueTap([button] { return GetUI()->m_UIMain.Find(button); }); }};
}

std::vector<SRoadStep> BackOnTheMainScreenSteps(std::function<bool()> after) {
  return {MainScreenStep("main screen", std::move(after), "bt_System"),
          {"settings from the main screen", [] { return road::Shows(GetUI()->m_UISettings); }, [] { return true; },
           nullptr}};
}
