// The welfare dialog: the sign-in with its icon roll and the five chests.
#include "game/dialogs/activities/CSmUIFuLiDlg.h"

#include <algorithm>
#include <utility>

#include "game/data/Random.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/activities/RewardIcon.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/WelfareRecords.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

namespace {

// The pool the roll draws from by position. The ids have gaps, so a random number picks an index
// here and is never used as an id itself.
constexpr const char* kIconIds[CSmUIFuLiDlg::kIconCount] = {"002", "003", "004", "005", "006",
                                                             "001", "008", "009", "010", "012"};
constexpr float kRollIconPoints = 91;
// The roll slows by a factor of 1.1 a step until a step takes at least 0.2. From 0.01 that takes
// 32 slowings, which end at about 0.21.
constexpr double kRollEndDuration = 0.2;
constexpr double kRollSlowing = 1.1;
constexpr uint8_t kSignIn = 0;
constexpr uint8_t kOpenChest = 1;
// Chest states as the game state holds them. Any value besides these two greys the button and
// shows no claimed mark.
constexpr uint16_t kChestClaimed = 0;
constexpr uint16_t kChestClaimable = 1;
constexpr int kSignedIn = 1;
constexpr int kChestFreeSlots = 3;
// Any index from kRightTipChests up puts the tip on the left; 6 also stays clear of the chest
// numbers 0 to 4.
constexpr int kRewardTipIndex = 6;
constexpr int kRightTipChests = 3;
constexpr const char* kSignInBagText = "背包空间不足，可能造成新得到道具的遗失，请清理背包空间！";
constexpr const char* kChestBagText = "背包空间不足，请整理背包，确保有3个以上的空位！";

// The free bag slots as the role window counts them.
int FreeBagSlots() {
  // Without a main screen the count is 0, so both the sign-in and the chest request are refused
  // with the full-bag text.
  CSmUIBase* ui = GetUI();
  return ui != nullptr ? ui->m_UIRoleWnd.GetFreePos_ItemPanel() : 0;
}

std::string RollIconFile(const std::string& id) { return "Images/god_res/item_icon/item_" + id + ".png"; }

}  // namespace

CSmUIFuLiDlg::CSmUIFuLiDlg() {
  SetTouchEnable(true);
  for (int i = 0; i < kIconCount; ++i) m_IconNames[i] = kIconIds[i];
}

// Looks up the controls once and keeps them for the refresh methods, so it has to succeed before
// any refresh or roll. It also returns false when one of the two roll frames has no sprite.
bool CSmUIFuLiDlg::BuildDlg() {
  if (!BuildByXml("ui_fuli_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIFuLiDlg::OnCloseClicked));
  RegisterCallFunc("bt_qiandao", static_cast<gx::SEL_CALLFUNC>(&CSmUIFuLiDlg::OnQianDaoClicked));
  // The chest cells are numbered 0 to 14 across all five chests. The reward cell, 16, lies outside
  // that run and gets its own handler.
  RegisterCallFuncRange("package_grid_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIFuLiDlg::OnPackageGridClicked), 0,
                        kChestCount * kCellsPerChest);
  RegisterCallFuncRange("bt_fuli_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIFuLiDlg::OnFuLiClicked), 0, kChestCount);
  RegisterCallFunc("package_grid_16", static_cast<gx::SEL_CALLFUNC>(&CSmUIFuLiDlg::OnRewardGridClicked));
  for (int c = 0; c < kChestCount; ++c) {
    m_pBtFuLi[c] = GetMenuItem(FormatToString("bt_fuli_%d", c));
    m_pPicFuLiOk[c] = getChildByName(m_pBtFuLi[c], FormatToString("pic_fuli_ok_%d", c));
  }
  for (int n = 0; n < kChestCount * kCellsPerChest; ++n) {
    m_pPackageGrid[n] = GetMenuItem(FormatToString("package_grid_%d", n));
  }
  m_pRewardGrid = GetMenuItem("package_grid_16");
  CSmUIXMLBase* background = GetWindow("pic_fuli_background");
  // Clips the roll frames to the background window, so an icon is seen only while it passes
  // through.
  if (background != nullptr) background->SetWndScissor(true);
  for (int i = 0; i < 2; ++i) {
    gx::GxNode* first = background != nullptr ? background->GetImage("gif_frame_image_0_0") : nullptr;
    gx::GxNode* second = background != nullptr ? background->GetImage("gif_frame_image_0_1") : nullptr;
    if (first != nullptr) m_RollPos0 = first->getPosition();
    if (second != nullptr) {
      m_RollPos1 = second->getPosition();
      // One roll step moves both frames left by this width, so the second frame lands where the
      // first one stood if they sit side by side.
      m_RollWidth = static_cast<int>(second->getContentSize().width);
    }
    m_RollFrames[i] = i == 0 ? first : second;
    gx::GxSprite* sprite = GetWindowSprite(m_RollFrames[i]);
    if (sprite == nullptr) return false;
    // Both frames start with the same icon, which hides that the first finished step puts them
    // back in exchanged places.
    SetSpriteItemIcon(sprite, RollIconFile("001"), kRollIconPoints);
  }
  m_pLabLoginDay = GetLabel("login_day");
  m_pBtQianDao = GetMenuItem("bt_qiandao");
  return true;
}

void CSmUIFuLiDlg::RefreshQianDao() {
  const SGodFuLiFlag& flag = g_GameData.m_FuLiData.m_FuLiFlag;
  SetLabelText(m_pLabLoginDay, "%s", UTF8ToGB18030(FormatToString("%d天", flag.m_Days).c_str()).c_str());
  // Set from the stored flag each time, so this also undoes the lock that a press put on the
  // button if the flag does not say signed in.
  SetButtonEnabled(m_pBtQianDao, flag.m_SignedToday != kSignedIn);
}

void CSmUIFuLiDlg::RefreshChests() {
  RefreshQianDao();
  const SFuLiData& data = g_GameData.m_FuLiData;
  for (int c = 0; c < kChestCount; ++c) {
    const uint16_t state = data.m_FuLiFlag.m_ChestStates[c];
    // Only a claimable chest can be pressed, and only a claimed one shows its mark, so the two
    // never appear together.
    SetButtonEnabled(m_pBtFuLi[c], state == kChestClaimable);
    if (m_pPicFuLiOk[c] != nullptr) m_pPicFuLiOk[c]->setVisible(state == kChestClaimed);
  }
  // The state may hold more or fewer lists than there are chests; the smaller number keeps both
  // the lists and the cells in range.
  const int lists = std::min(static_cast<int>(data.m_RewardLists.size()), kChestCount);
  for (int c = 0; c < lists; ++c) {
    const std::vector<SGLItemInfo>& items = data.m_RewardLists[c];
    // A chest owns three cells; longer lists show their first three items.
    const int shown = std::min(static_cast<int>(items.size()), kCellsPerChest);
    for (int k = 0; k < shown; ++k) {
      // Cells run on from chest to chest: item 1 of chest 2 goes to cell 2 * 3 + 1 = 7.
      // OnPackageGridClicked reverses this.
      gx::GxNode* cell = m_pPackageGrid[c * kCellsPerChest + k];
      if (cell != nullptr) SetItemIcon(static_cast<int>(items[k].m_Icon), cell, 0, true, false);
    }
  }
}

void CSmUIFuLiDlg::OnQianDaoResult() {
  RefreshChests();
  // The roll plays once a run: once it has stopped, a later result only moves
  // the frames one step.
  RollStep();
}

// Slides both frames one width to the left in the same time. Only the second frame's sequence
// carries the callback, so OnRollStepDone runs once a step and starts the next one.
void CSmUIFuLiDlg::RollStep() {
  if (m_RollFrames[0] == nullptr || m_RollFrames[1] == nullptr) return;
  const gx::GxPoint p0 = m_RollFrames[0]->getPosition();
  const gx::GxPoint p1 = m_RollFrames[1]->getPosition();
  const auto w = static_cast<float>(m_RollWidth);
  m_RollFrames[0]->runAction(gx::GxMoveTo::create(m_RollDuration, gx::GxPoint(p0.x - w, p0.y)));
  m_RollFrames[1]->runAction(
      gx::GxSequence::create(gx::GxMoveTo::create(m_RollDuration, gx::GxPoint(p1.x - w, p1.y)),
                             gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIFuLiDlg::OnRollStepDone)),
                             nullptr));
}

void CSmUIFuLiDlg::OnRollStepDone() {
  // Ends the chain: the step started after the reveal finishes here and starts no other.
  if (m_bRollStopped) return;
  // The frame that has slid out becomes the incoming one at the right-hand place, while the
  // visible one is put exactly on the left-hand place, so rounding in the moves cannot build up.
  std::swap(m_RollFrames[0], m_RollFrames[1]);
  m_RollFrames[0]->setPosition(m_RollPos1);
  m_RollFrames[1]->setPosition(m_RollPos0);
  const double duration = m_RollDuration;
  if (duration < kRollEndDuration) {
    // The new icon goes on the frame waiting on the right, before it slides into view.
    const std::string& id = m_IconNames[RandDraw() % kIconCount];
    SetSpriteItemIcon(GetWindowSprite(m_RollFrames[0]), RollIconFile(id), kRollIconPoints);
    m_RollDuration = static_cast<float>(duration * kRollSlowing);
  } else {
    // The icons that rolled past are random and decide nothing; the reward shown in the cell and
    // its text come from the server's sign-in record.
    const SGodQianDaoAtrr& qianDao = g_GameData.m_FuLiData.m_QianDao;
    if (m_pRewardGrid != nullptr) SetItemIconInfo(m_pRewardGrid, &qianDao.m_Item, 0);
    // Set before the RollStep below, so that step is the last one and the reward text appears
    // while it still slides.
    m_bRollStopped = true;
    ShowMsgBox(qianDao.m_Text);
  }
  RollStep();
}

void CSmUIFuLiDlg::OnCloseClicked() {
  setVisible(false);
  CSmUIBase* ui = GetUI();
  // Closing goes on to request the wish tree's data when the activity selection has its wish tree
  // flag set.
  if (ui != nullptr && ui->m_UIActivitySelWnd.IsWishTreeFlag()) {
    ui->m_UIWishTreeDlg.RequestWishTreeInfo(false);
  }
}

void CSmUIFuLiDlg::OnQianDaoClicked() {
  // Checked again here because the button's look is only as recent as the last refresh.
  if (g_GameData.m_FuLiData.m_FuLiFlag.m_SignedToday != 0) return;
  if (FreeBagSlots() == 0) {
    ShowMsgBox(UTF8ToGB18030(kSignInBagText));
    return;
  }
  SCC2GS_FuLi request;
  request.m_Action = kSignIn;
  SendMsgClientToGameServer(NMSG_C_GS_FuLiSignIn, request, false);
  // Locks the button while the answer is on its way, so a second press sends no second request;
  // RefreshQianDao sets it again from the stored flag.
  SetButtonEnabled(m_pBtQianDao, false);
}

void CSmUIFuLiDlg::OnFuLiClicked(gx::GxObject* sender) {
  const int c = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  // The range test comes first, since the index is used on the state array in the same condition.
  if (c < 0 || c >= kChestCount || g_GameData.m_FuLiData.m_FuLiFlag.m_ChestStates[c] != kChestClaimable) return;
  if (FreeBagSlots() < kChestFreeSlots) {
    ShowMsgBox(UTF8ToGB18030(kChestBagText));
    return;
  }
  SCC2GS_FuLi request;
  request.m_Action = kOpenChest;
  request.m_Index = static_cast<uint8_t>(c);
  SendMsgClientToGameServer(NMSG_C_GS_FuLiOpenChest, request, false);
}

void CSmUIFuLiDlg::OnPackageGridClicked(gx::GxObject* sender) {
  const int n = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  // A negative index must stop here: -1 / 3 is 0 and -1 % 3 is -1, which would pass the upper
  // limits below and read before the list's start.
  if (n < 0) return;
  // Cell 7 gives chest 2 and item 1. An item past the end of its chest's list opens no tip.
  const int c = n / kCellsPerChest;
  const int s = n % kCellsPerChest;
  const auto& lists = g_GameData.m_FuLiData.m_RewardLists;
  if (c < kChestCount && c < static_cast<int>(lists.size()) && s < static_cast<int>(lists[c].size())) {
    ShowItemTip(lists[c][s], c);
  }
}

void CSmUIFuLiDlg::OnRewardGridClicked() { ShowItemTip(g_GameData.m_FuLiData.m_QianDao.m_Item, kRewardTipIndex); }

void CSmUIFuLiDlg::ShowItemTip(const SGLItemInfo& item, int index) {
  // An id of 0xFFFFFFFF opens no tip, so the reward cell does nothing while the sign-in record
  // holds such an item.
  if (m_pTips == nullptr || item.m_ExcelID == 0xFFFFFFFF) return;
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  const gx::GxPoint& anchor = index < kRightTipChests ? g_TipPosWelfareRight : g_TipPosWelfareLeft;
  // The tip is filled before it is placed, because its height, which the position depends on, may
  // change with the item.
  tip.setPosition(gx::GxPoint(anchor.x, anchor.y - tip.getContentSize().height));
}

bool CSmUIFuLiDlg::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  return isVisible() && IsTouchInRootWnd(touch->getLocation());
}
