#pragma once

#include <vector>

#include "tools/sample/road/RoadStep.h"

// The way into the camp's mission from its gate and on through its two
// stages, the attack held, until the mission is won ("mission won").
std::vector<SRoadStep> MissionWonSteps();
