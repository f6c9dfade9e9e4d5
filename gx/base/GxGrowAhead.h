#pragma once

#include <cstddef>

namespace gx {

// The pace of a pool that makes its things ahead of use: once more than three
// quarters of what it holds are in use, it sets out to hold twice as many,
// and its owner makes them a few at a time (one a frame or a take), so that a
// busier moment finds them made and no single frame makes many. A pool that
// has met its peaks holds between 4/3 and 8/3 of what they used, and grows
// again only when a peak outgrows three quarters of that.
class GxGrowAhead {
 public:
  // How many more the pool is to make, holding `held` with `inUse` of them
  // in use.
  std::size_t missing(std::size_t inUse, std::size_t held) {
    if (held >= m_uGoal && inUse * 4 > held * 3) m_uGoal = held * 2;
    return m_uGoal > held ? m_uGoal - held : 0;
  }
  // Forgets the goal, as a pool that lets all its things go does.
  void reset() { m_uGoal = 0; }

 private:
  std::size_t m_uGoal = 0;
};

}  // namespace gx
