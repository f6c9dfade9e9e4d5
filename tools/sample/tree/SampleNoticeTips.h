#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The notices' pictures (a gain of coins, red diamonds, experience and
// cultivation; a rise and a fall of combat power) and the fall's digit font.
void WriteSampleNoticeTips(CSampleWriter& out);
