// The big-hero chapter page: build, the two pages, the chapter buttons, the
// mission rows and the panel of the selected mission.
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"

#include <algorithm>
#include <string>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/TextConvert.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ListCells.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/SkillIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Takes the player from a chapter button to a mission row and its rewards, with a request to the
// server in between. SelectChapter stores the button and shows the mission page, which sends the
// request and raises the waiting state; OnMissionList ends the waiting, fills the rows and selects
// row 0. Rows are kept in m_Rows and drops in m_Rewards under the mission id, and the panel and
// the reward clicks read both. BuildDlg must have run first, because it finds the windows the rest
// draws into.
constexpr int kRowCardHeadZ = 5;
const gx::_gxColor3B kRunCostColour = {255, 128, 0};

// A missing window gives null, which EnableButton accepts, so callers need not test for a part the
// layout lacks.
gx::GxMenuItem* PanelButton(CSmUIXMLBase* window, const std::string& name) {
  return window != nullptr ? window->GetMenuItem(name) : nullptr;
}

CSmLabel* PanelLabel(CSmUIXMLBase* window, const std::string& name) {
  return window != nullptr ? window->GetLabel(name) : nullptr;
}

void EnableButton(gx::GxMenuItem* button, bool enabled) {
  if (button != nullptr) button->setEnabled(enabled);
}

}  // namespace

bool CSmUIBigHeroChild2Dlg::BuildDlg() {
  // Cleared before the layout is loaded, so a failed build leaves no chapters behind either.
  m_TaskStruct.Clear();
  if (!BuildByXml("ui_DaXiaB1.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // The last argument is one past the final button: 10 for bt_0 to bt_9, and below 5 for gold1 to
  // gold4.
  RegisterCallFuncRange("bt_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIBigHeroChild2Dlg::OnChapterClicked), 0,
                        kChapterButtons);
  RegisterCallFunc("bt_fanhui", static_cast<gx::SEL_CALLFUNC>(&CSmUIBigHeroChild2Dlg::OnBackClicked));
  RegisterCallFuncWithSender("bt_zhandou", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIBigHeroChild2Dlg::DoChallenge));
  RegisterCallFuncWithSender("bt_sel", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIBigHeroChild2Dlg::OnRowSelClicked));
  RegisterCallFuncRange("gold", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIBigHeroChild2Dlg::OnAwardClicked), 1,
                        kRewardButtons + 1);
  m_pB1 = GetWindow("B1");
  m_pB2 = GetWindow("B2");
  if (m_pB2 != nullptr) {
    // The casts give null for a part that is absent or of another type, and later uses test for
    // that.
    m_pB2Top = dynamic_cast<CSmUIXMLBase*>(getChildByName(m_pB2, "B2_top"));
    m_pB2Xia = dynamic_cast<CSmUIXMLBase*>(getChildByName(m_pB2, "B2_xia"));
  }
  m_nSelChapter = -1;
  for (int& id : m_ChapterIDs) id = -1;
  m_nBuyMissionID = -1;
  return true;
}

void CSmUIBigHeroChild2Dlg::ShowDlg(bool show) {
  // Only ten buttons can hold a chapter, so these three are switched off at each call.
  for (const char* name : {"bt_10", "bt_11", "bt_12"}) EnableButton(PanelButton(m_pB1, name), false);
  setVisible(show);
  CSmUIXMLScrollBase* list = m_pB2Xia != nullptr ? m_pB2Xia->GetScrollWindow("scroll_list") : nullptr;
  if (!show) {
    SetNodeShown(m_pB1, false);
    SetNodeShown(m_pB2, false);
    SetNodeShown(list, false);
    return;
  }
  ShowChapterList();
  if (list != nullptr) {
    list->setVisible(true);
    // The table gets kRows cells whatever the chapter holds. FillMissionRow can draw only into
    // cells that are laid out, so this comes before a chapter can be chosen.
    list->RefreshTableView(kRows, false, true);
  }
}

void CSmUIBigHeroChild2Dlg::ShowPage(bool chapterPage) {
  ShowChapterPage(chapterPage);
  ShowMissionPage(!chapterPage);
}

void CSmUIBigHeroChild2Dlg::ShowChapterPage(bool show) {
  SetNodeShown(m_pB1, show);
  if (show) RefreshChapterButtons();
}

void CSmUIBigHeroChild2Dlg::ShowMissionPage(bool show) {
  SetNodeShown(m_pB2, show);
  // Each switch to this page asks the server again, even for a chapter whose list has already
  // come.
  if (show) RequestChapter();
}

// bt_0 keeps its state without a chapter, and every button without one
// keeps the chapter it had.
void CSmUIBigHeroChild2Dlg::RefreshChapterButtons() {
  for (int i = 1; i < kChapterButtons; ++i) EnableButton(PanelButton(m_pB1, "bt_" + std::to_string(i)), false);
  // The cap keeps the writes inside m_ChapterIDs. An offer of 3 chapters enables bt_0 to bt_2, and
  // one of 12 uses its first ten.
  const size_t count = std::min<size_t>(m_TaskStruct.m_Chapters.size(), kChapterButtons);
  for (size_t i = 0; i < count; ++i) {
    m_ChapterIDs[i] = static_cast<int>(m_TaskStruct.m_Chapters[i].m_ChapterID);
    EnableButton(PanelButton(m_pB1, "bt_" + std::to_string(i)), true);
  }
}

void CSmUIBigHeroChild2Dlg::SelectChapter(int index) {
  if (index < 0 || index >= kChapterButtons) return;
  // Has to be set before ShowPage, because the request sent from there reads it.
  m_nSelChapter = index;
  ShowPage(false);
}

void CSmUIBigHeroChild2Dlg::OnChapterClicked(gx::GxObject* sender) {
  if (auto* button = dynamic_cast<gx::GxNode*>(sender)) SelectChapter(GetNameIndex(button));
}

// No selection gives 0xFFFFFFFF, and a button that never held a chapter gives the same value,
// since its -1 is cast to unsigned.
uint32_t CSmUIBigHeroChild2Dlg::SelectedChapterID() const {
  if (m_nSelChapter < 0 || m_nSelChapter >= kChapterButtons) return 0xFFFFFFFF;
  return static_cast<uint32_t>(m_ChapterIDs[m_nSelChapter]);
}

void CSmUIBigHeroChild2Dlg::RequestChapter() {
  S_C_GS_BattleMission_Zhang request;
  request.m_ChapterID = SelectedChapterID();
  // True until OnMissionList has noted this chapter once; later requests for it carry false.
  request.m_bNotHeld = m_ReceivedChapters.count(request.m_ChapterID) == 0;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionZhang, request, false);
  ShowGameWaiting(true);
}

void CSmUIBigHeroChild2Dlg::SetTaskMission(const SGodTaskMissionStruct& task) {
  m_TaskStruct.Clear();
  m_TaskStruct = task;
  RefreshChapterButtons();
}

void CSmUIBigHeroChild2Dlg::OnMissionList(const SGodMissionListStruct& list) {
  SBigHeroAttriInfo hero;
  // The hero text is looked up by button number and not by chapter id, so the table's lines have
  // to follow the order of the chapter buttons.
  if (GetBigHeroAttrByLine(m_nSelChapter, hero)) {
    if (CSmLabel* text = PanelLabel(m_pB2Top, "lab_wenben1")) text->SetStringFormat("%s", hero.m_strDesc.c_str());
  }
  ShowGameWaiting(false);
  m_ReceivedChapters[list.m_ChapterID] = true;
  // Only the first five missions are used, as m_Rows has no room for more.
  const int count = static_cast<int>(std::min<size_t>(list.m_Missions.size(), kRows));
  for (int i = 0; i < count; ++i) {
    const SGodMissionInfo& mission = list.m_Missions[static_cast<size_t>(i)];
    // An empty drop list does not overwrite, so rewards stored earlier for the mission remain.
    if (!mission.m_Drops.empty()) m_Rewards[mission.m_MissionID] = mission.m_Drops;
    FillMissionRow(i, mission);
  }
  // Comes after the rows are filled, because the panel takes its mission id from m_Rows.
  SelectMission(0);
}

CSmUIXMLBase* CSmUIBigHeroChild2Dlg::RowWindow(int i) const {
  CSmUIXMLScrollBase* list = m_pB2Xia != nullptr ? m_pB2Xia->GetScrollWindow("scroll_list") : nullptr;
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  if (table == nullptr) return nullptr;
  return ListRowWindowOf(table->cellAtIndex(static_cast<unsigned>(i)));
}

void CSmUIBigHeroChild2Dlg::FillMissionRow(int i, const SGodMissionInfo& mission) {
  if (i < 0 || i >= kRows) return;
  // Stored before the row window is looked up, so the fight button and the panel have the mission
  // even when the cell is not laid out.
  m_Rows[i] = mission;
  CSmUIXMLBase* row = RowWindow(i);
  if (row == nullptr) return;
  const bool open = !mission.IsLock();
  EnableButton(row->GetMenuItem("bt_zhandou"), open);
  EnableButton(row->GetMenuItem("bt_sel"), open);
  for (int j = 0; j < 3; ++j) {
    // With 2 stars the first two pictures show and the third is hidden; a locked mission shows
    // none.
    SetNodeShown(row->FindWnd("pic_xingxing" + std::to_string(j + 1)), open && j < mission.m_Stars);
  }
  if (CSmLabel* runs = row->GetLabel("lab_zi1")) runs->SetStringFormat("%u/%u", mission.m_RunsToday, mission.m_FreeRuns);
  if (CSmLabel* name = row->GetLabel("lab_zi2")) name->SetStringFormat("%s", mission.m_Name.c_str());
  if (gx::GxNode* head = row->FindWnd("pic_tupian1")) SetCardHead(mission.m_HeadPicture, 0, head, 0, kRowCardHeadZ, false);
}

void CSmUIBigHeroChild2Dlg::SelectMission(int i) {
  // Also turns away the -1 that RowOf gives for a button outside the list.
  if (i < 0 || i >= kRows) return;
  m_nSelRow = i;
  for (int r = 0; r < kRows; ++r) {
    if (CSmUIXMLBase* row = RowWindow(r)) SetNodeShown(row->FindWnd("kuang2"), r == i);
  }
  RefreshMissionInfo();
}

void CSmUIBigHeroChild2Dlg::RefreshMissionInfo() {
  // All four icons are emptied and disabled first, so a mission with fewer rewards does not keep
  // icons of the one before.
  for (int n = 1; n <= kRewardButtons; ++n) {
    gx::GxMenuItem* icon = PanelButton(m_pB2Top, "gold" + std::to_string(n));
    if (icon == nullptr) continue;
    SetItemIconInfo(icon, nullptr, 0);
    icon->setEnabled(false);
  }
  if (m_nSelRow >= 0) {
    // The lookup adds an empty entry for a mission without stored drops, so the reference is valid
    // and the loop does nothing.
    const std::vector<SGLItemInfo>& rewards = m_Rewards[m_Rows[m_nSelRow].m_MissionID];
    // Drop k goes to button k + 1, so drop 0 is on gold1. Drops past the fourth are not shown.
    for (size_t k = 0; k < rewards.size() && k < kRewardButtons; ++k) {
      gx::GxMenuItem* icon = PanelButton(m_pB2Top, "gold" + std::to_string(k + 1));
      if (icon == nullptr) continue;
      SetItemIconInfo(icon, &rewards[k], 0);
      icon->setEnabled(true);
    }
  }
  CSmLabel* chapterName = PanelLabel(m_pB2Top, "lab_wenben2");
  // Emptied first, so a chapter that no table line matches shows no name.
  if (chapterName != nullptr) chapterName->setString("");
  const uint32_t chapter = SelectedChapterID();
  const size_t lines = GetBigHeroAttrTable().GetSize();
  // The loop does not stop at a match: when several lines carry the chapter's key, the last one
  // decides the texts.
  for (size_t l = 0; l < lines; ++l) {
    SBigHeroAttriInfo hero;
    if (!GetBigHeroAttrByLine(static_cast<int>(l), hero) || hero.m_nChapterKey != chapter) continue;
    if (chapterName != nullptr) chapterName->SetStringFormat("%s", hero.m_strChapterName.c_str());
    SMonsterAttr monster;
    // Without the monster only the hint text is skipped; the chapter name is already set.
    if (!GetMonsterAttr(static_cast<int32_t>(hero.m_nID), monster)) continue;
    if (CSmLabel* text = PanelLabel(m_pB2Top, "lab_wenben7")) {
      text->SetStringFormat(UTF8ToGB18030("%s五通关，可结识%s，获得%s的指点！").c_str(), hero.m_strChapterName.c_str(),
                            monster.m_strName.c_str(), monster.m_strName.c_str());
    }
  }
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (CSmLabel* stamina = PanelLabel(m_pB2Top, "lab_wenben4")) {
    stamina->SetStringFormat("%d", player != nullptr ? player->m_CharInfo.m_Vigor : 0);
  }
  if (CSmLabel* cost = PanelLabel(m_pB2Top, "lab_wenben6")) {
    cost->setColor(kRunCostColour);
    // The cost text is converted to GB18030 like the literals, while the names from the tables go
    // in as they are.
    cost->SetStringFormat(" %s", UTF8ToGB18030(g_GameData.m_VigorConsumeInfo.GetConsumeVigorText(kConsumeKind)).c_str());
  }
}

void CSmUIBigHeroChild2Dlg::OnAwardClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr || m_nSelRow < 0 || m_pItemTip == nullptr) return;
  const int n = GetNameIndex(button);
  const auto found = m_Rewards.find(m_Rows[m_nSelRow].m_MissionID);
  // Buttons count from 1 and drops from 0: gold2 opens drop 1. With 3 drops stored, gold4 does
  // nothing.
  if (n < 1 || found == m_Rewards.end() || static_cast<size_t>(n) > found->second.size()) return;
  m_pItemTip->ShowItemTip(found->second[static_cast<size_t>(n - 1)], ITEM_TIP_VIEW);
}

int CSmUIBigHeroChild2Dlg::RowOf(gx::GxObject* sender) {
  // Preset to -1 so that a sender outside any row gives an index the callers reject.
  int index = -1;
  ListCellOf(dynamic_cast<gx::GxNode*>(sender), index);
  return index;
}

void CSmUIBigHeroChild2Dlg::OnRowSelClicked(gx::GxObject* sender) { SelectMission(RowOf(sender)); }

void CSmUIBigHeroChild2Dlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned) {
  // A row starts without its frame; SelectMission is what shows it on the chosen row.
  if (row != nullptr) SetNodeShown(row->FindWnd("kuang2"), false);
}
