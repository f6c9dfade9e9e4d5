#pragma once

#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
class GxTouch;
}  // namespace gx

// The centre of the direction stick in the pad's own coordinates (the
// screen's lower-left corner is its origin); the knob's picture sits at the
// point it marks minus (25, 25).
extern const gx::GxPoint g_BattleControlCenter;
// Seconds the knob takes to spring back to the centre.
extern const float g_fStickResetTime;

// The direction pad of field combat ("zhandouJM_1.layout"): a stick whose
// knob follows the finger within a circle of radius 40 around the centre and
// springs back when the finger lifts. While a finger is down the own player
// walks towards it once a frame (UpdateMove, from the own player's update).
class BattleControlDlg_2 : public CSmUIXMLBase {
 public:
  static constexpr float kStickRadius = 40;

  BattleControlDlg_2() = default;
  ~BattleControlDlg_2() override = default;

  // Builds the layout once; false, with "BuildByXml failed!" logged, when it
  // cannot be built.
  bool BuildDlg();
  void setVisible(bool visible) override { CSmUIXMLBase::setVisible(visible); }
  // While a finger is down: the own player takes one step at the angle.
  void UpdateMove();

  // The stick's touches and click (the click takes the button's last touch).
  void OnStickTouchBegin(gx::GxTouch* touch);
  void OnStickTouchMove(gx::GxTouch* touch);
  void OnStickTouchEnd(gx::GxTouch* touch);
  void OnStickClick(gx::GxObject* sender);
  // A finger at the point (pad space): the angle follows it and the knob
  // moves to it, held on the circle; a point left of or below the pad
  // springs the knob back; one at the centre keeps the angle.
  void UpdateStick(const gx::GxPoint& point);
  // The knob eases back to the centre and is set there exactly just after.
  void ResetStick();
  void OnStickResetEnd();

  bool IsTouching() const { return m_bTouching; }
  // Radians, 0 to 2π.
  float GetAngle() const { return m_fAngle; }
  gx::GxMenuItem* GetKnob() const { return m_pKnob; }

 private:
  void PlaceKnob(const gx::GxPoint& centre);

  bool m_bBuilt = false;
  bool m_bTouching = false;
  gx::GxMenuItem* m_pStick = nullptr;
  float m_fAngle = 0;
  gx::GxMenuItem* m_pKnob = nullptr;
};
