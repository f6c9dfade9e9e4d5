#pragma once

#include <cstdint>

// Millisecond counter for intervals: the low 24 bits of the seconds times
// 1000 plus the milliseconds, wrapping in 32 bits. Only differences of two
// readings mean anything; it never steps back with the wall clock.
uint32_t GetCurrentMillisecond();
