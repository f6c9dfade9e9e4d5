#pragma once

// A random int in [low, high] (bounds swapped when reversed), from one draw of
// the C library's rand: low + trunc((high - low + 1) * r / 2^31), low when that
// exceeds high.
int RandInt(int low, int high);
