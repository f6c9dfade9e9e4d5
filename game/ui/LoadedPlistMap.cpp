/*
 * Defines the one shared map of loaded sheet paths; it starts empty.
 */
#include "game/ui/LoadedPlistMap.h"

std::map<std::string, unsigned char> g_LoadedPlistMap;
