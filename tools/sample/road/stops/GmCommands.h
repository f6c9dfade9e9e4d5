#pragma once

#include <functional>
#include <vector>

#include "tools/sample/road/RoadStep.h"

class CRoadPlayer;

// Types a GM command into the open chat window and sends it.
void SendGmCommand(CRoadPlayer& player, const char* command);
// The two steps named: the player taps the main screen's chat button, then in
// the chat window asks for GM rights and sends the command, and closes the
// window when `closeChat` says so. Both hold only while `before` does (the
// command's own screen not yet up).
std::vector<SRoadStep> GmCommandSteps(const char* chatStep, const char* gmStep, const char* command,
                                      std::function<bool()> before, bool closeChat);
