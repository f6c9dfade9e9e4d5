/*
 * Shows what one exchange of ingots for silver costs and yields, and sends the request when the
 * use button is pressed. SetZhaoCaiInfo stores the server's figures in m_Info, and RefreshInfo
 * turns them into the label, reading the free count from g_GameData on each call. GetSilverGain
 * serves both the label and the message after a press, so both use the same calculation. OnUse
 * lowers the stored number of uses itself, and the next SetZhaoCaiInfo replaces it with the
 * server's.
 */
#include "game/dialogs/activities/CSmUIZhaoCaiShenFuDlg.h"

#include <cmath>
#include <limits>

#include "game/data/CommonFunctions.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/activities/CSmUIDynamicActivityCoff.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/VipRecords.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/SoundPlaying.h"
#include "gx/input/GxTouch.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr uint16_t kFortuneFreeCounter = 13;
// An index into the player's activity factors, not a multiplier.
constexpr int kFortuneSilverFactor = 2;
constexpr uint8_t kFortuneBadgeKind = 2;
constexpr int kFortuneEffect = 161;
constexpr int kFortuneEffectZ = 50;
const gx::GxPoint kFortuneEffectAt(120, 80);
// The formula parameters' sound of an exchange (101).
constexpr int kFortuneSoundSlot = 4;
const gx::_gxColor3B kFortuneFreeColour{0, 181, 48};
const gx::_gxColor3B kFortuneCostColour{255, 255, 255};

uint16_t FortuneFreeLeft() { return g_GameData.m_sVipInfo.GetLeftCount(kFortuneFreeCounter); }

}  // namespace

CSmUIZhaoCaiShenFuDlg::CSmUIZhaoCaiShenFuDlg() { SetTouchEnable(true); }

bool CSmUIZhaoCaiShenFuDlg::BuildDlg() {
  if (!BuildByXml("ui_find_money_dlg.layout")) {
    gx::GxLog("BuildbyXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIZhaoCaiShenFuDlg::OnClose));
  RegisterCallFunc("shiyong_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIZhaoCaiShenFuDlg::OnUse));
  // Both pointers are null until the layout is built, and either may stay null if the layout lacks
  // the widget; RefreshInfo and SetZhaoCaiInfo check for that.
  m_pInfoLabel = GetLabel("fond_money_text_1");
  m_pTree = GetImage("pic_tree");
  CSmUIDynamicActivityCoff::AttachTo(m_pTree, kFortuneBadgeKind);
  return true;
}

int CSmUIZhaoCaiShenFuDlg::GetSilverGain() const {
  // The base times the factor in single precision, as the server computes
  // it, rounded in double; a product beyond the int range is held at its
  // edge rather than wrapped.
  const float product = static_cast<float>(m_Info.m_SilverBase) * g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[kFortuneSilverFactor];
  const double gain = static_cast<double>(product);
  // NaN compares false with both limits below and would otherwise reach the conversion to int.
  if (std::isnan(gain)) return 0;
  // A double holds both int limits exactly, whereas a float would round 2147483647 up to
  // 2147483648. A base of 2000000000 with a factor of 1.5 gives 3000000000 and is held at
  // 2147483647.
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  if (gain >= kMax) return std::numeric_limits<int>::max();
  if (gain <= kMin) return std::numeric_limits<int>::min();
  return ROUND(gain);
}

void CSmUIZhaoCaiShenFuDlg::ShowDlg() {
  // Redrawn before showing, because the free count in the game state may have changed since the
  // last refresh.
  RefreshInfo();
  setVisible(true);
}

void CSmUIZhaoCaiShenFuDlg::RefreshInfo() {
  if (m_pInfoLabel == nullptr) return;
  const uint16_t free = FortuneFreeLeft();
  const std::string text = free == 0 ? FormatToString("消耗：%d 元宝\r\n获得：%d 银两", m_Info.m_IngotCost, GetSilverGain())
                                     : FormatToString("今日免费 %d 次\r\n获得：%d 银两", free, GetSilverGain());
  SetLabelText(m_pInfoLabel, "%s", UTF8ToGB18030(text.c_str()).c_str());
  // The colour follows the same count as the text, read once above, so the two cannot disagree.
  m_pInfoLabel->setColor(free == 0 ? kFortuneCostColour : kFortuneFreeColour);
}

void CSmUIZhaoCaiShenFuDlg::SetZhaoCaiInfo(const S_GS_C_ZhaoCaiShenFu& info) {
  // Stored first, since RefreshInfo reads the cost and the silver base from m_Info. Without a tree
  // the label is still redrawn, but there is neither effect nor sound.
  m_Info = info;
  RefreshInfo();
  if (m_pTree == nullptr) return;
  CreateEffectOnNode(kFortuneEffectAt, kFortuneEffectZ, kFortuneEffect, m_pTree);
  PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kFortuneSoundSlot]);
}

// Ingots matter only when no free exchange is left: with a price of 20 and 15 ingots the recharge
// is offered and nothing is sent, while one free exchange lets the same player through.
void CSmUIZhaoCaiShenFuDlg::OnUse() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // A missing player counts as having no ingots, so a positive price is then refused unless a free
  // exchange is left.
  const long long ingots = player != nullptr ? player->GetPoint() : 0;
  CSmUIBase* ui = GetUI();
  if (FortuneFreeLeft() == 0 && ingots < m_Info.m_IngotCost) {
    // OK on the main screen opens the recharge and closes this dialog.
    if (ui != nullptr) ui->OfferRecharge(UTF8ToGB18030("您的元宝不够，前去购买？"));
    return;
  }
  SCC2GS_VipTypeUse request;
  request.m_Type = 0;
  SendMsgClientToGameServer(NMSG_C_GS_VipTypeUse, request, false);
  if (player == nullptr || !player->m_CharInfo.IsValid()) return;
  if (m_Info.m_UsesLeft == 0) {
    // OK on the stage selection hides it and opens the VIP privileges.
    if (ui != nullptr) {
      ui->m_UIMessageBox.ShowMsg(
          UTF8ToGB18030("今日使用次数已用完，请明天再来，或提升VIP级别以获得更多的使用次数。是否前往提升VIP等级?"), true,
          &ui->m_UIMissionSelDlg, static_cast<gx::SEL_CALLFUNC>(&CSmUIMissionSelDlg::OnGoVipOK), nullptr, false);
    }
    return;
  }
  // Reached only with a count other than zero, so the decrement cannot wrap. It keeps further
  // presses in step until the server's next info arrives.
  --m_Info.m_UsesLeft;
  // The server has not answered yet: the free count is the one before this exchange.
  const std::string text = FortuneFreeLeft() == 0
                               ? FormatToString("消耗元宝：%d， 获取%d银两", m_Info.m_IngotCost, GetSilverGain())
                               : FormatToString("免费获取%d银两", GetSilverGain());
  ShowMsgBox(UTF8ToGB18030(text.c_str()));
}

void CSmUIZhaoCaiShenFuDlg::OnClose() { setVisible(false); }

bool CSmUIZhaoCaiShenFuDlg::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  // A hidden dialog must not take touches meant for what lies beneath it.
  if (!isVisible()) return false;
  return IsTouchInRootWnd(touch->getLocation());
}
