#pragma once

struct SVelnorLoginScreen;

// The kit's own login screens, as the kit entry opens them: the alert login
// as a pop-up card, else the full-screen login in a stack of its own.
class VelnorLoginScreens {
 public:
  // False when the host shows no kit screens.
  static bool present(const SVelnorLoginScreen& screen);
};
