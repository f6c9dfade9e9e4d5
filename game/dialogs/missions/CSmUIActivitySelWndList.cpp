// The activity window's list and panel: which activities are listed, their
// rows and icons, the selected row, the panel's texts and counts, and the go
// button's tests.
#include <algorithm>
#include <string>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/activities/ActivityTexts.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"
#include "game/dialogs/missions/HintGlow.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/NodeLookup.h"
#include "gx/sprites/GxSprite.h"

namespace {

// Filters the activity list held in g_GameData, draws its rows, fills the panel for the chosen row
// and tests whether the player may go in. Row numbers, m_SelIndex among them, count shown entries
// and not stored ones, so GetShownActivity turns a row into its entry. A touch stores the row and
// calls ShowActivityInfo, which has SetCounts work out runs and cost before it prints them.
// OnGoClicked tests those same members, so the panel has to be filled for the selected row first.
constexpr int kActivityIconTag = 100004;
constexpr int kActivityIconZ = 5;
const gx::_gxColor3B kActivityNameColour = {255, 242, 30};
const gx::_gxColor3B kActivityTimeColour = {154, 181, 249};
const gx::_gxColor3B kActivityCostColour = {255, 242, 30};

// The entries of the stored list that its count covers.
int HeldCount() {
  const SGetActivityInfoCmd& info = g_GameData.m_ActivityInfo;
  // The count comes with the record and need not match the vector: a count of 12 over 9 entries
  // gives 9, and a negative count gives 0, so loops up to it stay inside m_Activities.
  return std::max(0, std::min(info.m_nActivityCount, static_cast<int>(info.m_Activities.size())));
}

// Compares three characters, so a prefix has to be exactly three long. A shorter or empty text is
// simply unequal.
bool HasOpenPrefix(const std::string& text, const char* prefix) { return text.compare(0, 3, prefix) == 0; }

// A server's text as a label's text, never as a format.
void SetPanelText(CSmLabel* label, const std::string& text) {
  if (label != nullptr) label->SetStringFormat("%s", text.c_str());
}

// The activity's picture in the row's icon label.
void SetCellIcon(gx::GxNode* label, int activityId) {
  if (label == nullptr) return;
  // The old picture goes first, so a row filled again does not stack pictures, and one whose new
  // picture cannot be made ends up with none.
  if (gx::GxNode* old = label->getChildByTag(kActivityIconTag)) label->removeChild(old, true);
  gx::GxSprite* icon = CreateSpriteFromGUIImage(FormatToString("set:GuanQia image:pic_%d", activityId));
  if (icon == nullptr) return;
  icon->setAnchorPoint(gx::GxPoint(0, 0));
  icon->setPosition(gx::GxPoint(6, 0));
  label->addChild(icon, kActivityIconZ, kActivityIconTag);
}

// The row highlight of a cell, in every row window of it.
void SetCellSelected(gx::GxNode* cell, bool selected) { SetCellMarkShown(cell, "lin_2", selected); }

}  // namespace

bool CSmUIActivitySelWnd::IsActivityShown(const SActivityInfo& activity) {
  const uint32_t showState = activity.m_Values8To10[2];
  const uint32_t timeState = activity.m_Values8To10[0];
  // Both conditions are needed to hide the entry here: a show state of 0 with another condition
  // kind still goes on to the opening text.
  if (showState == 0 && activity.m_ConditionKind == -2) return false;
  const std::string& openTime = activity.m_Text5;
  if (openTime == "A") return true;
  // Timed entries are listed only while their time state is 0. Any other opening text, the empty
  // one included, falls through to hidden.
  if (HasOpenPrefix(openTime, "TTP") || HasOpenPrefix(openTime, "PTP")) return timeState == 0;
  return false;
}

const CSmUIActivitySelWnd::SActivityInfo* CSmUIActivitySelWnd::GetShownActivity(int n) {
  if (n < 0) return nullptr;
  const int held = HeldCount();
  for (int i = 0; i < held; ++i) {
    const SActivityInfo& activity = g_GameData.m_ActivityInfo.m_Activities[static_cast<size_t>(i)];
    // n goes down only on shown entries, since the left test short-circuits. With shown, hidden,
    // shown and n = 1, the first entry takes n to 0, the second leaves it, and the third is
    // returned.
    if (IsActivityShown(activity) && n-- == 0) return &activity;
  }
  return nullptr;
}

// Searches hidden entries as well. Like GetShownActivity it returns a pointer into the stored
// list, which must not be kept once that list is replaced.
const CSmUIActivitySelWnd::SActivityInfo* CSmUIActivitySelWnd::FindActivity(int activityId) {
  const int held = HeldCount();
  for (int i = 0; i < held; ++i) {
    const SActivityInfo& activity = g_GameData.m_ActivityInfo.m_Activities[static_cast<size_t>(i)];
    if (activity.m_ActivityID == activityId) return &activity;
  }
  return nullptr;
}

void CSmUIActivitySelWnd::RefreshActivityList() {
  if (g_GameData.m_ActivityInfo.m_nActivityCount <= 0) return;
  int shown = 0;
  const int held = HeldCount();
  for (int i = 0; i < held; ++i) {
    // Counts with the same range and the same test as GetShownActivity, so each row the table is
    // given has an entry behind it.
    if (IsActivityShown(g_GameData.m_ActivityInfo.m_Activities[static_cast<size_t>(i)])) ++shown;
  }
  if (m_pScroll != nullptr) m_pScroll->RefreshTableView(shown, true, true);
}

void CSmUIActivitySelWnd::RefreshSelectedInfo() {
  // When m_SelIndex lies past the last shown entry, nothing is drawn and the panel keeps its
  // former texts.
  if (const SActivityInfo* activity = GetShownActivity(m_SelIndex)) ShowActivityInfo(activity->m_ActivityID);
}

void CSmUIActivitySelWnd::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  // The mark is set both ways from the row's index, so a row window that last showed the selected
  // row does not keep its highlight.
  if (gx::GxNode* line = row->FindWnd("lin_2")) line->setVisible(static_cast<int>(index) == m_SelIndex);
  if (const SActivityInfo* activity = GetShownActivity(static_cast<int>(index))) {
    SetCellIcon(row->FindWnd("label_Pic"), activity->m_ActivityID);
  }
}

void CSmUIActivitySelWnd::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (m_pScroll == nullptr || table == nullptr || cell == nullptr) return;
  const int index = static_cast<int>(cell->getIdx());
  // The old row is unmarked before the new one is marked, so touching the selected row again
  // leaves it marked. This has to come before m_SelIndex changes.
  SetCellSelected(table->cellAtIndex(static_cast<unsigned>(m_SelIndex)), false);
  SetCellSelected(cell, true);
  m_SelIndex = index;
  const SActivityInfo* activity = GetShownActivity(index);
  if (activity == nullptr) return;
  ShowActivityInfo(activity->m_ActivityID);
  // The guide's anchors are numbered by row: row 2 uses PIC_NewHandPos2.
  const std::string anchor = FormatToString("PIC_NewHandPos%d", index);
  if (gx::GxNode* image = GetImage(anchor)) ResetNodeEffect(image, -1, kNodeEffectZ, kHintTag);
  // The tutorial guide hears of the touched row's place.
  bool allow = true;
  if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.OnControlTouched(anchor, allow, this);
}

void CSmUIActivitySelWnd::SetCounts(int activityId) {
  const VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  if (activityId == kDeadWar) {
    m_DayCount = m_DeadWarMax;
    m_UsedCount = m_DeadWarUsed;
    m_VigorCost = 0;
    return;
  }
  if (activityId == kWishTree) {
    // The wish tree has no runs and costs no stamina.
    m_DayCount = 0;
    m_UsedCount = 0;
    m_VigorCost = 0;
    return;
  }
  // The kind indexes three arrays of the stamina record, so whatever GetActivityConsumeKind
  // returns has to stay inside them.
  const uint8_t kind = GetActivityConsumeKind(activityId);
  // With m_E[kind] at 5 and m_D[kind] at 2, kind 0 gives 3 runs used, while another kind gives 2.
  m_DayCount = vigor.m_E[kind];
  // Kind 0 (activity 10005 and the ids of no kind of their own) counts the
  // runs left: the runs taken are the limit less that count.
  m_UsedCount = kind == 0 ? vigor.m_E[0] - vigor.m_D[0] : vigor.m_D[kind];
  m_VigorCost = vigor.m_C[kind];
}

void CSmUIActivitySelWnd::ShowActivityInfo(int activityId) {
  // Without the entry or the panel it returns before SetCounts, so the counts of the activity
  // shown before stay in force.
  const SActivityInfo* activity = FindActivity(activityId);
  if (activity == nullptr) return;
  gx::GxNode* panel = FindWnd("fram_right");
  if (panel == nullptr) return;
  CSmLabel* name = ::GetLabel(panel, "lab_siwang");
  if (name != nullptr) name->setColor(kActivityNameColour);
  SetPanelText(name, activity->m_Title);
  SetPanelText(::GetLabel(panel, "lab_wenzi"), activity->m_Text);
  SetPanelText(::GetLabel(panel, "lab_zi0"), UTF8ToGB18030("活动时间："));
  SetPanelText(::GetLabel(panel, "lab_dengji"), UTF8ToGB18030("参加条件："));
  SetPanelText(::GetLabel(panel, "lab_zi2"), UTF8ToGB18030("每日次数："));
  SetPanelText(::GetLabel(panel, "lab_zi3"), UTF8ToGB18030("活动消耗："));
  SetPanelText(::GetLabel(panel, "lab_zi4"), UTF8ToGB18030("活动奖励："));

  std::string begin;
  std::string end;
  GetActivityTimeText(begin, activity->m_StartTime);
  GetActivityTimeText(end, activity->m_EndTime);
  // The joining words are added only when there is a start: 10:00 and 12:00 read "从10:00 到12:00",
  // an end alone stands bare, and neither gives "全天".
  if (!begin.empty()) begin = UTF8ToGB18030("从") + begin + UTF8ToGB18030(" 到");
  std::string time = begin + end;
  if (time.empty()) time = UTF8ToGB18030("全天");

  CSmLabel* runs = ::GetLabel(panel, "lab_cishu");
  if (runs != nullptr) runs->setVisible(true);
  // Has to run before the runs and cost texts below, which print the members it sets.
  SetCounts(activityId);
  CSmLabel* timeLabel = ::GetLabel(panel, "lab_shijian");
  if (timeLabel != nullptr) timeLabel->setColor(kActivityTimeColour);
  CSmLabel* need = ::GetLabel(panel, "lab_dengji1");
  for (CSmLabel* coloured : {runs, need}) {
    if (coloured != nullptr) coloured->setMultiQuad(true);
  }
  CSmLabel* cost = ::GetLabel(panel, "lab_xiaohao");
  if (cost != nullptr) cost->setColor(kActivityCostColour);
  SetPanelText(timeLabel, time);
  // The cast makes the kind an unsigned byte, so -2 is passed as 254.
  SetPanelText(need, GetActivityConditionText(static_cast<uint8_t>(activity->m_ConditionKind), activity->m_ConditionText2,
                                              activity->m_ConditionText, activity->m_bFlag));
  SetPanelText(runs, UTF8ToGB18030(FormatToString("[color=fff21eff]%d[/color] （已参加 [color=ff0000ff]%d[/color] 次）",
                                         m_DayCount, m_UsedCount)
                              .c_str()));
  // Only the dead war reads "无"; other activities print their number, even when it is 0.
  if (activityId == kDeadWar) {
    SetPanelText(cost, UTF8ToGB18030("无"));
  } else {
    SetPanelText(cost, UTF8ToGB18030(FormatToString("%d体力", m_VigorCost).c_str()));
  }
  SetPanelText(::GetLabel(panel, "lab_jiangli"), activity->m_RewardText);
}

void CSmUIActivitySelWnd::OnGoClicked() {
  const SActivityInfo* activity = GetShownActivity(m_SelIndex);
  if (activity == nullptr) return;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without player info both values are 0, so any positive cost or opening level refuses the
  // entry.
  const int stamina = player != nullptr ? player->m_CharInfo.m_Vigor : 0;
  const int level = player != nullptr ? player->m_CharInfo.m_Level : 0;
  // The order of the three tests decides which message a player sees when several fail. Stamina
  // equal to the cost is enough.
  if (stamina < m_VigorCost) {
    ShowMsgBox(UTF8ToGB18030("体力值不足！"));
    return;
  }
  // A day count of 0 means no limit, which is how the wish tree passes. With 3 runs a day, 2 used
  // goes on and 3 used is refused.
  if (m_DayCount != 0 && m_UsedCount >= m_DayCount) {
    ShowMsgBox(UTF8ToGB18030("剩余次数不足"));
    return;
  }
  if (level < GetActivityOpenLevel(activity->m_ActivityID)) {
    ShowMsgBox(UTF8ToGB18030("未达到开放等级！"));
    return;
  }
  EnterActivity(activity->m_ActivityID);
}
