#pragma once

// The growth bar of one home row: the shown value moves from where it is
// towards the target, weighted by the seconds since the animation started,
// and settles on the target once it is within a thousandth of it or passed
// it; a lower target is taken at the next tick.
struct SHomeGrowth {
  // Starts a rise from the shown value to the target of the maximum.
  void Start(float target, float maximum);
  // The same without restarting the clock: a row whose last rise ended
  // more than a second ago takes the target at the next tick.
  void Retarget(float target, float maximum);
  // Sets shown and target alike, animating until the first tick settles it.
  void Reset(float value, float maximum);
  // One tick of dt seconds while animating; true when the bar settled.
  bool Tick(float dt);
  // Shown over maximum within 0 to 1; 0 for a maximum of 0 or less.
  float Ratio() const;

  bool m_bAnimating = false;
  float m_fElapsed = 0;
  float m_fMaximum = 0;
  float m_fTarget = 0;
  float m_fShown = 0;
};
