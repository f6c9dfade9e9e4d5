#pragma once

#include <map>
#include <string>

// The sprite-sheet (.plist) paths already added to the sprite-frame cache by
// the effect layers, so each sheet is read once. Main thread only.
extern std::map<std::string, unsigned char> g_LoadedPlistMap;
