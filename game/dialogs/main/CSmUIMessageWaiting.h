#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;
class CSmUIImageZoom;

// The one modal wait layer: shown while a request's reply is awaited, it
// takes every touch; its panel with a looping animation appears on the fifth
// 0.2 s tick after a show, and the box hides itself after six cycles of six
// ticks (about seven seconds) when no reply hides it first.
class CSmUIMessageWaiting : public CSmUIXMLBase {
 public:
  static constexpr float kTick = 0.2f;
  // A cycle: the counter's five steps from 10 to 100, then the tick that
  // starts the next.
  static constexpr int kTicksPerCycle = 6;
  static constexpr int kCyclesShown = 5;  // the box hides itself when a cycle ends above this count
  // The longest a box shown waits for a reply before it hides itself.
  static constexpr float kLongestWait = kTick * kTicksPerCycle * (kCyclesShown + 1);

  CSmUIMessageWaiting();

  // "ui_MessageWaiting.layout"; the tick runs every 0.2 s from here on, also
  // when the layout fails (then false), so that a shown box still hides itself.
  bool BuildDlg();
  // Shows (restarting the countdown and the cycle count) or hides the box.
  void ShowWaiting(bool show);
  void UpdateWaiting(float dt);
  // Raises the step counter, capped at 100; a lower value is ignored.
  void SetProgress(int value);

 private:
  void SetCountText();
  // The layout's root window: the panel with the animation.
  void SetPanelVisible(bool visible);

  int m_nProgress = 0;
  int m_nCount = 0;
  CSmLabel* m_pLabel = nullptr;
  CSmUIImageZoom* m_pBar = nullptr;
  bool m_bPanelPending = false;
  int m_nPanelDelay = -1;
};
