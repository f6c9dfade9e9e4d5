/*
 * Defines g_GameData, the one SGameData object that other code shares.
 */
#include "game/data/GameData.h"

SGameData g_GameData;
