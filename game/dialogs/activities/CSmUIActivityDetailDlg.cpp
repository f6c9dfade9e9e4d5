/*
 * Writes the fixed titles of the activity panel, shows the tip of a pressed reward and passes the
 * enter button on to the activity selection window. BuildDlg collects labels and reward buttons
 * into arrays once, so later calls go by index. Items arrive through SetRewardItem and the tips
 * through SetItemTips; without either, a press shows nothing. A show hides every slot, so slots
 * have to be made visible after it.
 */
#include "game/dialogs/activities/CSmUIActivityDetailDlg.h"

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "game/dialogs/root/CSmUIBase.h"

bool g_bActivityDetailCanEnter = false;
int g_nActivityDetailID = -1;

namespace {

constexpr int kTitleCount = 7;
constexpr float kDetailEquipTipLift = 200;
constexpr float kDetailTipGap = 50;

// The labels by index, and the titles of the first seven.
const char* const kLabelNames[CSmUIActivityDetailDlg::kLabelCount] = {
    "label_activityName",           "label_activityTime",         "label_activityCondition",
    "label_activityFreeCount",      "label_activityCost",         "label_activityDesc",
    "label_activityReword",         "label_activityNameValue",    "label_activityTimeValue",
    "label_activityConditionValue", "label_activityFreeCountValue", "label_activityCostValue",
    "label_activityDescValue"};
// The order must follow kLabelNames. Title i below 6 has its value label at i + 7, so title 1
// (time) goes with label 8; title 6 heads the rewards and has no value label.
const char* const kTitles[kTitleCount] = {"活动名称:", "活动时间:", "活动要求:", "每日次数:",
                                          "活动消耗:", "活动描述:", "活动奖励:"};
constexpr char kSlotPrefix[] = "btn_rewordItemBorder_";

}  // namespace

CSmUIActivityDetailDlg::CSmUIActivityDetailDlg() { SetTouchEnable(true); }

bool CSmUIActivityDetailDlg::BuildDlg() {
  if (!BuildByXml("ui_activity_detail_dlg.layout")) return false;
  for (int i = 0; i < kLabelCount; ++i) m_Labels[i] = GetLabel(kLabelNames[i]);
  RegisterCallFuncRange(kSlotPrefix, static_cast<gx::SEL_OBJECTFUNC>(&CSmUIActivityDetailDlg::OnRewardItemClicked), 0,
                        kSlotCount);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    m_RewardSlots[slot] = GetMenuItem(FormatToString("%s%d", kSlotPrefix, slot));
  }
  // The literals are UTF-8 and are converted to GB18030 for the labels.
  for (int i = 0; i < kTitleCount; ++i) SetLabelText(m_Labels[i], "%s", UTF8ToGB18030(kTitles[i]).c_str());
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIActivityDetailDlg::OnClose));
  RegisterCallFunc("btn_enter", static_cast<gx::SEL_CALLFUNC>(&CSmUIActivityDetailDlg::OnEnter));
  return true;
}

void CSmUIActivityDetailDlg::setVisible(bool show) {
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(show, false);
  CSmUIXMLBase::setVisible(show);
  if (show) HideRewardSlots();
}

CSmLabel* CSmUIActivityDetailDlg::GetLabelByIndex(int index) const {
  return index >= 0 && index < kLabelCount ? m_Labels[index] : nullptr;
}

void CSmUIActivityDetailDlg::HideRewardSlots() {
  for (gx::GxMenuItem* slot : m_RewardSlots) {
    if (slot != nullptr) slot->setVisible(false);
  }
}

void CSmUIActivityDetailDlg::OnRewardItemClicked(gx::GxObject* sender) {
  const int slot = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  // A lookup with find leaves the map unchanged when the pressed slot has no item.
  const auto found = m_RewardItems.find(slot);
  if (found == m_RewardItems.end()) return;
  const SGLItemInfo item = found->second;
  ShowRewardItemTip(item, GetRewardSlot(slot), slot);
}

void CSmUIActivityDetailDlg::ShowRewardItemTip(const SGLItemInfo& item, gx::GxNode* slotButton, int /*slot*/) {
  if (m_pTips == nullptr) return;
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  // A slot the layout lacks gives no place: the tip stays where it was.
  if (slotButton == nullptr) return;
  const gx::GxPoint at = slotButton->getPosition();
  // The height is read after ShowItemTip, when the tip already holds this item. For a button at y
  // 80, a tip 120 high is lifted by 170 to y 250, while an equipment tip goes to 280 whatever its
  // height.
  const float lift = item.m_Kind == kItemKind_Equip ? kDetailEquipTipLift : tip.getContentSize().height + kDetailTipGap;
  tip.setPosition(gx::GxPoint(at.x, at.y + lift));
}

void CSmUIActivityDetailDlg::OnEnter() {
  // A refusal only shows the message; the panel stays open.
  if (!g_bActivityDetailCanEnter) {
    ShowMsgBox(UTF8ToGB18030("不满足此活动的条件，无法进行活动!"));
    return;
  }
  // Closing first switches the common background off before the selection window acts on the
  // activity.
  CloseDlg();
  if (CSmUIBase* ui = GetUI()) ui->m_UIActivitySelWnd.EnterActivity(g_nActivityDetailID);
}
