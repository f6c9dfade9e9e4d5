#pragma once

#include <functional>

// What the common dialogs ask of main-screen parts that live elsewhere: the
// top menu bar and the field-combat HUD. Each owner installs its entry; an
// empty entry is skipped.
struct SMainScreenHooks {
  // Hides the top bar (true) or asks it back (false); with check set, a show
  // is ignored while the battle screen or the first full-screen background
  // is up.
  std::function<void(bool hide, bool check)> m_SetBarHidden;
  // Hides the field-combat HUD when it is visible.
  std::function<void()> m_HideFightHud;
};

SMainScreenHooks& GetMainScreenHooks();
