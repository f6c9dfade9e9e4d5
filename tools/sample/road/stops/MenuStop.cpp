// Stop "menu": on the first map the player retracts the top bar's menu with
// its toggle and opens it again; the buttons that the character's level
// opens slide up into the menu.
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/stops/TopBarSteps.h"

namespace {

std::vector<SRoadStep> MenuSteps() { return TopBarMenuSteps([] { return true; }, nullptr); }

const bool kMenuRegistered = RegisterRoadStop({"menu", "opens the top bar's menu with its toggle", &MenuSteps});

}  // namespace
