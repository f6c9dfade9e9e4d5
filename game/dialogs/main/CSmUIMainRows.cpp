// The main screen's moving parts: the two button rows shown by the
// menu-open levels and slid with the top bar's menu, the unlock flight of a
// newly opened button, and the direction stick.
#include <cmath>

#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/battle/StickCircle.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"

namespace {

// Period handed to the elastic easing; it sets how wide the swings are around the end point.
constexpr float kElasticPeriod = 1.2f;
constexpr float kSlideTime = 1.0f;
// Sideways distance of the first row, added to x to put the buttons away.
constexpr float kFirstRowSlide = 110;
// Downward distance of the panel below; the second row's slide is a move in y, not in x.
constexpr float kSecondRowSlide = 120;
constexpr float kChatTextShift = 150;
constexpr float kStickReturnTime = 0.5f;
constexpr int kFlightEffect = 42;
constexpr int kFlightEffectZOrder = 9;
constexpr int kFlightEffectTag = 100023;

// The move overshoots its end and swings back to settle there.
gx::GxFiniteTimeAction* Elastic(gx::GxActionInterval* action) {
  return gx::GxEaseElasticOut::create(action, kElasticPeriod);
}

// Shown when its function-open type (the tutorial's type of the button) is
// none or opens at the player's shown level.
bool IsTypeOpen(uint8_t type) {
  // Tested first because this value means "no type" and must not be used as an index into the
  // level table.
  if (type == CSmUINewHand::kNoType) return true;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without a player the level is taken as 1, so only types that open at level 1 or lower pass.
  const int level = player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 1;
  // An entry of 12 keeps the button hidden at level 11 and shows it at level 12.
  return gFormulaPara_Orlyx.m_MenuOpenLevels[type] <= level;
}

// The x that centres the node in the screen's width.
float CentredX(const gx::GxNode* node) { return (g_ScreenSize.width - node->getContentSize().width) / 2; }

}  // namespace

// Records the resting places from which the slides are reckoned. It must run after the row buttons
// are found and before the first slide; read in the middle of a slide, the displaced coordinates
// would become the new rest.
void CSmUIMain::PrepareRows() {
  // The third button stands for the whole row: the slides give each button this same x and leave
  // its y alone, so the row is a vertical column.
  if (m_pFirstRow[2] != nullptr) m_fRowBaseX = std::trunc(m_pFirstRow[2]->getPosition().x);
  m_pDownBg = Find("down_bg");
  if (m_pDownBg != nullptr) m_fRowBaseY = std::trunc(m_pDownBg->getPosition().y);
  m_pChatWnd = Find("ChatWnd");
  m_pChatTextWnd = Find("chat_text_wnd");
}

// An index outside the row gives null, which the callers here take as "no button".
gx::GxMenuItem* CSmUIMain::GetFirstRowButton(int index) const {
  return index >= 0 && index < kFirstRowCount ? m_pFirstRow[index] : nullptr;
}

gx::GxMenuItem* CSmUIMain::GetSecondRowButton(int index) const {
  return index >= 0 && index < kSecondRowCount ? m_pSecondRow[index] : nullptr;
}

// The button count doubles as the row's identifier, so the two rows must keep different counts.
gx::GxMenuItem* CSmUIMain::RowButton(int index, int rowCount) const {
  return rowCount == kFirstRowCount ? GetFirstRowButton(index) : GetSecondRowButton(index);
}

// Only visibility is set here. The slides skip missing buttons but not hidden ones, so a button
// that opens later is already in step with its row.
void CSmUIMain::RefreshFirstRow() {
  for (int i = 0; i < kFirstRowCount; ++i) {
    if (m_pFirstRow[i] != nullptr) {
      m_pFirstRow[i]->setVisible(IsTypeOpen(CSmUINewHand::GetMainMenuType(static_cast<uint8_t>(i))));
    }
  }
}

// Same level test as the first row, with the types looked up in the second menu's own table.
void CSmUIMain::RefreshSecondRow() {
  for (int i = 0; i < kSecondRowCount; ++i) {
    if (m_pSecondRow[i] != nullptr) {
      m_pSecondRow[i]->setVisible(IsTypeOpen(CSmUINewHand::GetMainMenu2Type(static_cast<uint8_t>(i))));
    }
  }
}

void CSmUIMain::HideFirstRow() {
  for (gx::GxMenuItem* button : m_pFirstRow) {
    if (button == nullptr) continue;
    // The move is relative, so a slide cut short would leave the row displaced. Stopping it and
    // starting from the recorded x makes each slide end at the same place: from 800 to 910.
    button->stopAllActions();
    button->setPosition(gx::GxPoint(m_fRowBaseX, button->getPosition().y));
    button->runAction(Elastic(gx::GxMoveBy::create(kSlideTime, gx::GxPoint(kFirstRowSlide, 0))));
  }
}

void CSmUIMain::ShowFirstRow() {
  for (gx::GxMenuItem* button : m_pFirstRow) {
    if (button == nullptr) continue;
    button->stopAllActions();
    // The reverse of HideFirstRow: starts 110 to the right of rest and comes back, from 910 to
    // 800.
    button->setPosition(gx::GxPoint(m_fRowBaseX + kFirstRowSlide, button->getPosition().y));
    button->runAction(Elastic(gx::GxMoveBy::create(kSlideTime, gx::GxPoint(-kFirstRowSlide, 0))));
  }
}

void CSmUIMain::HideSecondRow() {
  if (m_pDownBg != nullptr) {
    m_pDownBg->stopAllActions();
    // Put back at its recorded height first, so repeated calls do not push the panel further down
    // by another 120.
    m_pDownBg->setPosition(gx::GxPoint(m_pDownBg->getPosition().x, m_fRowBaseY));
    m_pDownBg->runAction(Elastic(gx::GxMoveBy::create(kSlideTime, gx::GxPoint(0, -kSecondRowSlide))));
  }
  // With the menu closed the chat windows sit centred at the bottom.
  for (gx::GxNode* chat : {m_pChatWnd, m_pChatTextWnd}) {
    if (chat == nullptr) continue;
    // The text window stops 150 left of centre, while the other chat window stops at the centre
    // itself.
    const float shift = chat == m_pChatTextWnd ? kChatTextShift : 0;
    chat->stopAllActions();
    chat->setPosition(gx::GxPoint(-g_ScreenOffset.x, chat->getPosition().y));
    chat->setVisible(true);
    // On a screen 960 wide, a window of 400 ends at x 280; the text window of the same width would
    // end at 130.
    const gx::GxPoint to(CentredX(chat) - shift, chat->getPosition().y);
    chat->runAction(Elastic(gx::GxMoveTo::create(kSlideTime, to)));
  }
}

void CSmUIMain::ShowSecondRow() {
  if (m_pDownBg != nullptr) {
    m_pDownBg->stopAllActions();
    m_pDownBg->setPosition(gx::GxPoint(m_pDownBg->getPosition().x, m_fRowBaseY - kSecondRowSlide));
    // The chat windows start moving at once and take one second. The panel waits for that second
    // before rising, so it comes up after they have cleared the middle.
    m_pDownBg->runAction(gx::GxSequence::create(
        gx::GxDelayTime::create(kSlideTime),
        Elastic(gx::GxMoveBy::create(kSlideTime, gx::GxPoint(0, kSecondRowSlide)))));
  }
  // With the menu open the chat windows sit at the left edge.
  for (gx::GxNode* chat : {m_pChatWnd, m_pChatTextWnd}) {
    if (chat == nullptr) continue;
    chat->stopAllActions();
    chat->setPosition(gx::GxPoint(CentredX(chat), chat->getPosition().y));
    const gx::GxPoint to(-g_ScreenOffset.x, chat->getPosition().y);
    chat->runAction(Elastic(gx::GxMoveTo::create(kSlideTime, to)));
  }
}

void CSmUIMain::FlyInFirstRowButton(int index) { FlyInButton(index, kFirstRowCount); }

void CSmUIMain::FlyInSecondRowButton(int index) { FlyInButton(index, kSecondRowCount); }

// Flies a newly opened button from the middle of the window to its place. Every path past the
// kNoButton check ends in OnFlightEnd, which lets the tutorial go on.
void CSmUIMain::FlyInButton(int index, int rowCount) {
  if (index == kNoButton) return;
  if (m_pMainUp != nullptr && !m_pMainUp->IsMenuOpenOut()) m_pMainUp->OpenMenuAtOnce();
  // Stored before the early exit below because OnFlightEnd looks the button up from these two
  // fields.
  m_nFlightIndex = index;
  m_nFlightRowCount = rowCount;
  gx::GxMenuItem* button = RowButton(index, rowCount);
  // A missing or already visible button needs no flight, but the tutorial still has to be
  // continued.
  if (button == nullptr || button->isVisible()) {
    OnFlightEnd();
    return;
  }
  m_bInsertMenuGif = true;
  // The flight ends here, so the place must be read before setPosition moves the button away.
  m_FlightRest = button->getPosition();
  const gx::GxSize window = gx::GxDirector::sharedDirector()->getWinSize();
  const gx::GxPoint middle(window.width / 2, window.height / 2);
  // Button positions are in the coordinates of their panel, so the window's middle is converted to
  // the space of m_pRight; without that node it is used as it is.
  const gx::GxPoint start = m_pRight != nullptr ? m_pRight->convertToNodeSpace(middle) : middle;
  button->stopAllActions();
  button->setPosition(start);
  button->setVisible(true);
  // Grows to 1.5 in 0.3 s, then "moves" for a second to where it already is, which serves as a
  // pause. It shrinks back almost at once and flies home in one second, 2.31 s in all.
  button->runAction(gx::GxSequence::create(
      gx::GxScaleTo::create(0.3f, 1.5f), gx::GxMoveTo::create(1.0f, start), gx::GxScaleTo::create(0.01f, 1.0f),
      gx::GxMoveTo::create(1.0f, m_FlightRest),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIMain::OnFlightEnd))));
}

// Runs after a flight and also when none was needed, so the effect is played on an already visible
// button as well. A bad index gives null and only the effect is left out.
void CSmUIMain::OnFlightEnd() {
  m_bInsertMenuGif = false;
  if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.StartNewHand(ui->m_UINewHand.GetCurNewHandType());
  gx::GxMenuItem* button = RowButton(m_nFlightIndex, m_nFlightRowCount);
  if (button != nullptr) SetNodeEffect(button, kFlightEffect, kFlightEffectZOrder, 0, kFlightEffectTag, 0);
}

void CSmUIMain::PrepareStick() {
  // Used only when the layout has no knob; otherwise the centre is worked out from the knob's
  // place.
  m_StickCentre = g_BattleControlCenter;
  m_pStickKnob = FindAs<gx::GxMenuItem>("bt_show_control_pos");
  if (m_pStickKnob != nullptr) {
    // The knob is only moved by code; touches are taken by bt_control_direction below.
    m_pStickKnob->setEnabled(false);
    // The offset leads from the knob's position to its centre. A knob at (90, 90) with an offset
    // of (30, 30) gives the centre (120, 120); PlaceKnob and StopStick subtract it again.
    m_StickCentre = gx::GxPoint(m_pStickKnob->getPosition().x + kStickKnobOffset.x,
                                m_pStickKnob->getPosition().y + kStickKnobOffset.y);
  }
  gx::GxMenuItem* area = FindAs<gx::GxMenuItem>("bt_control_direction");
  if (area == nullptr) return;
  area->setTouchLister(this);
  area->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&CSmUIMain::OnStickBegan));
  area->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&CSmUIMain::OnStickEnded));
  area->setTouchMoveCallback(static_cast<gx::SEL_TOUCHFUNC>(&CSmUIMain::OnStickMoved));
}

void CSmUIMain::MovePlayerByStick() {
  // The angle keeps its last value after the finger lifts, so this flag is what ends the walking.
  if (!m_bStickTouching) return;
  CSmScene* scene = GetScene();
  auto* self = scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetSelfPlayer()) : nullptr;
  if (self != nullptr) self->MoveByAngle(m_fStickAngle);
}

void CSmUIMain::OnStickBegan(gx::GxTouch* touch) {
  m_bStickTouching = true;
  // The first touch is handled as a move, so the stick answers before the finger has travelled.
  OnStickMoved(touch);
}

void CSmUIMain::OnStickMoved(gx::GxTouch* touch) {
  // The touch must be in the same space as the knob and m_StickCentre, which is that of the left
  // panel when there is one.
  gx::GxNode* space = m_pLeft != nullptr ? m_pLeft : this;
  UpdateStick(space->convertTouchToNodeSpace(touch));
}

void CSmUIMain::OnStickEnded(gx::GxTouch*) {
  m_bStickTouching = false;
  if (m_pStickKnob != nullptr) StopStick();
}

// Moves the knob to the item's current touch but does not set m_bStickTouching, so this alone does
// not make the player walk.
void CSmUIMain::OnStickClicked(gx::GxObject* sender) {
  auto* item = dynamic_cast<gx::GxMenuItem*>(sender);
  if (item != nullptr && item->getCurTouch() != nullptr) OnStickMoved(item->getCurTouch());
}

void CSmUIMain::UpdateStick(const gx::GxPoint& point) {
  // Left of or below the panel's origin the knob goes home. The touching flag and the angle stay,
  // so MovePlayerByStick still acts until the finger is lifted.
  if (point.x < 0 || point.y < 0) {
    StopStick();
    return;
  }
  // A finger back on the stick cancels a return still under way.
  if (m_pStickKnob != nullptr) m_pStickKnob->stopAllActions();
  // The angle is taken from the finger's real point, while the knob below is held within the
  // circle. With no direction to be had, the knob rests on the centre.
  if (!StickAngle(m_StickCentre, point, m_fStickAngle)) {
    PlaceKnob(m_StickCentre);
    return;
  }
  PlaceKnob(ClampToStickCircle(point));
}

gx::GxPoint CSmUIMain::ClampToStickCircle(const gx::GxPoint& point) const {
  // Fractions are dropped before clamping: (130.8, 95.2) is treated as (130, 95).
  const gx::GxPoint whole(std::trunc(point.x), std::trunc(point.y));
  gx::GxPoint clamped;
  return ClampToCircle(m_StickCentre, kStickRadius, whole, clamped) ? clamped : m_StickCentre;
}

void CSmUIMain::StopStick() {
  if (m_pStickKnob == nullptr) return;
  // Replaces a return already under way, so two moves never pull on the knob together.
  m_pStickKnob->stopAllActions();
  const gx::GxPoint home(m_StickCentre.x - kStickKnobOffset.x, m_StickCentre.y - kStickKnobOffset.y);
  m_pStickKnob->runAction(gx::GxSequence::create(
      gx::GxEaseExponentialOut::create(gx::GxMoveTo::create(kStickReturnTime, home)),
      gx::GxDelayTime::create(kStickSnapDelay),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIMain::OnStickReturned))));
}

// The last step of the return sets the knob exactly on its centre, whatever the eased move left.
void CSmUIMain::OnStickReturned() { PlaceKnob(m_StickCentre); }

// Takes the wanted centre and not the node's position: centre (120, 120) with an offset of (30,
// 30) puts the node at (90, 90).
void CSmUIMain::PlaceKnob(const gx::GxPoint& centre) {
  if (m_pStickKnob != nullptr) {
    m_pStickKnob->setPosition(gx::GxPoint(centre.x - kStickKnobOffset.x, centre.y - kStickKnobOffset.y));
  }
}
