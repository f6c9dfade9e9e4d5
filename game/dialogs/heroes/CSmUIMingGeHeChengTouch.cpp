// The devour dialog's taps: the first picks the devouring soul, the second
// asks to devour the tapped one with the bonus of its icon's size; the
// checks of a devour and its request.
#include <algorithm>
#include <cmath>

#include "game/data/TextFormat.h"
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/ui/SoulIcon.h"

namespace {

// Victims devoured without a question: below blue, below level 4, in the bag.
constexpr uint8_t kAskFromQuality = 3;
constexpr uint8_t kAskFromLevel = 4;

}  // namespace

int CSmUIMingGeHeCheng::BonusAtScale(float scale) {
  const double most = gFormulaPara_Orlyx.m_MaxDevourBonus;
  const double bonus = ((scale - kSmallestScale) * most) / (kLargestScale - kSmallestScale) + 0.5;
  // The size of a tap is the client's own say: kept within what the bonus may be.
  if (!(bonus >= 0)) return 0;
  return static_cast<int>(std::min(bonus, std::min(most, 2147483647.0)));
}

int CSmUIMingGeHeCheng::CellOf(gx::GxNode* node) const {
  for (int i = 0; i < kCells; ++i) {
    if (node != nullptr && m_pCells[i] == node) return i;
  }
  return -1;
}

void CSmUIMingGeHeCheng::OnBeginDrag(gx::GxNode* node, gx::GxTouch*) {
  if (node == nullptr) return;
  if (node == m_pSelectedSlot) {
    if (m_SelectedID == kNoSoul) return;
    ClearSelection();
    RefreshSoulGrid();
    return;
  }
  const int cell = CellOf(node);
  if (cell < 0) return;
  const uint32_t index = static_cast<uint32_t>(kCells * m_nPage + cell - kCells);
  auto it = m_SoulList.find(index);
  if (it == m_SoulList.end()) return;
  const SGLItemInfo tapped = it->second;
  const SGLItemInfo* selected = m_SelectedID != kNoSoul ? FindSoul(m_SelectedID) : nullptr;
  if (selected == nullptr) {
    if (tapped.m_Quality == CSmUIMingGeTip::kCrystalQuality) {
      ShowMsgBox(UTF8ToGB18030("魂魄结晶无法吞噬其它魂魄"));
      return;
    }
    SelectSoul(tapped);
    RefreshSoulGrid();
    return;
  }
  if (gx::GxNode* icon = node->getChildByTag(kSoulEffectTag)) m_nBonus = BonusAtScale(icon->getScale());
  const SGLItemInfo devourer = *selected;
  TryDevour(devourer, tapped);
}

void CSmUIMingGeHeCheng::OnMoveDrag(gx::GxNode*, gx::GxTouch*) {}

void CSmUIMingGeHeCheng::OnEndDrag(gx::GxNode*, gx::GxTouch*) {}

void CSmUIMingGeHeCheng::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
  m_pDragNode = nullptr;
}

void CSmUIMingGeHeCheng::TryDevour(const SGLItemInfo& devourer, const SGLItemInfo& victim) {
  if (devourer.m_ItemID == victim.m_ItemID) return;
  if (devourer.m_SoulLevel >= devourer.m_SoulMaxLevel) {
    ShowMsgBox(UTF8ToGB18030("操作失败！该魂魄已到最大等级，无法吞噬"));
    return;
  }
  const bool crystal = victim.m_Quality == CSmUIMingGeTip::kCrystalQuality;
  if (devourer.m_Quality < victim.m_Quality && !crystal) {
    ShowMsgBox(UTF8ToGB18030("操作失败！低品质魂魄无法吞噬高品质魂魄"));
    return;
  }
  if ((victim.m_Quality < kAskFromQuality || crystal) && victim.m_SoulLevel < kAskFromLevel &&
      victim.m_Panel == CSmUIMingGeDlg::kBagPanel) {
    SendDevour(devourer.m_ItemID, victim.m_ItemID);
    return;
  }
  m_PendingDevourer = devourer.m_ItemID;
  m_PendingVictim = victim.m_ItemID;
  // The names go into the question as they are, never as part of a format.
  const std::string question = devourer.m_strName + FormatToString(" lv%d ", devourer.m_SoulLevel) +
                               UTF8ToGB18030("将吞噬") + victim.m_strName + FormatToString(" lv%d", victim.m_SoulLevel) +
                               UTF8ToGB18030("，是否确定？");
  ShowMsgBox(question, true, [this] { OnDevourConfirmed(); });
}

void CSmUIMingGeHeCheng::OnDevourConfirmed() { SendDevour(m_PendingDevourer, m_PendingVictim); }

void CSmUIMingGeHeCheng::SendDevour(unsigned long long devourer, unsigned long long victim) {
  SSimpleComMsg request;
  request.AddLongLong(static_cast<long long>(devourer));
  request.AddLongLong(static_cast<long long>(victim));
  request.AddInt(0);
  request.AddInt(m_nBonus);
  SendMsgClientToGameServer(NMSG_C_GS_MINGGE_Devour, request, false);
}
