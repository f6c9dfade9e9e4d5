#pragma once

#include <functional>

// What the UI root and the game layer ask of the tutorial task manager, the
// one place where tutorial tasks and story dialogues wait until the screen
// is free. The manager installs its entries; an empty entry is skipped as
// described.
struct STutorialHooks {
  // Starts the manager's timer (every 0.1 s, for the rest of the process).
  // Empty: nothing starts.
  std::function<void()> m_StartTimer;
  // Something else is pending or running (the battle screen, a tutorial
  // task, a story dialogue): an automatic walk waits. Empty: false.
  std::function<bool()> m_IsWaitOtherTask;
  // A story step is running (true) or has been reported done (false).
  // Empty: nobody is told.
  std::function<void(bool busy)> m_SetStoryBusy;
  // The current tutorial step cuts the player's other input: a tap outside
  // a tip leaves it open. Empty: false.
  std::function<bool()> m_IsCurStepCut;
  // The current step's operation (2: the own figure may walk). Empty: 0.
  std::function<int()> m_GetCurOperatorOP;
};

STutorialHooks& GetTutorialHooks();

// Tells the manager a story step runs (true) or was reported done (false).
void SetStoryBusy(bool busy);
