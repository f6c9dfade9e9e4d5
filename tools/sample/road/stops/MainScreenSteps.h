#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sample/road/RoadStep.h"

// Once after says so (the player has closed the stop's dialog), the main
// screen back: its buttons, chat strip and task tracker, the top bar, no
// dialog over it; the player taps its button of that name.
SRoadStep MainScreenStep(const char* name, std::function<bool()> after, const std::string& button);
// The main screen back once after says so, and its system button answered
// by the settings.
std::vector<SRoadStep> BackOnTheMainScreenSteps(std::function<bool()> after);
