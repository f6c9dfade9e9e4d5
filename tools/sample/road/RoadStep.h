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
  // Frames a stop's last screen is looked at before its picture ends the run
  // (0: the player's own measure). A screen that passes, a bolt in flight,
  // is looked at briefly, and its step must still be ready (the picture is
  // the player's act on it) when the picture is taken.
  unsigned m_uLookFrames = 0;
  // The step's screen is the game's message box: while it shows, the box is
  // no reason to give up.
  bool m_bMessageBox = false;
  // Frames without a new screen after this one before the player gives up
  // (0: the player's own measure); a screen that waits on another client
  // waits longer.
  unsigned m_uStuckFrames = 0;
};
