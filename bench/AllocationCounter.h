#pragma once

// The allocations (operator new in every form) the program made since it
// started. A benchmark program that compiles bench/AllocationCounter.cpp
// (its bench.cmake adds it) counts what a frame allocates as the difference
// of two readings.
long AllocationCount();
