/*
 * Defines the one-to-one screen flag, false until it is set.
 */
#include "game/ui/ScreenOneToOne.h"

bool g_bScreenOneToOne = false;
