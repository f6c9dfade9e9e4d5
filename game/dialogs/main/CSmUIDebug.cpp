/*
 * Puts sample battle slots on the test panel and lets them be dragged. OnAddCard builds a slot and
 * registers it for dragging; OnBeginDrag then stores the grab offset that OnMoveDrag subtracts, so
 * a move relies on the begin before it.
 */
#include "game/dialogs/main/CSmUIDebug.h"

#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "gx/input/GxTouch.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr char kSampleHead[] = "ReruRazu";
constexpr uint8_t kSampleElement = 2;
constexpr float kSampleX = 470;
constexpr float kSampleY = 230;
constexpr int kSampleZ = 20;

}  // namespace

CSmUIDebug::CSmUIDebug() {
  SetTouchEnable(true);
  SetCanDrag(true);
}

bool CSmUIDebug::BuildDlg() {
  if (!BuildByXml("ui_Debug.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_addEffect", static_cast<gx::SEL_CALLFUNC>(&CSmUIDebug::OnAddEffect));
  RegisterCallFunc("bt_addCard", static_cast<gx::SEL_CALLFUNC>(&CSmUIDebug::OnAddCard));
  RegisterCallFunc("bt_Close", static_cast<gx::SEL_CALLFUNC>(&CSmUIDebug::OnClose));
  return true;
}

void CSmUIDebug::OnAddCard() {
  auto* slot = new CSmUIBattleSub();
  slot->BuildDlg();
  slot->setAnchorPoint(gx::GxPoint(0, 0));
  slot->setPosition(gx::GxPoint(kSampleX, kSampleY));
  addChild(slot, kSampleZ);
  // Gives up the reference from new; the panel holds the slot as its child from here on, which
  // keeps the pointer usable below.
  slot->release();
  slot->SetBuddyHead(kSampleHead);
  slot->BringWuXingToFront(0);
  slot->SetWuXing(kSampleElement);
  RegisterDragNode(slot);
}

void CSmUIDebug::OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) {
  m_ptGrab = node->convertToNodeSpace(touch->getLocation());
}

void CSmUIDebug::OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) {
  const gx::GxPoint at = GetRootWnd()->convertToNodeSpace(touch->getLocation());
  // With the finger at x 500 and the slot grabbed 30 from its origin, the slot goes to x 470.
  node->setPosition(gx::GxPoint(at.x - m_ptGrab.x, at.y - m_ptGrab.y));
}
