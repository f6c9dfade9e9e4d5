#pragma once

#include <functional>

class CRoadPlayer;

// A step of the road: its screen shows, then (when ready) the player acts on
// it with its hands (the player's queue of touches and typing). A step
// without a play is only written down.
struct SRoadStep {
  const char* m_pName;
  std::function<bool()> m_Shown;
  std::function<bool()> m_Ready;
  std::function<void(CRoadPlayer& player)> m_Play;
};
