/*
 * Turns touches on the direction button into a heading and a knob position. The begin and move
 * callbacks convert the touch to pad space and hand it to UpdateStick, which sets the angle and
 * places the knob; the end callback clears the touching flag and starts the timed return.
 * UpdateMove reads that flag and angle and moves the own unit. BuildDlg has to run first, since it
 * finds the knob and connects the callbacks.
 */
#include "game/dialogs/battle/BattleControlDlg_2.h"

#include <cmath>

#include "game/dialogs/battle/StickCircle.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

const gx::GxPoint g_BattleControlCenter(136, 125);
const float g_fStickResetTime = 0.5f;

bool BattleControlDlg_2::BuildDlg() {
  if (m_bBuilt) return true;
  // A failed build leaves m_bBuilt false, so a later call tries the layout again.
  if (!BuildByXml("zhandouJM_1.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  const auto onClick = static_cast<gx::SEL_OBJECTFUNC>(&BattleControlDlg_2::OnStickClick);
  RegisterCallFuncWithSender("bt_control_direction", onClick);
  RegisterCallFuncWithSender("bt_control_direction_child", onClick);
  m_pKnob = GetMenuItem("bt_show_control_pos");
  if (m_pKnob) {
    PlaceKnob(g_BattleControlCenter);
    m_pKnob->setEnabled(false);
  }
  for (const char* name : {"bt_control_direction", "bt_control_direction_child", "bt_show_control_pos"}) {
    if (gx::GxMenuItem* item = GetMenuItem(name)) item->setPlayerSound(false);
  }
  m_pStick = GetMenuItem("bt_control_direction");
  if (m_pStick) {
    m_pStick->setTouchLister(this);
    m_pStick->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&BattleControlDlg_2::OnStickTouchBegin));
    m_pStick->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&BattleControlDlg_2::OnStickTouchEnd));
    m_pStick->setTouchMoveCallback(static_cast<gx::SEL_TOUCHFUNC>(&BattleControlDlg_2::OnStickTouchMove));
  }
  if (gx::GxMenuItem* child = GetMenuItem("bt_control_direction_child")) child->setVisible(false);
  m_bBuilt = true;
  return true;
}

// A finger held still keeps the unit walking, because the flag and angle persist between touch
// events.
void BattleControlDlg_2::UpdateMove() {
  if (!m_bTouching) return;
  if (CSmBattleUnit* self = GetMyBattleUnit()) self->MoveByAngle(m_fAngle);
}

void BattleControlDlg_2::OnStickTouchBegin(gx::GxTouch* touch) {
  // Set before UpdateStick, which cancels a running spring-back only while this flag is true.
  m_bTouching = true;
  UpdateStick(convertTouchToNodeSpace(touch));
}

void BattleControlDlg_2::OnStickTouchMove(gx::GxTouch* touch) { OnStickTouchBegin(touch); }

void BattleControlDlg_2::OnStickTouchEnd(gx::GxTouch*) {
  m_bTouching = false;
  if (m_pKnob) ResetStick();
}

void BattleControlDlg_2::OnStickClick(gx::GxObject* sender) {
  auto* item = dynamic_cast<gx::GxMenuItem*>(sender);
  if (item && item->getCurTouch()) UpdateStick(convertTouchToNodeSpace(item->getCurTouch()));
}

void BattleControlDlg_2::UpdateStick(const gx::GxPoint& point) {
  // The angle and the touching flag stay as they were, so with the finger still down UpdateMove
  // keeps the last heading.
  if (point.x < 0 || point.y < 0) {
    ResetStick();
    return;
  }
  // A finger back on the stick cancels a spring-back still under way; the
  // click that follows a lifted finger leaves it running.
  if (m_bTouching) {
    stopAllActions();
    if (m_pKnob) m_pKnob->stopAllActions();
  }
  if (!StickAngle(g_BattleControlCenter, point, m_fAngle)) {
    PlaceKnob(g_BattleControlCenter);
    return;
  }
  // The angle uses the exact point, the knob whole units: (200.7, 125.4) becomes (200, 125), 64
  // right of the centre, and is held at (176, 125).
  const gx::GxPoint whole(std::trunc(point.x), std::trunc(point.y));
  gx::GxPoint clamped;
  PlaceKnob(ClampToCircle(g_BattleControlCenter, kStickRadius, whole, clamped) ? clamped : g_BattleControlCenter);
}

void BattleControlDlg_2::ResetStick() {
  if (m_pKnob) {
    m_pKnob->stopAllActions();
    const gx::GxPoint home(g_BattleControlCenter.x - kStickKnobOffset.x, g_BattleControlCenter.y - kStickKnobOffset.y);
    m_pKnob->runAction(gx::GxEaseExponentialOut::create(gx::GxMoveTo::create(g_fStickResetTime, home)));
  }
  // The delayed snap runs on the dialog, not on the knob, which is why UpdateStick stops the
  // actions of both.
  runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(g_fStickResetTime + kStickSnapDelay),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&BattleControlDlg_2::OnStickResetEnd))));
}

void BattleControlDlg_2::OnStickResetEnd() {
  if (m_pKnob) PlaceKnob(g_BattleControlCenter);
}

// Takes the point the knob marks, not its node position: (136, 125) puts the node at (111, 100).
void BattleControlDlg_2::PlaceKnob(const gx::GxPoint& centre) {
  if (m_pKnob) m_pKnob->setPosition(gx::GxPoint(centre.x - kStickKnobOffset.x, centre.y - kStickKnobOffset.y));
}
