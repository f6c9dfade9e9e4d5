/*
 * Drives the arena screen around an embedded opponent list. BuildDlg builds that list and hangs it
 * in the layout; SetCreditBoardInfo takes a board reply, passes its lists on, opens the screen if
 * it was waiting and stores the figures that RefreshPlayerInfo writes out. ShowDlg handles the
 * main bar and the waiting notice and calls setVisible, which keeps the background and the
 * opponent list in step with the screen.
 */
#include "game/dialogs/competition/CSmUIGymkhana.h"

#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kSubZOrder = 100;

void SetLabelGbkText(CSmLabel* label, const std::string& gbkText) {
  if (label != nullptr) label->SetStringFormat("%s", gbkText.c_str());
}

}  // namespace

CSmUIGymkhana::~CSmUIGymkhana() {
  // Members are destroyed before the base class, so without this the node tree would still hold a
  // child that no longer exists. A list that was never attached has no parent and needs nothing.
  if (m_sGykSub.getParent() != nullptr) m_sGykSub.removeFromParentAndCleanup(true);
}

void CSmUIGymkhana::SetDialogs(CSmUICommonBgFullDlg* background, CSmUIMain* main, CSmUIRoleWnd* checkWnd) {
  m_pBackground = background;
  m_pMain = main;
  m_sGykSub.SetRoleWnd(checkWnd);
}

gx::GxNode* CSmUIGymkhana::LeftPanel() { return GetWindow("DouFa_left"); }

bool CSmUIGymkhana::BuildDlg() {
  if (!BuildByXml("DouFa.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIGymkhana::OnCloseClicked));
  RegisterCallFunc("bt_jingji", static_cast<gx::SEL_CALLFUNC>(&CSmUIGymkhana::OnJingJiClicked));
  RegisterCallFuncWithSender("bt_fanji", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIGymkhana::OnFanJiClicked));
  RegisterCallFunc("bt_duihuan", static_cast<gx::SEL_CALLFUNC>(&CSmUIGymkhana::OnDuiHuanClicked));
  CSmUIXMLBase* left = GetWindow("DouFa_left");
  if (left != nullptr) m_pHeadImage = left->GetImage("image_player_head");
  CSmUIXMLBase* middle = GetWindow("mid_dlg");
  if (middle != nullptr) {
    m_pFirstMsg = middle->GetLabel("label_my_first_msg");
    if (gx::GxNode* role = middle->FindWnd("role_0")) role->setVisible(false);
  }
  for (const char* name : {"bt_left", "bt_right"}) {
    if (gx::GxNode* button = GetMenuItem(name)) button->setVisible(false);
  }
  if (!m_sGykSub.BuildDlg()) {
    gx::GxLog("CSmUIGymkhana m_sGykSub Build");
    return false;
  }
  if (gx::GxNode* root = GetRootWnd()) root->addChild(&m_sGykSub, kSubZOrder);
  // The list hangs under the layout's root and not inside the middle window, so it has to take
  // over that window's position.
  if (middle != nullptr) m_sGykSub.setPosition(middle->getPosition());
  // Starts hidden; from here on setVisible shows and hides it together with the screen.
  m_sGykSub.setVisible(false);
  m_pChatScroll = GetScrollWindow("scroll_view");
  // These rows are laid out before any log line exists, so they fill as blank ones; ClearChat and
  // AddChat set other row counts later.
  if (m_pChatScroll != nullptr) m_pChatScroll->RefreshTableView(kBuiltRows, true, true);
  if (left != nullptr) {
    ResetNodeEffect(left->GetImage("image_player_bg"), kStandCircleEffect, kNodeEffectZ, kStandCircleEffectTag);
  }
  SetTouchEnable(true);
  return true;
}

void CSmUIGymkhana::SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply) {
  if (m_pFirstMsg != nullptr) m_pFirstMsg->setVisible(reply.m_Rank == 0);
  m_sGykSub.SetRoleInfoList(reply.m_List1, reply.m_List2);
  // The lists are already in place here, so the screen opens on the new opponents. ShowDlg also
  // clears the flag, so a later reply refreshes the screen without opening it.
  if (m_bWaitServerRt) ShowDlg(true);
  // The reply counts ranks from zero: 0 is shown as 1. A shown rank of 0, also the value before
  // any reply, makes RefreshPlayerInfo print 未进榜.
  m_nShownRank = static_cast<int>(reply.m_Rank + 1);
  const SActPlayerInfo* own = GetOwnPlayerInfo();
  m_llOwnPower = own != nullptr ? static_cast<int32_t>(GetPlayerPower(*own)) : 0;
  m_PerHalfHour = reply.m_Value;
  // Has to follow the assignments above, as it reads m_nShownRank and m_PerHalfHour.
  RefreshPlayerInfo();
  char text[64];
  std::snprintf(text, sizeof text, UTF8ToGB18030("你的排名：%d").c_str(), m_nShownRank);
  SetLabelGbkText(GetLabel("label_my_sort_num"), text);
  // The buffer can be reused because the call above has already turned its text into a
  // std::string.
  std::snprintf(text, sizeof text, UTF8ToGB18030("竞技值：%d").c_str(), static_cast<int>(m_llOwnPower));
  SetLabelGbkText(GetLabel("label_jingjizhi"), text);
  SetLabelGbkText(GetLabel("lab_xia_1"), UTF8ToGB18030("战胜对手可以提升竞技排名；"));
  SetLabelGbkText(GetLabel("lab_xia_2"), UTF8ToGB18030("竞技排名越高可以获得的积分越多；"));
  SetLabelGbkText(GetLabel("lab_xia_3"), UTF8ToGB18030("每1点积分可以兑换1点荣誉；"));
}

void CSmUIGymkhana::RefreshPlayerInfo() {
  const SActPlayerInfo* own = GetOwnPlayerInfo();
  // Without an own player record nothing is rewritten, and the labels keep what they showed.
  if (own == nullptr) return;
  const SActCharacterInfo& me = own->m_CharInfo;
  const VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  const int kind = CSmUIGykSub::kArenaVigorKind;
  // These labels are looked up within the left panel; the ones after this block are looked up from
  // the dialog itself.
  if (auto* left = dynamic_cast<CSmUIXMLBase*>(LeftPanel())) {
    if (CSmLabel* level = left->GetLabel("label_player_level_num")) level->SetStringFormat("%d", me.GetClientShowLevel());
    if (CSmLabel* rank = left->GetLabel("label_player_paiming_num")) {
      if (m_nShownRank == 0) {
        SetLabelGbkText(rank, UTF8ToGB18030("未进榜"));
      } else {
        rank->SetStringFormat("%d", m_nShownRank);
      }
    }
    if (CSmLabel* count = left->GetLabel("label_todaycount_num")) count->SetStringFormat("%d", vigor.m_D[kind]);
    SetLabelGbkText(left->GetLabel("label_player_name"), me.m_strName);
    if (CSmLabel* power = left->GetLabel("label_player_zhanli_num")) {
      power->SetStringFormat("%d", static_cast<int>(GetPlayerPower(*own)));
    }
    if (CSmLabel* prize = left->GetLabel("label_player_jingjizhi_num")) prize->SetStringFormat("%d", m_nPrize);
  }
  if (CSmLabel* points = GetLabel("lab_jiangli_miaoshu")) {
    points->SetStringFormat(UTF8ToGB18030("当前排名每30分钟获得积分%d").c_str(), static_cast<int>(m_PerHalfHour));
  }
  SetLabelBMFontText(GetLabelBMFont("lab_top_zi2"), "%d", me.m_Vigor);
  SetLabelBMFontText(GetLabelBMFont("lab_top_zi1"), "%d", vigor.m_C[kind]);
  // The figure comes from the player in the scene, not from the player record. When there is none,
  // the avatar shown before stays.
  if (auto* figure = dynamic_cast<CSmPlayer*>(GetMyPlayer())) {
    const int sex = figure->GetSex();
    // The name joins a prefix chosen by sex and the profession number: sex 1 with profession 2
    // gives NanZhuJue2.
    const std::string name = (sex == 1 ? "NanZhuJue" : "NvZhuJue") + std::to_string(figure->GetProfession());
    ShowRoleAvatar(figure->GetProfession(), sex, name, figure->GetFashionDressID());
  }
  // A prize above zero asks for kPrizeEffect on the exchange button; zero or less passes -1 in its
  // place.
  ResetNodeEffect(GetMenuItem("bt_duihuan"), m_nPrize > 0 ? kPrizeEffect : -1, kNodeEffectZ, -1);
}

bool CSmUIGymkhana::ShowRoleAvatar(int profession, int sex, const std::string& name, int fashionId) {
  return ShowBoardFigure(m_pHeadImage, profession, sex, name, fashionId);
}

void CSmUIGymkhana::ShowDlg(bool show) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(show, false);
  setVisible(show);
  // Cleared on hiding too, so a reply that arrives after the player has closed the screen does not
  // open it again.
  m_bWaitServerRt = false;
  if (show) {
    if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(false);
  }
}

void CSmUIGymkhana::setVisible(bool show) {
  if (m_pBackground != nullptr) m_pBackground->ShowBg(show, true);
  // The screen can be hidden or shown before BuildDlg has run, and the list is left alone until it
  // is built.
  if (m_sGykSub.IsBuild()) m_sGykSub.setVisible(show);
  CSmUIXMLBase::setVisible(show);
}

void CSmUIGymkhana::OnJingJiClicked() {
  // Calls setVisible and not ShowDlg, so the main bar and the wait flag stay untouched while the
  // main screen takes over.
  setVisible(false);
  if (m_pMain != nullptr) m_pMain->OnChuMoClicked();
}

// Only sends the claim. m_nPrize keeps its value until SetPerGetPrize is called, and the label and
// button effect follow at the next RefreshPlayerInfo.
void CSmUIGymkhana::OnDuiHuanClicked() {
  S_DeadWar_GetBoardPrize claim;
  claim.m_Flag1 = 0;
  claim.m_Flag2 = 1;
  claim.m_Flag3 = 0;
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarGetBoardPrize, claim, false);
}
