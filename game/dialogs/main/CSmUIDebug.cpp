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

CSmUIDebug::CSmUIDebug() { SetTouchEnable(true); }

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
  slot->release();
  slot->SetBuddyHead(kSampleHead);
  slot->BringWuXingToFront(0);
  slot->SetWuXing(kSampleElement);
  RegisterDragNode(slot);
}

bool CSmUIDebug::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible()) return false;
  m_pDragNode = GetDragNodeAt(touch->getLocation());
  if (m_pDragNode) m_ptGrab = m_pDragNode->convertToNodeSpace(touch->getLocation());
  return true;
}

void CSmUIDebug::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  if (!m_pDragNode) return;
  const gx::GxPoint at = GetRootWnd()->convertToNodeSpace(touch->getLocation());
  m_pDragNode->setPosition(gx::GxPoint(at.x - m_ptGrab.x, at.y - m_ptGrab.y));
}

void CSmUIDebug::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) { m_pDragNode = nullptr; }

void CSmUIDebug::gxTouchCancelled(gx::GxTouch*, gx::GxEvent*) {}
