#pragma once

// The allocations the program made since it started, counted apart:
// operator new in its plain, array and nothrow forms, and the C library's
// allocating calls (malloc, calloc, realloc and the aligned ones) made by
// anything else (the engine's arrays, hash tables, the libraries). The
// aligned forms of operator new are not the program's own: the standard
// library serves them through the C library's aligned allocation, so they
// count as malloc-family calls. A benchmark program that compiles
// bench/AllocationCounter.cpp (its bench.cmake adds it) counts what a frame
// allocates as the difference of two readings.
long AllocationCount();
long MallocCount();

// Both counts at one moment; a difference of two readings is what was
// allocated between them.
struct SAllocationCounts {
  long m_nNew = 0;
  long m_nMalloc = 0;

  static SAllocationCounts Now() { return {AllocationCount(), MallocCount()}; }
  SAllocationCounts operator-(const SAllocationCounts& before) const {
    return {m_nNew - before.m_nNew, m_nMalloc - before.m_nMalloc};
  }
  SAllocationCounts& operator+=(const SAllocationCounts& more) {
    m_nNew += more.m_nNew;
    m_nMalloc += more.m_nMalloc;
    return *this;
  }
  bool Any() const { return m_nNew != 0 || m_nMalloc != 0; }
};
