// The login-day rewards: the rows of the reward days and the chest bar.
#include "game/dialogs/activities/CSmUIFuLiNewDlg.h"

#include <iterator>

#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/ListCells.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/WelfareRecords.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// One text for each chest, indexed by chest number; a change to kChestCount needs the same change
// here.
constexpr const char* kDayTexts[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天", "第八天"};
constexpr int kDayItemCountOffset = 10;
constexpr uint8_t kEquipTipKind = 1;
constexpr uint8_t kItemTipKind = 2;
constexpr uint8_t kGemTipKind = 3;
constexpr float kGemTipOffset = -320;

// The chest of a day number, or -1 for a day outside 1 to 8.
int ChestOfDay(uint32_t day) {
  // Day 0 is ruled out before the subtraction; day 1 gives chest 0 and day 8 gives chest 7.
  return day >= 1 && day <= CSmUIFuLiNewDlg::kChestCount ? static_cast<int>(day) - 1 : -1;
}

}  // namespace

CSmUIFuLiNewDlg::CSmUIFuLiNewDlg() { SetTouchEnable(true); }

const SFuLiRewardInfoNew& CSmUIFuLiNewDlg::Rewards() {
  // A reference into the game state, not a copy, so each call sees the latest answer of the
  // server.
  return g_GameData.m_sFuLiRewardInfoNewTotal.m_Groups[kLoginDayList];
}

bool CSmUIFuLiNewDlg::BuildDlg() {
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_DengLuHaoLi.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // Every row has buttons of the same names, so the handlers take the sender and find the row from
  // it.
  RegisterCallFuncWithSender("bt_lingqu", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIFuLiNewDlg::OnLingQuClicked));
  RegisterCallFuncRange("gold", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIFuLiNewDlg::OnGoldClicked), 0, kRowItems);
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIFuLiNewDlg::OnCloseClicked));
  CSmUIXMLScrollBase* list = GetScrollWindow("ScrollItems");
  if (list != nullptr && list->GetTableView() != nullptr) list->GetTableView()->setBounceable(true);
  return true;
}

std::string CSmUIFuLiNewDlg::GetDayText(uint32_t day) {
  const int chest = ChestOfDay(day);
  return kDayTexts[chest < 0 ? 0 : chest];
}

// Sets only the number of rows here; OnScrollWndScroll fills each row from the state when the list
// asks for it.
void CSmUIFuLiNewDlg::ShowDlg() {
  if (CSmUIXMLScrollBase* list = GetScrollWindow("ScrollItems")) {
    list->RefreshTableView(static_cast<int>(Rewards().m_Rewards.size()), true, true);
  }
  RefreshChests();
  setVisible(true);
}

void CSmUIFuLiNewDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  const SFuLiRewardInfoNew& rewards = Rewards();
  if (row == nullptr || index >= rewards.m_Rewards.size()) return;
  // A row shows the entry at its own position in the reward map. The click handlers count the same
  // way, so the row number alone is enough to find the entry again.
  const auto entry = std::next(rewards.m_Rewards.begin(), index);
  const uint32_t key = entry->first;
  // Hides all six first, so a row filled earlier with more items keeps no leftover icons.
  for (int j = 0; j < kRowItems; ++j) SetNodeShown(row->GetMenuItem(FormatToString("gold%d", j)), false);
  int j = 0;
  for (const auto& [itemKey, shown] : entry->second) {
    if (j == kRowItems) break;
    // The number moves on even when a button is missing, so goldN always stands for item N of the
    // row, which OnGoldClicked relies on.
    gx::GxMenuItem* button = row->GetMenuItem(FormatToString("gold%d", j++));
    if (button == nullptr) continue;
    SetItemIconWithQuality(static_cast<int>(shown.m_Item.m_Icon), button, shown.m_Item.m_Quality, true);
    button->setVisible(true);
    SetItemCount(button, static_cast<int>(shown.m_Count), kDayItemCountOffset);
  }
  const auto day = rewards.m_Requirements.find(key);
  if (day != rewards.m_Requirements.end()) {
    SetLabelText(row->GetLabel("lab_tianshu_1"), "%s", UTF8ToGB18030(GetDayText(day->second).c_str()).c_str());
  }
  gx::GxMenuItem* claim = row->GetMenuItem("bt_lingqu");
  gx::GxNode* claimedMark = row->FindWnd("lab_YiLinQu");
  // A claimed row shows the mark in place of the button, whatever the progress says.
  if (rewards.m_ClaimedKeys.count(key) != 0) {
    SetNodeShown(claim, false);
    SetNodeShown(claimedMark, true);
    return;
  }
  SetNodeShown(claim, true);
  if (day != rewards.m_Requirements.end()) {
    // With a progress of 3 the rows for days 1 to 3 show the bright picture and day 4 the grey
    // one; the button itself is shown in both cases.
    const bool reached = rewards.m_Progress >= day->second;
    SetNodeShown(getChildByName(claim, "pic_LingQu_hui"), !reached);
    SetNodeShown(getChildByName(claim, "pic_LingQu"), reached);
  }
  SetNodeShown(claimedMark, false);
}

// Each chest has three pictures, of which one is meant to show: claimed, grey, or reached but not
// yet claimed. All start grey, then the claimed ones change, then the reached ones among those
// still grey, so the order of the passes matters.
void CSmUIFuLiNewDlg::RefreshChests() {
  const SFuLiRewardInfoNew& rewards = Rewards();
  auto chest = [this](const char* pattern, int c) { return FindWnd(FormatToString(pattern, c)); };
  for (int c = 0; c < kChestCount; ++c) {
    SetNodeShown(chest("bt_baoxiang%d", c), false);
    SetNodeShown(chest("bt_h_baoxiang%d", c), true);
    SetNodeShown(chest("bt_k_baoxiang%d", c), false);
  }
  const uint32_t* lastClaimed = nullptr;
  for (const auto& [key, value] : rewards.m_ClaimedKeys) {
    // Points at the key inside the map, which does not change during this method. It is set before
    // the day is checked, so a claimed key without a chest still counts for the bar.
    lastClaimed = &key;
    const auto day = rewards.m_Requirements.find(key);
    const int c = day != rewards.m_Requirements.end() ? ChestOfDay(day->second) : -1;
    if (c < 0) continue;
    SetNodeShown(chest("bt_baoxiang%d", c), true);
    SetNodeShown(chest("bt_h_baoxiang%d", c), false);
  }
  for (const auto& [key, day] : rewards.m_Requirements) {
    const int c = ChestOfDay(day);
    if (c < 0 || day > rewards.m_Progress) continue;
    gx::GxNode* grey = chest("bt_h_baoxiang%d", c);
    // A chest no longer grey was claimed in the pass above and must keep that picture. With days 1
    // and 2 claimed and a progress of 4, only chests 2 and 3 change here.
    if (grey == nullptr || !grey->isVisible()) continue;
    grey->setVisible(false);
    SetNodeShown(chest("bt_k_baoxiang%d", c), true);
  }
  const int n = static_cast<int>(rewards.m_Rewards.size());
  // The position of the last claimed row counted from 1, not the number of claims: claiming only
  // the third of eight rows gives 3, a bar of 0.375 and the mark at chest 2. A claimed key without
  // a row fills the bar.
  int p = 0;
  if (lastClaimed != nullptr) {
    const auto at = rewards.m_Rewards.find(*lastClaimed);
    p = at != rewards.m_Rewards.end() ? static_cast<int>(std::distance(rewards.m_Rewards.begin(), at)) + 1 : n;
  }
  // Without rows the bar stays empty.
  if (gx::GxNode* bar = FindWnd("pic_changtiao_2")) bar->setScaleX(n > 0 ? static_cast<float>(p) / n : 0.0f);
  for (int c = 0; c < kChestCount; ++c) SetNodeShown(chest("pic_sanjiao%d", c), false);
  // Nothing claimed, or a position beyond the eighth, leaves every mark hidden.
  if (p > 0 && p <= kChestCount) SetNodeShown(chest("pic_sanjiao%d", p - 1), true);
}

void CSmUIFuLiNewDlg::OnLingQuClicked(gx::GxObject* sender) {
  int i = -1;
  if (ListCellOf(dynamic_cast<gx::GxNode*>(sender), i) == nullptr || i < 0) return;
  const SFuLiRewardInfoNew& rewards = Rewards();
  if (static_cast<size_t>(i) >= rewards.m_Rewards.size()) return;
  SCC2GS_FuLiNew request;
  request.m_Group = kLoginDayList;
  // The request carries the reward's key, not the row number. Nothing changes here; the row is
  // redrawn from the state after the answer.
  request.m_RewardKey = std::next(rewards.m_Rewards.begin(), i)->first;
  SendMsgClientToGameServer(NMSG_C_GS_FuLiNew, request, false);
}

void CSmUIFuLiNewDlg::OnGoldClicked(gx::GxObject* sender) {
  auto* node = dynamic_cast<gx::GxNode*>(sender);
  int i = -1;
  if (ListCellOf(node, i) == nullptr || i < 0) return;
  const SFuLiRewardInfoNew& rewards = Rewards();
  if (static_cast<size_t>(i) >= rewards.m_Rewards.size()) return;
  const auto& items = std::next(rewards.m_Rewards.begin(), i)->second;
  const int j = GetNameIndex(node);
  // The row may hold fewer items than buttons, so the button's number is checked against both
  // limits before it is used to step through the map.
  if (j < 0 || j >= kRowItems || static_cast<size_t>(j) >= items.size()) return;
  ShowItemTip(std::next(items.begin(), j)->second.m_Item);
}

void CSmUIFuLiNewDlg::ShowItemTip(const SGLItemInfo& item) {
  if (m_pTips == nullptr) return;
  // Equipment hides the item tip, any kind but a gem the equipment tip.
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  CSmUIItemTip& equipTip = m_pTips->TipFor(kEquipTipKind);
  // Compares addresses: they match when the item's kind is served by the equipment tip itself,
  // which must then not be hidden.
  if (&tip == &equipTip) {
    m_pTips->TipFor(kItemTipKind).setVisible(false);
  } else if (item.m_Kind != kGemTipKind) {
    equipTip.setVisible(false);
  }
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  // A gem's tip is placed with 320 taken off the y position that the other kinds use.
  const float offset = item.m_Kind == kGemTipKind ? kGemTipOffset : 0;
  tip.setPosition(gx::GxPoint(g_TipPosWelfareLeft.x, g_TipPosWelfareLeft.y + offset));
}
