#pragma once

#include <functional>

// Every random draw of the game logic comes from one source: by default the C
// library's rand (0 to 2147483647), or the source a test installs so that it
// can script the draws.
using RandSource = std::function<int()>;

// Installs the source of every later draw; an empty one goes back to rand.
void SetRandSource(RandSource source);
// One draw from 0 to 2147483647.
int RandDraw();

// A random int in [low, high] (bounds swapped when reversed), from one draw r:
// low + trunc((high - low + 1) * r / 2^31) in double precision, low when that
// exceeds high.
int RandInt(int low, int high);
// A random float from min(a, b) towards max(a, b), from one draw r:
// lo + (hi - lo) * r / 2^31 in single precision.
float RandFloat(float a, float b);
