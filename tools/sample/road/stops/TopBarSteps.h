#pragma once

#include <functional>
#include <vector>

#include "tools/sample/road/RoadStep.h"

class CRoadPlayer;

// The player opens the top bar's menu with its toggle, bt_main_menu, on the
// first map: the menu-open levels have arranged the menu and opened it, so
// a first tap retracts it ("main menu") and a second opens it again
// ("menu retracted"), its shown buttons sliding up. On the open menu at rest
// ("menu"), once ready says so, play acts (null: the stop ends there).
std::vector<SRoadStep> TopBarMenuSteps(std::function<bool()> ready, std::function<void(CRoadPlayer&)> play);
