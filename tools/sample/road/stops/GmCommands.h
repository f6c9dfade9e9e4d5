#pragma once

class CRoadPlayer;

// Types a GM command into the open chat window and sends it.
void SendGmCommand(CRoadPlayer& player, const char* command);
