#pragma once

#include "game/data/Random.h"

#include <cstddef>
#include <vector>

// Scripts the draws of the random source while it lives: the listed values in
// turn, the last one repeated once they are used up.
class CScriptedRandom {
 public:
  explicit CScriptedRandom(std::vector<int> draws) : m_Draws(std::move(draws)) {
    SetRandSource([this] {
      const int value = m_Draws.empty() ? 0 : m_Draws[m_nNext < m_Draws.size() ? m_nNext : m_Draws.size() - 1];
      ++m_nNext;
      return value;
    });
  }
  ~CScriptedRandom() { SetRandSource(nullptr); }
  CScriptedRandom(const CScriptedRandom&) = delete;
  CScriptedRandom& operator=(const CScriptedRandom&) = delete;

  // How many draws were taken.
  std::size_t Taken() const { return m_nNext; }

 private:
  std::vector<int> m_Draws;
  std::size_t m_nNext = 0;
};
