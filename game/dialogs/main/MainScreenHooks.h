#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the common dialogs ask of main-screen parts that live elsewhere: the
// top menu bar, the field-combat HUD and the main screen's notices. Each owner installs its entry; an
// empty entry is skipped.
struct SMainScreenHooks {
  // Hides the top bar (true) or asks it back (false); with check set, a show
  // is ignored while the battle screen or the first full-screen background
  // is up.
  std::function<void(bool hide, bool check)> m_SetBarHidden;
  // The top bar's toggle becomes its Close button: a dialog is open under it.
  std::function<void()> m_ShowCloseButton;
  // The top bar's toggle as tapped: with its Close button up it closes the
  // dialogs under the bar and restores the toggle.
  std::function<void()> m_ToggleTopBar;
  // Hides the field-combat HUD when it is visible.
  std::function<void()> m_HideFightHud;
  // A system notice of a kind on the main screen (2: the centre bar only).
  std::function<void(const std::string& text, int kind)> m_AddSystemNotice;
  // The main screen's chat strip takes the newest lines (after every chat
  // window refresh).
  std::function<void()> m_RefreshChatList;
  // The top bar's role menu badge: the number of worn items to strengthen.
  std::function<void(uint8_t count)> m_SetMenuBadge;
};

SMainScreenHooks& GetMainScreenHooks();
