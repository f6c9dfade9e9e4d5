// The reward centre: its list, claims and money labels.
#include "game/dialogs/activities/CSmUIJiangLi.h"

#include <algorithm>

#include "game/data/TextFormat.h"
#include "game/dialogs/activities/RewardIcon.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

namespace {

// For these two kinds the progress is a place in a ranking, where a smaller number is better. The
// other kinds count up towards their target.
constexpr uint8_t kTopRankKind = 19;
constexpr uint32_t kTopRankLimit = 100;
constexpr uint8_t kWideRankKind = 21;
constexpr uint32_t kWideRankLimit = 10000;
constexpr float kRewardIconPoints = 88;
constexpr int kClaimEffect = 277;
constexpr int kClaimEffectTag = 100024;
constexpr uint32_t kNoSuccessor = 0xFFFFFFFF;
constexpr const char* kClaimBagText = "背包空间不足，可能造成新得到道具的遗失，请清理背包空间！";

// A place beyond its kind's limit reads as not ranked. With kind 19, a current value of 101 gives
// that text, while 100 against a target of 50 gives both places. The result is UTF-8, so the
// caller converts it before it reaches a label.
std::string ProgressText(const SJiangLiInfo& reward) {
  // Kinds other than 19 also get the wide limit here, but a kind that is neither 19 nor 21 returns
  // before it is used.
  const uint32_t limit = reward.m_Kind == kTopRankKind ? kTopRankLimit : kWideRankLimit;
  if (reward.m_Kind != kTopRankKind && reward.m_Kind != kWideRankKind) {
    return FormatToString("进度：%u/%u", reward.m_CurrentValue, reward.m_TargetValue);
  }
  if (reward.m_CurrentValue > limit) return "进度：未上榜";
  return FormatToString("进度：%u名/%u名", reward.m_CurrentValue, reward.m_TargetValue);
}

}  // namespace

CSmUIJiangLi::CSmUIJiangLi() { SetTouchEnable(true); }

bool CSmUIJiangLi::BuildDlg() {
  if (!BuildByXml("ui_JiangLi_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIJiangLi::OnCloseClicked));
  RegisterCallFunc("bt_Activity", static_cast<gx::SEL_CALLFUNC>(&CSmUIJiangLi::OnActivityClicked));
  RegisterCallFuncWithSender("bt_ActivityEnter",
                             static_cast<gx::SEL_OBJECTFUNC>(&CSmUIJiangLi::OnActivityEnterClicked));
  // Both buttons are optional: a layout without them still builds.
  if (gx::GxMenuItem* rewards = GetMenuItem("bt_JiangLi")) rewards->setEnabled(false);
  if (gx::GxMenuItem* mail = GetMenuItem("bt_Mail")) mail->setVisible(false);
  return true;
}

// The dialog shows at once, with the rows of the previous list until SetList replaces them.
void CSmUIJiangLi::RequestList() {
  SCC2GS_RequestList request;
  SendMsgClientToGameServer(NMSG_C_GS_RequestList, request, false);
  ShowGameWaiting(true);
  ShowDlg();
}

// Two passes over the input keep the received order inside each group: A, B, C, D with reached
// flags 0, 1, 0, 1 become B, D, A, C. The argument must not be the reference from GetList(), since
// the member is cleared before the input is read.
void CSmUIJiangLi::SetList(const std::vector<SJiangLiInfo>& list) {
  m_JiangLiList.clear();
  std::copy_if(list.begin(), list.end(), std::back_inserter(m_JiangLiList),
               [](const SJiangLiInfo& reward) { return reward.m_Reached != 0; });
  std::copy_if(list.begin(), list.end(), std::back_inserter(m_JiangLiList),
               [](const SJiangLiInfo& reward) { return reward.m_Reached == 0; });
  if (CSmUIXMLScrollBase* table = GetScrollWindow("scroll_list")) {
    table->RefreshTableView(static_cast<int>(m_JiangLiList.size()), true, true);
  }
}

// The claimed entry is looked up by ID, not by row, because positions can change between the
// request and its answer. An ID that is not in the list brings no message and no change.
void CSmUIJiangLi::OnAward(const S_GS_C_JiangLiAward& award) {
  const auto at = std::find_if(m_JiangLiList.begin(), m_JiangLiList.end(),
                               [&](const SJiangLiInfo& reward) { return reward.m_RewardID == award.m_ClaimedID; });
  if (at == m_JiangLiList.end()) return;
  // The message has to come before the entry is erased or overwritten, as it takes the name and
  // description from it. Those two are joined unconverted; only the literals are turned from UTF-8
  // into GB18030.
  ShowMsgBox(UTF8ToGB18030("成就达成：") + at->m_Name + UTF8ToGB18030("，") + at->m_Description + UTF8ToGB18030("。"));
  // A follow-up takes over the claimed entry's position even when it is not yet reached, so the
  // claimable-first order is only restored by the next SetList.
  if (award.m_FollowUp.m_RewardID == kNoSuccessor) {
    m_JiangLiList.erase(at);
  } else {
    *at = award.m_FollowUp;
  }
  // After an erase the later entries move up one index, and OnScrollWndScroll hides a row whose
  // index the shorter list no longer reaches.
  if (CSmUIXMLScrollBase* table = GetScrollWindow("scroll_list")) UpdateTableViewVisibleCells(table->GetTableView());
}

// A null text leaves its label as it was.
void CSmUIJiangLi::RefreshMoney() {
  if (const char* ingots = GetPlayerCurrencyText(0)) SetLabelBMFontText(GetLabelBMFont("lab_YuanBao_Numb"), "%s", ingots);
  if (const char* silver = GetPlayerCurrencyText(1)) SetLabelBMFontText(GetLabelBMFont("lab_YinLiang_Numb"), "%s", silver);
}

void CSmUIJiangLi::setVisible(bool show) {
  // The comparison needs the old state, so it stands before the base call. Showing a dialog that
  // is already shown leaves the background and the bar alone.
  if (show != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(show, true);
      ui->m_UIMainUp.SetBarHidden(show, true);
    }
  }
  CSmUIXMLBase::setVisible(show);
}

void CSmUIJiangLi::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  CSmLabel* name = row->GetLabel("label_ActivityName");
  CSmLabel* description = row->GetLabel("label_ActivityDescribe");
  gx::GxNode* icon = row->GetImage("pic_ActivityIcon1");
  gx::GxMenuItem* claim = row->GetMenuItem("bt_ActivityEnter");
  CSmLabel* doing = row->GetLabel("label_Doing");
  if (name == nullptr || description == nullptr || icon == nullptr || claim == nullptr || doing == nullptr) return;
  // A row beyond the list is hidden rather than left with the texts of an earlier entry.
  if (index >= m_JiangLiList.size()) {
    row->setVisible(false);
    return;
  }
  const SJiangLiInfo& reward = m_JiangLiList[index];
  SetLabelText(name, "%s", reward.m_Name.c_str());
  SetLabelText(description, "%s", reward.m_Description.c_str());
  SetLabelText(row->GetLabel("label_JinDu"), "%s", UTF8ToGB18030(ProgressText(reward).c_str()).c_str());
  gx::GxSprite* sprite = GetWindowSprite(icon);
  if (sprite == nullptr) return;
  SetSpriteItemIcon(sprite, ItemIconFile(static_cast<int>(reward.m_Icon)), kRewardIconPoints);
  const bool claimable = reward.m_Reached != 0;
  claim->setVisible(claimable);
  // This runs for unclaimable rows too, with -1 in place of an effect number, because the same row
  // panel may have shown a claimable reward before.
  ResetNodeEffect(claim, claimable ? kClaimEffect : -1, kNodeEffectZ, kClaimEffectTag);
  doing->setVisible(!claimable);
  row->setVisible(true);
}

// The row index comes from the list cell that holds the pressed button, and i stays negative
// unless ListCellOf sets it.
void CSmUIJiangLi::OnActivityEnterClicked(gx::GxObject* sender) {
  int i = -1;
  if (ListCellOf(dynamic_cast<gx::GxNode*>(sender), i) == nullptr || i < 0) return;
  CSmUIBase* ui = GetUI();
  // Without the UI root the bag cannot be checked, so that case is handled like a full bag: the
  // message shows and no claim is sent.
  if (ui == nullptr || ui->m_UIRoleWnd.GetFreePos_ItemPanel() == 0) {
    ShowMsgBox(UTF8ToGB18030(kClaimBagText));
    return;
  }
  // The list may have shrunk since the row was drawn, so the index is checked again before use.
  if (static_cast<size_t>(i) >= m_JiangLiList.size()) return;
  SCC2GS_RequestAward request;
  // Only the ID is sent. The entry stays in the list until OnAward finds it by that same ID.
  request.m_RewardID = m_JiangLiList[static_cast<size_t>(i)].m_RewardID;
  SendMsgClientToGameServer(NMSG_C_GS_RequestAward, request, false);
  ShowGameWaiting(true);
}
