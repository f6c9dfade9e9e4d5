#pragma once

#include <vector>

#include "tools/sample/road/RoadStep.h"

// The new character's road: in the character list the player picks the
// empty third place, creates a character there with a random name and
// enters with it; on the first map it taps through the story's two lines
// and then the guide's marked system button, after which the guide is done.
std::vector<SRoadStep> NewCharacterCreation();
std::vector<SRoadStep> NewCharacterTutorialSteps();
