#pragma once

// The glow with which the mission dialogs point the player at a button: its
// effect and the tag it is found by on the button.
inline constexpr int kHintEffect = 278;
inline constexpr int kHintTag = 100024;
