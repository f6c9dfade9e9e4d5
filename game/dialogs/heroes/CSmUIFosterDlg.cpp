// The foster dialog: modes, the foster and one-key foster requests with
// their refusals, and the redraw of the role's values and the free counts.
#include "game/dialogs/heroes/CSmUIFosterDlg.h"

#include <algorithm>
#include <string>

#include "game/data/CommonFunctions.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/heroes/FreeCountColours.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/input/GxTouch.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The foster values of the formula parameters, and the cost factors.
constexpr size_t kPointCostParam = 0;
// These two bases are scaled by an activity factor before use; the point cost at index 0 is taken
// as it stands.
constexpr size_t kVipBaseParam = 1;
constexpr size_t kZhanHunBaseParam = 2;
// Arguments for GetCostFactor that pick a factor, not multipliers themselves.
constexpr int kZhanHunCoff = 5;
constexpr int kVipCoff = 6;

// Ordered as EMode, because SelectMode uses the mode as the index.
const char* const kModeButtons[] = {"chk_foster_money", "chk_foster_point", "chk_foster_VIP"};


// Without a player record the purse reads as 0, so a cost above 0 is refused and nothing is
// dereferenced.
long long ZhanHun() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  return player != nullptr ? player->GetZhanHun() : 0;
}

long long Ingots() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  return player != nullptr ? player->GetPoint() : 0;
}

// How many times the amount pays the cost; a cost of 0 pays for nothing, so
// no foster counts as affordable from it.
long long TimesPaid(long long amount, int cost) { return cost > 0 ? amount / cost : 0; }

// Every mode but kPoint reads the VIP counter, so a caller must rule out kMoney first, as OnFoster
// does.
bool FreeLeft(int mode) {
  const int counter =
      mode == CSmUIFosterDlg::kPoint ? CSmUIFosterDlg::kPointFreeCounter : CSmUIFosterDlg::kVipFreeCounter;
  return g_GameData.m_sVipInfo.GetLeftCount(static_cast<uint16_t>(counter)) > 0;
}

// Too few ingots: the question whose OK is the main screen's go-recharge.
void AskToBuyIngots() {
  // The callback fetches the UI root when OK is pressed instead of capturing it now, and does
  // nothing if there is none by then.
  ShowMsgBox(UTF8ToGB18030("您的元宝不够，前去购买？"), true, [] {
    if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnAddMoneyPointClicked();
  });
}

// One free-count line: the fosters left today in green, else the daily
// maximum in white.
void ShowFreeLine(CSmLabel* line, int counter) {
  if (line == nullptr) return;
  const uint16_t left = g_GameData.m_sVipInfo.GetLeftCount(static_cast<uint16_t>(counter));
  // With 2 of 5 left the line speaks of 2 free today; with 0 left it speaks of 5 free daily.
  if (left > 0) {
    line->setString(FormatToString("今日免费%d次", left).c_str());
    line->setColor(kFreeLeftColour);
  } else {
    line->setString(
        FormatToString("每日免费%d次", g_GameData.m_sVipInfo.GetMaxCount(static_cast<uint16_t>(counter))).c_str());
    line->setColor(kNoFreeColour);
  }
}

}  // namespace

// A base of 200 with a factor of 0.8 costs 160. The factor is read on each call, so a cost is not
// to be kept across a change of activity.
int CSmUIFosterDlg::GetZhanHunCost() {
  const float factor = g_GameData.m_sPlayerDynamicActivityCoff.GetCostFactor(kZhanHunCoff);
  return ROUND(static_cast<float>(gFormulaPara_Orlyx.m_FosterParams[kZhanHunBaseParam]) * factor);
}

int CSmUIFosterDlg::GetVipPointCost() {
  const float factor = g_GameData.m_sPlayerDynamicActivityCoff.GetCostFactor(kVipCoff);
  return ROUND(static_cast<float>(gFormulaPara_Orlyx.m_FosterParams[kVipBaseParam]) * factor);
}

// Only the VIP cost goes through the activity factor. A mode outside the enum costs 0 ingots, like
// kMoney.
int CSmUIFosterDlg::GetIngotCost(int mode) {
  if (mode == kPoint) return gFormulaPara_Orlyx.m_FosterParams[kPointCostParam];
  return mode == kVip ? GetVipPointCost() : 0;
}

bool CSmUIFosterDlg::BuildDlg() {
  if (!BuildByXml("ui_Foster_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("chk_foster_money", gx::gxSelector(&CSmUIFosterDlg::OnSelectMoney));
  RegisterCallFunc("chk_foster_point", gx::gxSelector(&CSmUIFosterDlg::OnSelectPoint));
  RegisterCallFunc("chk_foster_VIP", gx::gxSelector(&CSmUIFosterDlg::OnSelectVip));
  RegisterCallFunc("bt_foster", gx::gxSelector(&CSmUIFosterDlg::OnFoster));
  RegisterCallFunc("bt_Fastfoster", gx::gxSelector(&CSmUIFosterDlg::OnFastFoster));
  RegisterCallFunc("bt_save", gx::gxSelector(&CSmUIFosterDlg::OnSave));
  RegisterCallFunc("bt_cancel", gx::gxSelector(&CSmUIFosterDlg::OnCancel));
  for (int i = 0; i < kValues; ++i) {
    const std::string n = std::to_string(i);
    m_pHaveLabel[i] = GetLabelBMFont("label_have_" + n);
    m_pNewLabel[i] = GetLabelBMFont("label_new_" + n);
    m_pBar[i] = GetImageZoom("foster_line_" + n);
  }
  m_pZhanHunLabel = GetLabelBMFont("label_PlayerZhanHun");
  m_pZhanHunCostLabel = GetLabelBMFont("label_XHZH");
  // This is SelectMode and not OnSelectMode, since the latter also updates the two foster buttons,
  // whose pointers are filled only further down.
  SelectMode(kMoney);
  SetNodeShown(GetMenuItem("bt_foster"), true);
  SetNodeShown(GetMenuItem("bt_save"), false);
  SetNodeShown(GetMenuItem("bt_cancel"), false);
  m_pFosterButton = GetMenuItem("bt_foster");
  m_pFastFosterButton = GetMenuItem("bt_Fastfoster");
  m_pPointCostLabel = ::GetLabelBMFont(FindWnd("pic_MDP3"), "lbl_point_num");
  m_pVipCostLabel = ::GetLabelBMFont(FindWnd("pic_ZZCW"), "lbl_Vip_point_Num");
  return true;
}

bool CSmUIFosterDlg::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  return isVisible() && IsTouchInRootWnd(touch->getLocation());
}

void CSmUIFosterDlg::setVisible(bool visible) {
  // Read before the base call changes it. Only the step from hidden to shown redraws; showing a
  // dialog already shown does nothing more.
  const bool wasVisible = isVisible();
  CSmUIXMLBase::setVisible(visible);
  if (!visible || wasVisible) return;
  RefreshFosterInfo();
  RefreshFreeCounts();
}

void CSmUIFosterDlg::OnSelectMode(int mode) {
  SelectMode(mode);
  UpdateFosterButtons(mode);
}

void CSmUIFosterDlg::SelectMode(int mode) {
  // Keeps m_nMode within 0 to 2, which also keeps the index into kModeButtons in range. A refused
  // mode leaves the buttons as they were.
  if (mode < kMoney || mode > kVip) return;
  m_nMode = mode;
  for (int other = kMoney; other <= kVip; ++other) SetButtonEnabled(GetMenuItem(kModeButtons[other]), other != mode);
}

void CSmUIFosterDlg::UpdateFosterButtons(int mode) {
  // For a cost above 0 "pays at least once" is amount / cost >= 1. A cost of
  // 0 lets the single foster through but gives one-key foster no count.
  const int zhanHunCost = GetZhanHunCost();
  const bool zhanHunPays = ZhanHun() >= zhanHunCost;
  if (mode == kMoney) {
    SetButtonEnabled(m_pFosterButton, zhanHunPays);
    SetButtonEnabled(m_pFastFosterButton, false);
    return;
  }
  const int ingotCost = GetIngotCost(mode);
  // With 500 ZhanHun at a cost of 200 but 30 ingots at a cost of 50, the second test fails and
  // both buttons go off.
  const bool pays = zhanHunPays && Ingots() >= ingotCost;
  SetButtonEnabled(m_pFosterButton, pays);
  SetButtonEnabled(m_pFastFosterButton, pays && zhanHunCost > 0 && ingotCost > 0);
}

// Looks the record up anew on each call, by the table ID the role window holds. Callers use the
// pointer at once and do not store it.
SActBuddyInfo* CSmUIFosterDlg::FindRole() {
  const CSmUIRoleWnd* role = GetOwnRoleWnd();
  CSmBuddyMng* buddies = GetMyBuddyMng();
  if (role == nullptr || buddies == nullptr) return nullptr;
  return buddies->GetBuddyInfoByID(static_cast<uint32_t>(role->GetBuddyExcelID()));
}

// Returns true once it has told the player why, so the caller just stops. The role is tested
// first, so a player lacking both sees only the message about the role.
bool CSmUIFosterDlg::RefuseRoleOrZhanHun(const SActBuddyInfo* role) {
  if (role == nullptr) {
    ShowMsgBox(UTF8ToGB18030("对不起，参悟位置空缺！"));
    return true;
  }
  if (ZhanHun() < GetZhanHunCost()) {
    ShowMsgBox(UTF8ToGB18030("对不起，您的荣誉不够！"));
    return true;
  }
  return false;
}

void CSmUIFosterDlg::OnFoster() {
  if (RefuseRoleOrZhanHun(FindRole())) return;
  // While free fosters are left today no ingots are needed.
  if (m_nMode != kMoney && !FreeLeft(m_nMode) && Ingots() < GetIngotCost(m_nMode)) {
    AskToBuyIngots();
    return;
  }
  SendFoster(NMSG_C_GS_RoleFoster);
}

void CSmUIFosterDlg::OnFastFoster() {
  // Tested before the role and the ZhanHun, so a player at level 0 sees the VIP question and no
  // other refusal.
  if (g_GameData.m_sVipInfo.m_VipLevel == 0) {
    ShowMsgBox(UTF8ToGB18030("VIP权限不足，无法使用该功能，是否前往提升VIP等级?"), true,
                 [] {
                   if (CSmUIBase* ui = GetUI()) ui->m_UIMissionSelDlg.OnGoVipOK();
                 });
    return;
  }
  if (RefuseRoleOrZhanHun(FindRole())) return;
  const int zhanHunCost = GetZhanHunCost();
  // A cost of 0 counts nothing: one-key foster has no number of times to offer.
  const long long n = TimesPaid(ZhanHun(), zhanHunCost);
  // The refusal above already ensured one payment for a cost above 0, so only a cost of 0 or less
  // ends here.
  if (n < 1) return;
  std::string question;
  if (m_nMode == kMoney) {
    question = FormatToString("可参悟%lld次，消耗%lld荣誉，确定要一键参悟？", n, n * zhanHunCost);
  } else {
    const int ingotCost = GetIngotCost(m_nMode);
    if (Ingots() < ingotCost) {
      AskToBuyIngots();
      return;
    }
    // The scarcer purse sets the number: 1000 ZhanHun at 200 pay 5 times, 120 ingots at 50 pay 2
    // times, so k is 2 and the question names 400 ZhanHun and 100 ingots.
    const long long k = std::min(n, TimesPaid(Ingots(), ingotCost));
    if (k < 1) return;
    question =
        FormatToString("可参悟%lld次，消耗%lld荣誉，消耗%lld元宝，确定要一键参悟？", k, k * zhanHunCost, k * ingotCost);
  }
  // The callback holds this dialog's pointer, so the dialog must outlive the question.
  ShowMsgBox(UTF8ToGB18030(question.c_str()), true, [this] { OnFastFosterConfirm(); });
}

// The request carries no count. Mode and role are read now, when OK is pressed, and the number in
// the question stays on the client.
void CSmUIFosterDlg::OnFastFosterConfirm() { SendFoster(NMSG_C_GS_RoleFosterOneGo); }

// Foster, one-key foster and save send the same record and differ only in the message ID. Without
// a role window the record carries kNoBuddy.
void CSmUIFosterDlg::SendFoster(unsigned short msgID) {
  const CSmUIRoleWnd* role = GetOwnRoleWnd();
  SCC2GS_RoleFosterAttr request;
  request.m_Mode = static_cast<uint8_t>(m_nMode);
  request.m_BuddyTableID = role != nullptr ? static_cast<uint32_t>(role->GetBuddyExcelID()) : SActBuddyInfo::kNoBuddy;
  SendMsgClientToGameServer(msgID, request, false);
}

void CSmUIFosterDlg::OnSave() {
  SendFoster(NMSG_C_GS_RoleFosterSave);
  // Redraws at once from the record the client holds, without waiting for the answer, and so hides
  // the save and cancel buttons again.
  RefreshFosterInfo();
}

// Sends nothing to the server: it only restores the buttons and empties the new-value labels.
void CSmUIFosterDlg::OnCancel() { RefreshFosterInfo(); }

// Changes what is visible, not what is enabled; the enabled state is left to the callers and to
// RefreshPurse.
void CSmUIFosterDlg::ResetButtons() {
  SetNodeShown(m_pFosterButton, true);
  SetNodeShown(m_pFastFosterButton, true);
  SetNodeShown(GetMenuItem("bt_save"), false);
  SetNodeShown(GetMenuItem("bt_cancel"), false);
  for (gx::GxLabelBMFont* label : m_pNewLabel) SetLabelBMFontText(label, "%s", "");
}

void CSmUIFosterDlg::RefreshFosterInfo() {
  ResetButtons();
  RefreshFosterValues();
}

void CSmUIFosterDlg::RefreshFosterValues() {
  // Comes before the role test, so the waiting display also ends when no role is found.
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(false);
  const SActBuddyInfo* role = FindRole();
  if (role == nullptr) {
    ClearFosterInfo();
    return;
  }
  for (int i = 0; i < kValues; ++i) {
    const int value = role->m_Foster.m_First[i];
    const int most = role->m_Foster.m_Second[i];
    // The text keeps the raw numbers, so 150 of 120 reads "150/120" although the bar below stops
    // at full.
    SetLabelBMFontText(m_pHaveLabel[i], "%d/%d", value, most);
    if (m_pBar[i] == nullptr) continue;
    // At most full. A maximum of 0 divides into nothing: full for a value
    // above 0, else empty; a bar never shrinks below nothing.
    const float fraction = most != 0 ? std::min(static_cast<float>(value) / static_cast<float>(most), 1.0f)
                                     : (value > 0 ? 1.0f : 0.0f);
    // 30 of 120 gives 0.25, 150 of 120 is cut from 1.25 to 1, and -6 of 120 is raised from -0.05
    // to 0.
    m_pBar[i]->setZoomScale(std::max(fraction, 0.0f));
    // ClearFosterInfo hides the bars, so they must be shown again once a role is found.
    m_pBar[i]->setVisible(true);
  }
  RefreshPurse();
}

void CSmUIFosterDlg::RefreshPurse() {
  SetLabelBMFontText(m_pPointCostLabel, "%d", GetIngotCost(kPoint));
  SetLabelBMFontText(m_pVipCostLabel, "%d", GetVipPointCost());
  SetLabelBMFontText(m_pZhanHunLabel, "%lld", ZhanHun());
  const int cost = GetZhanHunCost();
  SetLabelBMFontText(m_pZhanHunCostLabel, "%d", cost);
  // Without a role the foster stays off, as the values' clearing left it.
  SetButtonEnabled(m_pFosterButton, FindRole() != nullptr && ZhanHun() >= cost);
}

void CSmUIFosterDlg::ClearFosterInfo() {
  for (int i = 0; i < kValues; ++i) {
    SetLabelBMFontText(m_pHaveLabel[i], "%s", "");
    SetNodeShown(m_pBar[i], false);
  }
  ResetButtons();
  // ResetButtons has just shown this button; it is disabled because there is no role to foster.
  SetButtonEnabled(m_pFosterButton, false);
}

void CSmUIFosterDlg::RefreshFreeCounts() {
  ShowFreeLine(GetLabel("lbl_vip_yuanbao_desc"), kPointFreeCounter);
  CSmLabel* vipLine = GetLabel("lbl_vip_zhizun_desc");
  // A daily maximum of 0 hides the whole line instead of announcing 0 free fosters a day. The line
  // for mode 1 has no such test.
  const bool vipFree = g_GameData.m_sVipInfo.GetMaxCount(kVipFreeCounter) > 0;
  SetNodeShown(vipLine, vipFree);
  if (vipFree) ShowFreeLine(vipLine, kVipFreeCounter);
}
