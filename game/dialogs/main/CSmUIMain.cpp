/*
 * Builds the main screen from its layout and keeps the notice marks on its buttons. BuildDlg runs
 * the steps in a fixed order: handlers, member look-up, start state, then rows, stick and chat;
 * the start state already uses the buttons found by the look-up. Marks are addressed by index:
 * MarkButton turns the index into a button, and SetButtonTipMark and GetTipMark find the effect
 * there by its tag. The mark state lives in the node tree, not in fields of its own.
 */
#include "game/dialogs/main/CSmUIMain.h"

#include <string>

#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/NumberBadge.h"
#include "game/ui/ScreenFitting.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The position in this list is the index in m_pFirstRow, as it is for the second list and
// m_pSecondRow, so reordering the names reorders the rows.
constexpr const char* kFirstRowNames[CSmUIMain::kFirstRowCount] = {"bt_System", "bt_HuoDong", "bt_ChuMo"};
constexpr const char* kSecondRowNames[CSmUIMain::kSecondRowCount] = {
    "bt_zhuizong", "bt_map", "bt_ShangCheng", "bt_zhaocai", "bt_JingJi", "bt_boss", "bt_richang", "bt_JingJiChang"};

// The button of each notice mark (null: the mark names none) and its effect.
constexpr const char* kMarkButtons[CSmUIMain::kMarkCount] = {
    "bt_ShouChong", "bt_BaoYue", "bt_DynamicActivity", nullptr, "bt_youjian", "bt_richang", "bt_boss", nullptr,
    "bt_yaojiang"};
// Runs parallel to kMarkButtons. Mark 3 has neither button nor effect; mark 7 has no name but does
// have an effect, because its button is m_pCurRewardBtn.
constexpr int kMarkEffects[CSmUIMain::kMarkCount] = {277, 277, 277, -1, 277, 70, 70, 70, 277};
// The day-task mark is the button's looping node effect; the others are
// effects of their own, one child each under this tag.
constexpr int kDayTaskMark = 5;
constexpr int kOnlineRewardMark = 7;
constexpr int kMarkZOrder = 50;
// The index is added to it, so mark 4 has the tag 100204 on its button.
constexpr int kMarkTagBase = 100200;
constexpr int kNodeEffectTag = 100023;
constexpr int kNodeEffectZOrder = 20;

// Hidden at build; nothing in the screen shows the arena and system prizes.
constexpr const char* kHiddenAtBuild[] = {
    "bt_AddVigor",  "main_up_pic",           "bt_BaoYue",        "main_screen_chat_bt",   "main_chat",
    "RewardVigor_bt", "bt_BoardPrize_Gymkhana", "bt_SysPrize_Item", "bt_BoardPrize_DeadWar", "bt_zhaocai",
    "lbl_TiYan_TimeShow"};
// The badge anchors of the three prize buttons, badged 1 at build.
constexpr const char* kPrizeBadges[] = {"label_gymkhana_number_pos", "label_deadwar_number_pos",
                                        "label_sysprize_number_pos"};

// Accepts null, so the result of a failed Find can be passed straight in.
void ShowNode(gx::GxNode* node, bool show) {
  if (node != nullptr) node->setVisible(show);
}

}  // namespace

// m_pChatMeasurer borrows the object that m_pLabelMeasurer owns. Members are initialised in the
// order of their declaration, so the owner has to be declared first.
CSmUIMain::CSmUIMain()
    : m_pLabelMeasurer(std::make_unique<CLabelChatMeasurer>()), m_pChatMeasurer(m_pLabelMeasurer.get()) {
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIMain::OnSecondTick), 1.0f);
}

// The screen may go without ever joining a running scene (which would have
// cleaned up its timers), so its ticks end here.
CSmUIMain::~CSmUIMain() {
  GetClientMailSystem().DropDialog(this);
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIMain::OnSecondTick));
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIMain::OnTrialTick));
}

// Searches by name through the whole tree below the root window. The walk does not stop at a hit,
// but the check on found keeps the first match when a name occurs twice; without a match the
// result is null.
gx::GxNode* CSmUIMain::Find(const std::string& name) {
  gx::GxNode* found = nullptr;
  ForEachDescendant(GetRootWnd(), [&](gx::GxNode* node) {
    if (found == nullptr && node->getName() == name) found = node;
  });
  return found;
}

void CSmUIMain::SetDialogs(CSmUIMainUp* bar, CSmUIRoleWnd* roleWnd, CSmUIGongGaoDlg* notice) {
  // Plain pointers, not owned here; CloseAllDlgs checks this one, so it may be called before they
  // are set.
  m_pMainUp = bar;
  m_pRoleWnd = roleWnd;
  m_pNoticeDlg = notice;
}

bool CSmUIMain::BuildDlg() {
  if (!BuildByXml("ui_Main.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  MoveNodeLeft(Find("wnd_left"));
  MoveNodeLeft(Find("main_chat"));
  MoveNodeLeft(Find("chat_text_wnd"));
  MoveNodeRight(Find("wnd_right"));
  RegisterButtons();
  // Must come before SetStartState, which hides the online reward buttons through the array filled
  // here.
  LookUpMembers();
  SetStartState();
  PrepareRows();
  PrepareStick();
  PrepareChat();
  RelayoutMainIcons();
  return true;
}

void CSmUIMain::RegisterButtons() {
  // The cast turns a handler of this class into the general callback type; this is valid because
  // the handlers are called on this same object.
  const auto bind = [this](const char* name, void (CSmUIMain::*handler)()) {
    RegisterCallFunc(name, static_cast<gx::SEL_CALLFUNC>(handler));
  };
  bind("bt_leave_ectype", &CSmUIMain::OnLeaveEctypeClicked);
  bind("bt_skip_gif", &CSmUIMain::OnSkipGifClicked);
  bind("bt_HuoDong", &CSmUIMain::OnHuoDongClicked);
  bind("bt_ZhuShou", &CSmUIMain::OnZhuShouClicked);
  bind("bt_JingJi", &CSmUIMain::OnJingJiClicked);
  bind("bt_ShangCheng", &CSmUIMain::OnShangChengClicked);
  bind("bt_zhaocai", &CSmUIMain::OnZhaoCaiClicked);
  bind("bt_BoardPrize_Gymkhana", &CSmUIMain::OnGymkhanaPrizeClicked);
  bind("bt_SysPrize_Item", &CSmUIMain::OnSysPrizeClicked);
  bind("bt_BoardPrize_DeadWar", &CSmUIMain::OnDeadWarPrizeClicked);
  bind("bt_zhuizong", &CSmUIMain::OnZhuiZongClicked);
  bind("bt_map", &CSmUIMain::OnMapClicked);
  bind("bt_boss", &CSmUIMain::OnBossClicked);
  bind("RewardVigor_bt", &CSmUIMain::OnRewardVigorClicked);
  bind("bt_ChuMo", &CSmUIMain::OnChuMoClicked);
  bind("bt_chat", &CSmUIMain::OnChatClicked);
  bind("bt_BaoYue", &CSmUIMain::OnBaoYueClicked);
  bind("bt_ShouChong", &CSmUIMain::OnShouChongClicked);
  // One handler serves the whole numbered series and receives the sender, by which it can tell the
  // buttons apart.
  RegisterCallFuncRange("bt_OnlineReward_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMain::OnOnlineRewardClicked), 0,
                        kOnlineRewardCount);
  bind("bt_System", &CSmUIMain::OnSystemClicked);
  bind("bt_AddVigor", &CSmUIMain::OnAddVigorClicked);
  bind("bt_AddMoneyPoint", &CSmUIMain::OnAddMoneyPointClicked);
  bind("bt_DynamicActivity", &CSmUIMain::OnDynamicActivityClicked);
  // Three buttons lead to the same handler, as do "bt_ren" and "bt_Role" below.
  for (const char* vip : {"bt_VIP", "bt_gongneng", "bt_VipShow"}) bind(vip, &CSmUIMain::OnVipClicked);
  bind("bt_ren", &CSmUIMain::OnRoleClicked);
  bind("bt_Role", &CSmUIMain::OnRoleClicked);
  bind("bt_JingYin", &CSmUIMain::OnJingYinClicked);
  bind("bt_yaojiang", &CSmUIMain::OnYaoJiangClicked);
  bind("bt_gonggao", &CSmUIMain::OnGongGaoClicked);
  bind("bt_youjian", &CSmUIMain::OnYouJianClicked);
  bind("bt_richang", &CSmUIMain::OnRiChangClicked);
  bind("bt_qiandao", &CSmUIMain::OnQianDaoClicked);
  bind("bt_JingJiChang", &CSmUIMain::OnJingJiChangClicked);
  bind("bt_zhushou", &CSmUIMain::OnGuideClicked);
  RegisterCallFuncWithSender("bt_control_direction", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMain::OnStickClicked));
}

void CSmUIMain::LookUpMembers() {
  m_pLeft = Find("wnd_left");
  m_pRight = Find("wnd_right");
  for (int i = 0; i < kFirstRowCount; ++i) m_pFirstRow[i] = FindAs<gx::GxMenuItem>(kFirstRowNames[i]);
  for (int i = 0; i < kSecondRowCount; ++i) m_pSecondRow[i] = FindAs<gx::GxMenuItem>(kSecondRowNames[i]);
  for (int i = 0; i < kOnlineRewardCount; ++i) {
    m_pOnlineRewardBtn[i] = FindAs<gx::GxMenuItem>("bt_OnlineReward_" + std::to_string(i));
  }
}

void CSmUIMain::SetStartState() {
  for (const char* name : kHiddenAtBuild) ShowNode(Find(name), false);
  for (int i = 0; i < kOnlineRewardCount; ++i) ShowNode(m_pOnlineRewardBtn[i], false);
  if (gx::GxNode* time = Find("text_OnlineTime")) {
    // Raised to 1000 among its siblings so that the time text is drawn over those with a lower
    // order.
    if (time->getParent() != nullptr) time->getParent()->reorderChild(time, 1000);
  }
  for (const char* anchor : kPrizeBadges) {
    if (CSmUIXMLBase* badge = FindAs<CSmUIXMLBase>(anchor)) SetNumberBadge(badge, 1, false);
  }
}

void CSmUIMain::setVisible(bool show) {
  CSmUIXMLBase::setVisible(show);
  // Marks 0 and 2 simply follow the visibility of the screen, while the mail mark depends on
  // unseen mail. Showing twice does no harm, since SetButtonTipMark adds no second effect.
  SetButtonTipMark(0, show);
  SetButtonTipMark(2, show);
  UpdateMailMark();
}

bool CSmUIMain::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) {
  // Touches on a hidden screen or outside the root window are refused here, which leaves them to
  // whatever lies below.
  if (!isVisible() || !IsTouchInRootWnd(touch->getLocation())) return false;
  return CSmUIXMLBase::gxTouchBegan(touch, event);
}

// Expects an index already checked by the caller, as it is used on the table directly. Mark 7 is
// the exception to the table: its button changes, so it comes from m_pCurRewardBtn.
gx::GxNode* CSmUIMain::MarkButton(int index) {
  if (index == kOnlineRewardMark) return m_pCurRewardBtn;
  const char* name = kMarkButtons[index];
  return name != nullptr ? Find(name) : nullptr;
}

// Null covers several cases: an index out of range, no button, no mark on it, or a mark that is
// hidden.
gx::GxNode* CSmUIMain::GetTipMark(int index) {
  if (index < 0 || index >= kMarkCount) return nullptr;
  gx::GxNode* button = MarkButton(index);
  if (button == nullptr) return nullptr;
  // The day task's node effect stays hidden on its button once removed.
  gx::GxNode* mark = button->getChildByTag(index == kDayTaskMark ? kNodeEffectTag : kMarkTagBase + index);
  return mark != nullptr && mark->isVisible() ? mark : nullptr;
}

void CSmUIMain::SetButtonTipMark(int index, bool show) {
  if (index < 0 || index >= kMarkCount) return;
  gx::GxNode* button = MarkButton(index);
  if (button == nullptr) return;
  if (index == kDayTaskMark) {
    // The day-task mark is switched through the button's node effect, where -1 takes it away; the
    // tag is the one GetTipMark looks for.
    SetNodeEffect(button, show ? kMarkEffects[index] : -1, kNodeEffectZOrder, 0, kNodeEffectTag, 0);
    return;
  }
  gx::GxNode* mark = button->getChildByTag(kMarkTagBase + index);
  if (show) {
    // Added only when the tag is not found, so repeated calls neither stack effects nor restart a
    // running one.
    if (mark == nullptr) AddCentredEffect(button, kMarkEffects[index], kMarkZOrder, kMarkTagBase + index);
  } else if (mark != nullptr) {
    button->removeChild(mark, true);
  }
}

void CSmUIMain::UpdateMailMark() {
  SetButtonTipMark(4, GetClientMailSystem().HasUnseenMail());
}

void CSmUIMain::SetJingJiMark(int flag) {
  // Any flag other than 0 shows the effect. This button is not in kMarkButtons, so GetTipMark does
  // not report it.
  SetNodeEffect(Find("bt_JingJi"), flag != 0 ? 70 : -1, kNodeEffectZOrder, 0, kNodeEffectTag, 0);
}

void CSmUIMain::CloseAllDlgs() {
  if (m_pMainUp != nullptr) m_pMainUp->CloseAllDlgs();
}

void CSmUIMain::ShowWaiting() {
  // Without a game layer the request is dropped.
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(true);
}
