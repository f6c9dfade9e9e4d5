#pragma once

#include <vector>

#include "tools/sample/road/RoadStep.h"

// The new character's road: in the character list the player picks the
// empty third place, creates a character there with a random name and
// enters with it; on the first map it taps through the story's two lines
// and then the guide's marked system button, after which the guide is done.
std::vector<SRoadStep> NewCharacterCreation();
// The character list's step: the player picks a place ("bt_ren1" to
// "bt_ren3") and taps an action's button ("bt_anniu1" enters, "bt_anniu3"
// creates).
SRoadStep CharacterListPick(const char* place, const char* action);
std::vector<SRoadStep> NewCharacterTutorialSteps();
