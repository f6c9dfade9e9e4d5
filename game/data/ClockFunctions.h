#pragma once

#include <cstdint>

// Millisecond counter for intervals: the low 24 bits of the seconds times
// 1000 plus the milliseconds of the engine clock, wrapping in 32 bits. Only
// differences of two readings mean anything; it never steps back with the
// wall clock.
uint32_t GetCurrentMillisecond();

// Day numbers (the dates of mail records): days since 1899-12-30 00:00 at
// UTC+8, the time of day as the fraction; 25569.0 is 1970-01-01 00:00 at UTC+8.
// Unix seconds of a day number, rounded to the nearest second; 0 before 1970
// (UTC), all bits set beyond the 32-bit range.
uint32_t DayNumberToTime(double dayNumber);
// The day number of Unix seconds.
double TimeToDayNumber(uint32_t seconds);
