// The stage selection dialog: its build, opening and closing, the stamina
// labels and the achievement prompt.
#include "game/dialogs/missions/CSmUIMissionSelDlg.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The z-orders of a cell's card head and lock inside the cell, and of the
// selection frame in its parent.
constexpr int kCardHeadZ = 100;
// One above kCardHeadZ, so the lock is drawn over the card head.
constexpr int kLockZ = 101;
constexpr int kTaskSignZ = 50;
const char* const kLockImage = "set:GuanQia image:pic_suo";
const gx::_gxColor3B kCostColour = {255, 128, 0};

// A child of a parent by name with the index appended.
std::string Indexed(const char* prefix, int i) { return prefix + std::to_string(i); }

// Raises a node above its siblings.
void Raise(gx::GxNode* node, int zOrder) {
  if (node != nullptr && node->getParent() != nullptr) node->getParent()->reorderChild(node, zOrder);
}

}  // namespace

CSmUIMissionSelDlg::CSmUIMissionSelDlg() { m_TaskStruct.Clear(); }

bool CSmUIMissionSelDlg::BuildDlg() {
  if (!BuildByXml("ui_mission_sel_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  BindButtons(true);
  LookUpControls();
  // The prompt is a button: it stands in the dialog's menu, not among the windows.
  if (gx::GxNode* info = GetMenuItem("bt_tili_info")) {
    // The two texts agree with the prompt in OnTiLiInfo: three stars earn 5 stamina.
    SetLabelBMFontText(::GetLabelBMFont(info, "label_info_xing"), "3");
    SetLabelBMFontText(::GetLabelBMFont(info, "label_info_tili"), "+5");
  }
  PlaceTaskSign(0);
  return true;
}

// Each numbered range shares one handler, which has to tell the cells apart by the sender, as
// OnZhangClicked does with the index in the button's name.
void CSmUIMissionSelDlg::BindButtons(bool tiliInfo) {
  RegisterCallFunc("close_bt", gx::gxSelector(&CSmUIMissionSelDlg::OnClose));
  RegisterCallFunc("bt_buy_tili", gx::gxSelector(&CSmUIMissionSelDlg::OnBuyTiLi));
  if (tiliInfo) RegisterCallFunc("bt_tili_info", gx::gxSelector(&CSmUIMissionSelDlg::OnTiLiInfo));
  RegisterCallFunc("bt_last", gx::gxSelector(&CSmUIMissionSelDlg::OnLastPage));
  RegisterCallFunc("bt_next", gx::gxSelector(&CSmUIMissionSelDlg::OnNextPage));
  RegisterCallFuncRange("mission_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMissionSelDlg::OnMissionClicked), 0, kCells);
  RegisterCallFuncRange("bt_guan_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMissionSelDlg::OnZhangClicked), 0, kCells);
  RegisterCallFuncRange("grid_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMissionSelDlg::OnGridClicked), 0, kCells);
  RegisterCallFunc("bt_saodang", gx::gxSelector(&CSmUIMissionSelDlg::OnSaoDang));
  RegisterCallFunc("bt_do", gx::gxSelector(&CSmUIMissionSelDlg::OnDo));
}

void CSmUIMissionSelDlg::HideNamed(const char* name) {
  // Buttons stand in the dialog's menu and other controls among the windows, so both are searched;
  // a name found in neither is ignored.
  gx::GxNode* node = GetMenuItem(name);
  if (node == nullptr) node = FindWnd(name);
  if (node != nullptr) node->setVisible(false);
}

// Needs the built layout, so it runs after BuildByXml. A control that is not found stays null,
// which is why the users of these pointers test them first.
void CSmUIMissionSelDlg::LookUpControls() {
  m_pLastPage = GetMenuItem("bt_last");
  m_pNextPage = GetMenuItem("bt_next");
  m_pFastDo = GetMenuItem("bt_fast_do");
  // Hidden in each dialog that uses this lookup; the sweep handler is bound to bt_saodang instead.
  if (m_pFastDo != nullptr) m_pFastDo->setVisible(false);
  m_pDo = GetMenuItem("bt_do");
  for (int i = 0; i < kCells; ++i) {
    m_pZhangButtons[i] = GetMenuItem(Indexed("bt_guan_", i));
    m_pGrids[i] = GetMenuItem(Indexed("grid_", i));
    m_pGridLabels[i] = GetLabel(Indexed("lab_item_", i));
    SCell& cell = m_Cells[i];
    cell.m_pButton = GetMenuItem(Indexed("mission_", i));
    gx::GxNode* button = cell.m_pButton;
    cell.m_pName = ::GetLabel(button, Indexed("mission_name_", i));
    if (cell.m_pName != nullptr) cell.m_pName->SetShadow(true);
    cell.m_pNameBg = getChildByName(button, Indexed("mission_name_bg_", i));
    for (int star = 0; star < 3; ++star) {
      // The star index comes before the cell index: the second star of the fourth cell is
      // mission_star_1_3.
      cell.m_pStars[star] = getChildByName(button, "mission_star_" + std::to_string(star) + "_" + std::to_string(i));
    }
    cell.m_pHeadBg = getChildByName(button, Indexed("mission_head_bg_", i));
    Raise(cell.m_pHeadBg, kCardHeadZ);
    cell.m_pNameFinish = getChildByName(button, Indexed("mission_name_finish_", i));
    cell.m_pLock = getChildByName(button, Indexed("pic_lock_", i));
    Raise(cell.m_pLock, kLockZ);
    if (cell.m_pLock != nullptr) SetChildImage(cell.m_pLock, kLockImage, gx::GxPoint(60, 58), 5, -1);
    cell.m_pTimes = ::GetLabel(button, Indexed("mission_times_", i));
  }
  m_pTiLi = GetLabelBMFont("label_tili");
  m_pCost = GetLabel("lab_zi3");
  m_pTaskSign = FindWnd("mission_task_sign");
  Raise(m_pTaskSign, kTaskSignZ);
  m_pArrow = FindWnd("pic_jiantou");
}

void CSmUIMissionSelDlg::ShowDlg(const SGodTaskMissionStruct& task) {
  OpenOver(task);
  // The chapter last viewed is kept unless there is none yet or a task leads to a stage; then the
  // choice is made afresh from the new offer. OnClose drops the task, so the next plain opening
  // returns to the kept chapter.
  if (m_nCurZhangID == -1 || m_TaskSceneID != kNoID) PickDefaultZhang();
  ShowCurZhang();
}

// The other dialogs are closed before this one is shown, so that the closing cannot take it down
// again. Callers set or pick the chapter afterwards and then call ShowCurZhang.
void CSmUIMissionSelDlg::OpenOver(const SGodTaskMissionStruct& task) {
  if (CGameLayerOps* game = GetGameLayerOps()) game->CloseAllDlgs();
  RefreshTiLi();
  setVisible(true);
  // Ends an earlier wait; RequestZhang starts a new one when ShowCurZhang asks for the chapter.
  ShowGameWaiting(false);
  if (m_pTaskSign != nullptr) m_pTaskSign->setVisible(false);
  ResetLastMissionTask();
  // ReShowDlg passes m_TaskStruct itself, which needs no copy.
  if (&task != &m_TaskStruct) m_TaskStruct = task;
  // The cells may still hold the stages of an earlier chapter, so they stay out of sight until a
  // list fills them.
  HideCells();
}

void CSmUIMissionSelDlg::ShowCurZhang() {
  // Turns the chapter into its page first, because ShowZhangPage works from m_nCurPage. A chapter
  // missing from the table ends on page 0, where ShowZhangPage picks another.
  FindPageOfCurZhang();
  // A page that had to pick its chapter has requested it already: it is
  // requested a second time.
  ShowZhangPage(m_nCurPage);
  if (m_nCurZhangID != -1) {
    RefreshZhangButtons();
    RequestZhang();
  }
}

void CSmUIMissionSelDlg::RefreshTiLi() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without player data the stamina and power labels show 0.
  const int stamina = player != nullptr ? player->m_CharInfo.m_Vigor : 0;
  const int power = player != nullptr ? static_cast<int>(player->m_CharInfo.m_CreditBoard.m_Value4) : 0;
  SetLabelBMFontText(m_pTiLi, "%d", stamina);
  if (m_pCost != nullptr) {
    m_pCost->setColor(kCostColour);
    // A kind without a stamina entry (the dead war's 255) costs nothing.
    const uint8_t kind = GetConsumeKind();
    // The kind indexes m_C, so it must be below kKindCount before the read.
    if (kind < VigorConsumeInfo::kKindCount) {
      m_pCost->SetStringFormat("%d", g_GameData.m_VigorConsumeInfo.m_C[kind]);
    } else {
      m_pCost->SetStringFormat("%s", UTF8ToGB18030("无").c_str());
    }
  }
  SetLabelBMFontText(GetLabelBMFont("lab_zi1"), "%d", power);
  // Shows the power plus 100: a power of 500 gives 500 in lab_zi1 and 600 in lab_zi2.
  SetLabelBMFontText(GetLabelBMFont("lab_zi2"), "%d", power + 100);
}

void CSmUIMissionSelDlg::SetNowTaskSceneID(uint32_t stageID) {
  m_TaskSceneID = stageID;
  // A slot chosen earlier could belong to another stage than the task's, so it is not carried
  // over.
  m_nSelSlot = -1;
}

void CSmUIMissionSelDlg::OnTiLiInfo() {
  // The callback uses this dialog when the player confirms, so the dialog must outlive the message
  // box. It closes the dialog first and then requests the achievement list.
  ShowMsgBox(UTF8ToGB18030("第五关三星通关，得到5体力成就奖励。是否查看成就奖励？"), true, [this] {
    OnClose();
    if (CSmUIBase* ui = GetUI()) ui->m_UIJiangLi.RequestList();
  });
}

// Forgets the task and the can-fast-do flag but keeps chapter, page and slot for the next opening.
// WriteCanFastDo is virtual, so a derived dialog may clear the flag of another one.
void CSmUIMissionSelDlg::OnClose() {
  m_TaskSceneID = kNoID;
  setVisible(false);
  WriteCanFastDo(false);
}

void CSmUIMissionSelDlg::setVisible(bool visible) {
  // Compares with the state before the base class changes it. Only a real change switches the
  // common background and the top bar, so hiding a hidden dialog leaves them as another dialog set
  // them.
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(visible, true);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  // The tips belong to the root UI, not to this dialog, and would stay on screen after it is
  // hidden.
  if (!visible) HideItemTips();
  CSmUIXMLBase::setVisible(visible);
}

void CSmUIMissionSelDlg::HideItemTips() { if (CSmUIBase* ui = GetUI()) ui->m_ItemTips.HideItemTips(); }
