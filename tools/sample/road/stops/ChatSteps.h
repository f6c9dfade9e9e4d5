#pragma once

#include <vector>

#include "tools/sample/road/RoadStep.h"

// The chat stop's steps from the first map on: once the second character
// has spoken, the chat button, a GM command sent without GM rights and a
// greeting typed, a face picked after it and sent in the chat window,
// its echo, and a tap on the item link of the second character's line.
std::vector<SRoadStep> ChatSteps();
