#pragma once

#include <vector>

#include "tools/sample/road/RoadStep.h"

// The way into the camp's mission from its gate and on through its two
// stages, the attack held, until the mission is won ("mission won").
std::vector<SRoadStep> MissionWonSteps();

// Into the camp's mission from its gate; the player stands still among the
// bandits until its figure falls, refuses the revive the question offers and
// is back on the first map's main screen.
std::vector<SRoadStep> FallAndRefuseSteps();
