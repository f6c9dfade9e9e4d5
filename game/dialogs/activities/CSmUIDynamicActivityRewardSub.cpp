/*
 * Shows one sub-entry of an activity as a row with text, reward buttons, progress and a claim
 * button. RefreshState joins the activity's definition with the player's record by the row's two
 * ids and decides what is visible; for an exchange, CheckExchangeCosts compares the costs and
 * prepares the confirmation text. A press on the claim button sends at once when that text is
 * empty and asks first otherwise. SetDesc sets the full row height and Compact reduces it, so
 * SetDesc has to run before RefreshState.
 */
#include "game/dialogs/activities/CSmUIDynamicActivityRewardSub.h"

#include <vector>

#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/platform/GxLog.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// A full row is as high as its text plus 124 and 8, with the text at y 124 above the buttons. A
// text 40 high gives a row of 172; the compact form gives 40 + 32 = 72 with the text at y 16.
constexpr float kRowTextY = 124;
constexpr float kRowExtra = 8;
constexpr float kCompactTextY = 16;
constexpr float kCompactExtra = 32;
constexpr uint32_t kExchangeKind = 20;
// Marks an unused cost pair, which CheckExchangeCosts skips.
constexpr uint32_t kEmptyCost = 0xFFFFFFFF;
constexpr gx::_gxColor3B kStateGreen{0, 178, 0};
constexpr gx::_gxColor3B kClaimCountColour{178, 178, 0};
constexpr gx::_gxColor3B kStateDarkRed{128, 0, 0};

// The goal of a sub-entry by the activity's condition kind; false when the
// kind shows no progress.
bool GoalTarget(uint32_t kind, const SExcelDynamicActivitySubInfo& sub, int& target) {
  // The kind decides which value of the sub-entry holds the goal. A kind not listed gets goal 0,
  // which a count of 0 already meets, so its row reads as completed.
  switch (kind) {
    case 0: case 1: case 3: case 11: case 12: case 22: case 24:
      target = static_cast<int>(sub.m_Values[3]);
      return true;
    case 4: case 8: case 19: case 23:
      target = static_cast<int>(sub.m_Values[4]);
      return true;
    case 9:
      target = 1;
      return true;
    case 20: case 21:
      return false;
    default:
      target = 0;
      return true;
  }
}

std::string ItemButtonName(int i) { return FormatToString("bt_rewardItem_%d", i); }

}  // namespace

// Gives a reference in every case: into the definition, valid as long as that entry lives, or to a
// shared default entry when the id is missing. A caller that must tell them apart compares
// m_Values[0] with the id, as RefreshState does.
const SExcelDynamicActivitySubInfo& FindDynamicActivitySub(const SDynamicActivityToClientData& definition,
                                                           uint32_t subID) {
  static const SExcelDynamicActivitySubInfo kCleared;
  for (const SExcelDynamicActivitySubInfo& sub : definition.m_SubEntries) {
    if (sub.m_Values[0] == subID) return sub;
  }
  return kCleared;
}

bool CSmUIDynamicActivityRewardSub::BuildDlg() {
  if (!BuildByXml("ui_DynamicActivityRightRewardSub.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  if (CSmLabel* desc = GetLabel("lbl_desc")) desc->setColor(gx::_gxColor3B{163, 152, 106});
  RegisterCallFunc("bt_GetReward", static_cast<gx::SEL_CALLFUNC>(&CSmUIDynamicActivityRewardSub::OnGetRewardClicked));
  return true;
}

void CSmUIDynamicActivityRewardSub::SetDesc(const std::string& gbkText) {
  if (CSmLabel* desc = GetLabel("lbl_desc")) {
    SetLabelText(desc, "%s", gbkText.empty() ? " " : gbkText.c_str());
    SetWndSize(gx::GxSize(getContentSize().width, desc->getContentSize().height + kRowTextY + kRowExtra));
    desc->setPositionY(kRowTextY);
  }
  // The item buttons answer once the row shows a sub-entry.
  RegisterCallFuncRange("bt_rewardItem_",
                        static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDynamicActivityRewardSub::OnRewardItemClicked), 0,
                        kShownRewards);
}

void CSmUIDynamicActivityRewardSub::SetRewards(const std::map<uint32_t, SShowItemInfo>& rewards) {
  m_Rewards = rewards;
  // All buttons are hidden first, so a shorter reward list leaves none of the earlier icons on
  // show.
  for (int i = 0; i < kShownRewards; ++i) {
    if (gx::GxMenuItem* button = GetMenuItem(ItemButtonName(i))) button->setVisible(false);
  }
  int i = 0;
  for (const auto& [key, reward] : m_Rewards) {
    if (i == kShownRewards) break;
    if (gx::GxMenuItem* button = GetMenuItem(ItemButtonName(i))) {
      SetItemIconWithQuality(static_cast<int>(reward.m_Item.m_Icon), button, reward.m_Item.m_Quality, true);
      button->setVisible(true);
      SetItemCount(button, static_cast<int>(reward.m_Count), 10);
    }
    // The position also advances when the layout lacks a button, so button i stands for the i-th
    // reward in key order. The click handler and FindRewardButton count the same way.
    ++i;
  }
}

void CSmUIDynamicActivityRewardSub::ShowState(const char* utf8Text, const gx::_gxColor3B& colour) {
  CSmLabel* state = GetLabel("lbl_CompleteState");
  if (state == nullptr) return;
  // RefreshState may have hidden the label for a row without a goal, so it is shown again here.
  state->setVisible(true);
  state->setColor(colour);
  SetLabelText(state, "%s", UTF8ToGB18030(utf8Text).c_str());
}

void CSmUIDynamicActivityRewardSub::RefreshState() {
  const auto& progress = g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities;
  const auto& definitions = g_GameData.m_sDynamicActivityGroup;
  gx::GxMenuItem* claim = GetMenuItem("bt_GetReward");
  const auto definition = definitions.find(m_nActivityID);
  const auto record = progress.find(m_nActivityID);
  // Without a player record there is no state to show: the claim button goes and only the row's
  // height may still change.
  if (record == progress.end()) {
    if (claim != nullptr) claim->setVisible(false);
    if (definition != definitions.end() && FindDynamicActivitySub(definition->second, m_nSubID).m_Values[13] != 0) {
      Compact();
    }
    return;
  }
  if (definition == definitions.end()) return;
  const SDynamicActivityData& player = record->second;
  const SExcelDynamicActivitySubInfo& sub = FindDynamicActivitySub(definition->second, m_nSubID);
  // The id test keeps a default entry from supplying a limit. A limit of 0 means nothing can be
  // claimed, and the row stops there without a button.
  const int limit = sub.m_Values[0] == m_nSubID ? static_cast<int>(sub.m_Values[24]) : 0;
  if (limit == 0) {
    if (claim != nullptr) claim->setVisible(false);
    return;
  }
  const auto claimCount = player.m_ClaimCounts.find(m_nSubID);
  const int claimed = claimCount != player.m_ClaimCounts.end() ? claimCount->second : 0;
  // With a limit of 3, two claims go on to the checks below and the third ends here as fully
  // claimed.
  if (claimCount != player.m_ClaimCounts.end() && claimed >= limit) {
    if (claim != nullptr) claim->setVisible(false);
    ShowState("奖励已领取", kStateGreen);
    return;
  }
  const auto& subs = definition->second.m_SubEntries;
  int target = 0;
  // The goal's kind is taken from the activity's first sub-entry, the goal itself from this row's
  // entry.
  const bool hasGoal = subs.empty() || GoalTarget(subs.front().m_Values[2], sub, target);
  const bool exchange = sub.m_Values[2] == kExchangeKind;
  // Cleared before the cost check, which writes the text only for an affordable exchange;
  // otherwise a text from an earlier refresh would still be asked on the next press.
  m_strConfirm.clear();
  const bool affordable = !exchange || CheckExchangeCosts(sub);
  if (hasGoal) {
    const int count = player.m_Progress;
    // A count of 3 with goal 5 shows 3/5; from 5 on the row reads as completed. The formatted
    // string lives until the call ends, so its pointer stays valid in ShowState.
    ShowState(count < target ? FormatToString("进度：%d/%d", count, target).c_str() : "已完成", kStateGreen);
  } else if (CSmLabel* state = GetLabel("lbl_CompleteState")) {
    state->setVisible(false);
  }
  if (CSmLabel* claims = GetLabel("lbl_GetNumState")) {
    // The claim counter appears only when more than one claim is allowed.
    claims->setVisible(limit >= 2);
    if (limit >= 2) {
      claims->setColor(kClaimCountColour);
      SetLabelText(claims, "%s", UTF8ToGB18030(FormatToString("领取数：%d/%d", claimed, limit).c_str()).c_str());
    }
  }
  const auto done = player.m_SubStates.find(m_nSubID);
  bool enabled = false;
  // A recorded state enables the button when it is nonzero, or for an exchange when the costs are
  // covered. Without a record, only an affordable exchange is enabled, and its state text then
  // follows the costs instead of the progress.
  if (done != player.m_SubStates.end()) {
    enabled = done->second != 0 || (exchange && affordable);
  } else if (exchange) {
    enabled = affordable;
    ShowState(affordable ? "已完成" : "未完成", affordable ? kStateGreen : kStateDarkRed);
  }
  if (claim != nullptr) {
    claim->setVisible(true);
    claim->setEnabled(enabled);
  }
  // This comes last because Compact hides the claim button that was just shown.
  if (sub.m_Values[13] != 0) Compact();
}

bool CSmUIDynamicActivityRewardSub::CheckExchangeCosts(const SExcelDynamicActivitySubInfo& sub) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  CSmUIBase* ui = GetUI();
  bool affordable = true;
  std::vector<std::string> costs;
  // The costs are five pairs of kind and amount, in values 3 and 4 up to 11 and 12.
  for (int pair = 3; pair <= 11; pair += 2) {
    const uint32_t kind = sub.m_Values[pair];
    const uint32_t amount = sub.m_Values[pair + 1];
    if (kind == kEmptyCost) continue;
    if (!IsDynamicActivityConditionKindResorce(kind)) {
      // An item-table id: the role window counts the bag and names the cost.
      CSmUIRoleWnd* role = ui != nullptr ? &ui->m_UIRoleWnd : nullptr;
      // Without the UI root the bag cannot be counted, so an item cost counts as not covered.
      if (role == nullptr || role->GetItemNumByExcelID(kind) < static_cast<int>(amount)) {
        affordable = false;
      } else {
        costs.push_back(role->GetConsumeStrByItemExcelID(kind, amount));
      }
      continue;
    }
    // Held amounts are 0 without player data. The 64-bit type keeps the comparison right for
    // amounts above INT32_MAX.
    long long held = 0;
    const char* name = nullptr;
    if (kind == 1) {
      name = "银两:%d";
      held = player != nullptr ? player->GetMoney() : 0;
    } else if (kind == 2) {
      name = "元宝:%d";
      held = player != nullptr ? player->GetPoint() : 0;
    } else if (kind == 9) {
      name = "荣誉:%d";
      held = player != nullptr ? player->GetZhanHun() : 0;
    }
    if (name == nullptr) continue;
    costs.push_back(UTF8ToGB18030(FormatToString(name, static_cast<int>(amount)).c_str()));
    if (held < static_cast<long long>(amount)) affordable = false;
  }
  // An exchange without costs leaves the text empty, so its claim is sent without a question.
  if (affordable && !costs.empty()) {
    std::string joined;
    // Costs A and B are joined with one separator between them and none in front. Only the
    // literals are converted here; the resource costs were converted when they were added.
    for (const std::string& cost : costs) joined += (joined.empty() ? "" : UTF8ToGB18030("，")) + cost;
    m_strConfirm = UTF8ToGB18030("兑换该奖励将会消耗[") + joined + UTF8ToGB18030("]，是否确认进行兑换？");
  }
  return affordable;
}

void CSmUIDynamicActivityRewardSub::Compact() {
  if (gx::GxMenuItem* claim = GetMenuItem("bt_GetReward")) claim->setVisible(false);
  CSmLabel* desc = GetLabel("lbl_desc");
  if (desc == nullptr) return;
  // The label's present height is used, so the text must already be set.
  SetWndSize(gx::GxSize(getContentSize().width, desc->getContentSize().height + kCompactExtra));
  desc->setPositionY(kCompactTextY);
}

void CSmUIDynamicActivityRewardSub::OnGetRewardClicked() {
  if (m_nActivityID == kNone || m_nSubID == kNone) return;
  if (m_strConfirm.empty()) {
    SendGetReward();
    return;
  }
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIMessageBox.ShowMsg(m_strConfirm, true, this,
                               static_cast<gx::SEL_CALLFUNC>(&CSmUIDynamicActivityRewardSub::SendGetReward), nullptr,
                               false);
  }
}

void CSmUIDynamicActivityRewardSub::SendGetReward() {
  // The ids are tested again because the message box may call this later than the press that
  // opened it.
  if (m_nActivityID == kNone || m_nSubID == kNone) return;
  SDynamicActivitySyncSubDone request;
  request.m_ActivityID = m_nActivityID;
  request.m_SubID = m_nSubID;
  SendMsgClientToGameServer(NMSG_C_GS_DynamicActivitySubDone, request, false);
}

void CSmUIDynamicActivityRewardSub::OnRewardItemClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  const int wanted = GetNameIndex(button);
  int i = 0;
  for (const auto& [key, reward] : m_Rewards) {
    if (i == kShownRewards) return;
    // Button 2 finds the third reward in key order; an index that matches none shows nothing.
    if (i++ == wanted) {
      ShowRewardItemTip(reward);
      return;
    }
  }
}

gx::GxNode* CSmUIDynamicActivityRewardSub::FindRewardButton(const SShowItemInfo& item) {
  int i = 0;
  for (const auto& [key, reward] : m_Rewards) {
    if (i == kShownRewards) break;
    // The match is by address, so the item must be the element in m_Rewards itself; a copy with
    // the same contents gives null.
    if (&reward == &item) return GetMenuItem(ItemButtonName(i));
    ++i;
  }
  return nullptr;
}

void CSmUIDynamicActivityRewardSub::ShowRewardItemTip(const SShowItemInfo& item) {
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  if (item.m_Item.m_Kind != kItemKind_Gem) ui->m_ItemTips.HideItemTips();
  // The opener's own touches go through the equipment tip: a second tap on
  // the same button closes it.
  ui->m_ItemTips.ShowItemTipAt(item.m_Item, true, FindRewardButton(item));
  // Every kind's tip stands at one place, beside the content column.
  ui->m_ItemTips.TipFor(item.m_Item.m_Kind).setPosition(gx::GxPoint(350, 200));
}
