/*
 * Leads a new player through guides, each a list of steps that name a dialog and the controls to
 * touch in it. RunNewHandTask makes a guide's opening move, StartNewHand loads its steps,
 * BeginStep opens a step's dialog and ShowNextPoint marks one control. OnControlTouched compares
 * the player's touch with that control and moves on or ends the guide. After the last step
 * FinishType clears the state and, but for a few early endings, reports to the game server. The
 * current step, point index and control name are shared by all of them, so steps must be loaded
 * before BeginStep runs.
 */
#include "game/dialogs/main/CSmUINewHand.h"

#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/main/CSmUINewHandMessage.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/CSmUIRefineDlg.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/FormulaPara.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/NodeEffect.h"
#include "gx/platform/GxLog.h"

#include <algorithm>

// Counts the endings of guide 1 that were not reported; static, so it lasts as long as the program
// runs.
int CSmUINewHand::s_nSilentEndings = 0;

namespace {

// Set only while a refused strengthening steps the guide back.
bool g_bRefineRetry = false;

// The numbers named Type here are dialog types, a separate numbering from the guide types: 17 is a
// dialog here and also a guide in FindStepTarget.
constexpr int kRoleWndType = 11;
constexpr int kLineupType = 17;
// The fate dialog, which shows its guide type's first point itself as it
// opens.
constexpr int kMingGeType = 36;
constexpr int kEquipStrongType = 67;
constexpr int kRefineRoleEquipType = 212;
constexpr int kBagCells = 16;
constexpr int kSilentEndingsBelow = 2;
constexpr int kSilentLevel = 10;
// The order in which worn equipment is offered for strengthening.
constexpr int kEquipOrder[] = {1, 2, 0, 4, 5, 3};

CSmUIXMLBase* DlgByType(int type) {
  CSmUIBase* ui = GetUI();
  return ui != nullptr ? ui->GetDlgByType(static_cast<uint8_t>(type)) : nullptr;
}

const SActPlayerInfo* Player() { return GetSceneHooks().GetPlayerInfo(); }

// The item on the root's stand-alone strengthen page; 0 for none.
unsigned long long RefiningItemID() {
  const CSmUIBase* ui = GetUI();
  const unsigned long long id = ui != nullptr ? ui->m_UIRefineDlg.GetItem_Now().m_ItemID : kNoItemID;
  return id == kNoItemID ? 0 : id;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

template <size_t N>
bool IsOneOf(uint8_t type, const uint8_t (&types)[N]) {
  for (uint8_t t : types) {
    if (t == type) return true;
  }
  return false;
}

}  // namespace

int CSmUINewHand::ShowLevel() {
  const SActPlayerInfo* player = Player();
  return player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 1;
}

// Type 12 is open, 13 is listed as closed and 46 lies past the end. StartNewHand drops closed
// types without a report.
bool CSmUINewHand::IsNewHandTypeOpen(uint8_t type) {
  constexpr uint8_t kClosed[] = {13, 15, 27, 28, 29, 30, 31, 36};
  return type < 46 && !IsOneOf(type, kClosed);
}

void CSmUINewHand::RunNewHandTask(uint8_t type) {
  // Stored before any animation starts, because the end of InsertMenuButton's animation reads it
  // to know which guide to start.
  m_CurNewHandType = type;
  CSmUIBase* ui = GetUI();
  switch (type) {
    case 0:
      return;  // the stage selection dialogs start it with their list
    case 8:
    case 16:
    case 26:
    case 36:
      // Returns without StartNewHand: the top bar starts the guide when the button is in place.
      if (ui != nullptr) ui->m_UIMainUp.InsertMenuButton(GetTopBarMenuIndex(type));
      return;
    case 30:
    case 31:
      if (ui != nullptr) ui->m_UIMain.FlyInFirstRowButton(GetMainMenuIndex(type));
      return;
    case 9:
      if (ui != nullptr) ui->m_UIMainUp.OnMainMenu();
      break;
    default:
      if (ui != nullptr && type >= 37 && type <= 44) ui->m_UIMain.FlyInSecondRowButton(GetMainMenu2Index(type));
      break;
  }
  StartNewHand(type);
}

// Loads a guide and begins its first step. m_CurNewHandType changes only once steps are found, and
// the running mark is taken back when there are none.
void CSmUINewHand::StartNewHand(uint8_t type) {
  if (!IsNewHandTypeOpen(type)) return;
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.OpenMenuAtOnce();
  setVisible(true);
  GetCorrespondControlMng().SetNewHandRunning(true);
  m_steps.clear();
  g_NewHandTable.GetNewHandSteps(type, m_steps);
  m_curStep = 0;
  if (m_steps.empty()) {
    GetCorrespondControlMng().SetNewHandRunning(false);
    return;
  }
  m_CurNewHandType = type;
  BeginStep(m_steps.front().m_nDlgType);
}

void CSmUINewHand::BeginStep(int dlgType) {
  setVisible(true);
  // A step with -1 has 255 in its low byte and names no dialog, so there is nothing to open or
  // mark.
  if ((dlgType & 0xFF) == 0xFF) return;
  m_curName.clear();
  m_pointIndex = 0;
  m_pDlg = DlgByType(dlgType & 0xFF);
  if (m_pDlg == nullptr) return;
  // Taken before the dialog is shown, since the check further down must know whether this step
  // opened it.
  const bool opened = !m_pDlg->isVisible();
  if (opened) m_pDlg->setVisible(true);
  const SNewHand& step = m_steps[m_curStep];
  if (step.m_Targets.empty()) return;
  // Keeps the name as the table gives it. SetFirstTarget replaces the step's own name but builds
  // on this one, so a second choice starts from the same path.
  m_firstName = step.m_Targets.front().m_strName;
  if ((m_CurNewHandType == 4 || m_CurNewHandType == 25) && dlgType == kLineupType) return;
  // Pointing again would pass the drag hint the dialog has just shown and
  // end the step before the player drags.
  if (opened && m_CurNewHandType == CSmUIMingGeDlg::kGuideType && dlgType == kMingGeType) return;
  // Must come before ShowNextPoint, because it may rewrite the name that call looks up.
  FindStepTarget(dlgType);
  ShowNextPoint();
}

// Swaps the last part of the path: "a/b" with "equip_grid_2" becomes "a/equip_grid_2", and a name
// without a slash is replaced whole. The step must have at least one target. Only the loaded steps
// change.
void CSmUINewHand::SetFirstTarget(const std::string& grid) {
  const size_t slash = m_firstName.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : m_firstName.substr(0, slash + 1);
  m_steps[m_curStep].m_Targets.front().m_strName = prefix + grid;
}

// Points the step's first target at an item the player really holds: worn equipment for
// strengthening, a bag cell for the guides that use an item. When nothing fits, the table's target
// stays.
void CSmUINewHand::FindStepTarget(int dlgType) {
  const uint8_t type = m_CurNewHandType;
  const bool strengthen = (type == 1 && dlgType == kRefineRoleEquipType) ||
                          ((type == 2 || type == 16) && (dlgType == kEquipStrongType || dlgType == kRefineRoleEquipType));
  if (strengthen) {
    auto* role = dynamic_cast<CSmUIRoleWnd*>(DlgByType(kRoleWndType));
    const SActPlayerInfo* player = Player();
    if (role == nullptr || player == nullptr) return;
    const std::vector<SGLItemInfo>& worn = role->GetEquipPanel_ItemList();
    const int level = ShowLevel();
    for (int pos : kEquipOrder) {
      for (const SGLItemInfo& item : worn) {
        if (item.m_Pos != pos) continue;
        // On a retry the item still on the strengthen page is passed over, so that another one is
        // offered.
        if (g_bRefineRetry && item.m_ItemID == RefiningItemID()) continue;
        // Offered only if the player can pay for it and its level is below the shown level: at
        // shown level 12 an item at 11 passes and one at 12 does not.
        if (player->GetMoney() < CSmUIRefineDlg::CostOf(item) || item.m_StrengthenLevel >= level) {
          continue;
        }
        SetFirstTarget("equip_grid_" + std::to_string(pos));
        return;
      }
    }
    return;
  }
  if (dlgType != kRoleWndType || !(type == 5 || type == 17 || type == 18 || type == 19)) return;
  auto* role = dynamic_cast<CSmUIRoleWnd*>(m_pDlg);
  if (role == nullptr) return;
  role->ShowBagPage();
  const auto& values = gFormulaPara_Orlyx.m_NewHandValues;
  // Guide 5 takes a kind of item, guide 17 one exact id, and guides 18 and 19 an id range with
  // both ends included.
  const auto wanted = [&](const SGLItemInfo& item) {
    if (type == 5) return item.m_Kind == 3 && item.m_SubKind == 4;
    if (type == 17) return item.m_ExcelID == values[0];
    return item.m_ExcelID >= values[1] && item.m_ExcelID <= values[2];
  };
  // Going by cell and not by list order makes the lowest fitting cell win.
  for (int pos = 0; pos < kBagCells; ++pos) {
    for (const SGLItemInfo& item : role->GetItemPanel_ItemList()) {
      if (item.m_Pos == pos && wanted(item)) {
        SetFirstTarget("package_grid_" + std::to_string(pos));
        return;
      }
    }
  }
}

gx::GxNode* CSmUINewHand::TargetNode(size_t index) {
  const SNewHand& step = m_steps[m_curStep];
  if (m_pDlg == nullptr || index >= step.m_Targets.size()) return nullptr;
  return m_pDlg->GetNodeByPath(step.m_Targets[index].m_strName);
}

// Marks one target per call. Once the step's targets are used up it goes to the next step through
// BeginStep, and after the last step to FinishType.
void CSmUINewHand::ShowNextPoint() {
  if (m_curStep >= m_steps.size()) return;
  const SNewHand& step = m_steps[m_curStep];
  if (m_pointIndex < step.m_Targets.size()) {
    m_curName = step.m_Targets[m_pointIndex].m_strName;
    gx::GxNode* node = TargetNode(m_pointIndex);
    if (node == nullptr) {
      // The point index stays, so a later call looks for the same control again.
      GetCorrespondControlMng().SetNewHandRunning(false);
      return;
    }
    const uint8_t type = m_CurNewHandType;
    if ((type == 4 || type == 25 || type == 8) && Contains(m_curName, "PIC")) {
      // Neither this hint nor the slide hint below moves the index on. Only the plain mark does,
      // after which the index stands one past the control shown.
      ShowDragHint();
    } else if (step.m_nOperation == 2) {
      ShowStepMessage();
      ShowSlideHint();
    } else {
      ShowStepMessage();
      ResetNodeEffect(node, step.m_nEffectID, kNodeEffectZ, kEffectTag);
      ++m_pointIndex;
    }
    return;
  }
  ++m_curStep;
  if (m_curStep < m_steps.size()) {
    BeginStep(m_steps[m_curStep].m_nDlgType);
    return;
  }
  FinishType();
}

// Guide 1 ends unreported while the shown level is below 10 and fewer than two such endings have
// been counted: the first two are silent and the third is sent.
void CSmUINewHand::FinishType() {
  const bool silent = m_CurNewHandType == 1 && ShowLevel() < kSilentLevel && s_nSilentEndings < kSilentEndingsBelow;
  if (silent) {
    ++s_nSilentEndings;
  } else {
    // The guide mission's fight waits for this guide: the other figures
    // start fighting once it ends.
    if (m_CurNewHandType == kFightGuideType) {
      if (CSmScene* scene = GetScene()) scene->SetAllAutoFight(true);
    }
    S_C_GS_SNewHandHelp done;
    // Read before the type is reset below, or the report would carry kNoType.
    done.m_HelpType = GetCurNewHandType();
    SendMsgClientToGameServer(NMSG_C_GS_SNewHandHelp, done, false);
  }
  setVisible(false);
  m_curName.clear();
  m_pointIndex = 0;
  m_CurNewHandType = kNoType;
  GetCorrespondControlMng().SetNewHandRunning(false);
  // After a silent ending the message is left as it is.
  if (!silent) HideMessage();
}

void CSmUINewHand::ShowStepMessage() {
  const SNewHand& step = m_steps[m_curStep];
  if (step.m_strText.empty()) {
    HideMessage();
  } else if (m_pMessage != nullptr) {
    m_pMessage->ShowMessage(step.m_strText, step.m_nTapMark != 0, step.m_nMsgSide == 0 ? 0 : 1);
  }
}

void CSmUINewHand::HideMessage() {
  if (m_pMessage != nullptr) m_pMessage->setVisible(false);
}

// Judges each touch during a guide. The marked control moves the guide on, and a wrong one
// normally ends it. The caller's allow is written only for a wrong control; in the other cases it
// keeps its value.
void CSmUINewHand::OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
  m_bCurStepCut = false;
  ResetIdleCount(true);
  HideMessage();
  const uint8_t type = m_CurNewHandType;
  constexpr uint8_t kActivityTypes[] = {14, 23};
  constexpr uint8_t kEnterTypes[] = {12, 20, 22, 10};
  // These guides accept whichever button of a kind the player picks, so the name is tested by its
  // fixed part and not against the marked one.
  if ((IsOneOf(type, kActivityTypes) && Contains(name, "bt_ActivityEnter")) ||
      (IsOneOf(type, kEnterTypes) && Contains(name, "btn_Enter_")) || (type == 22 && Contains(name, "ItemButton_"))) {
    ShowNextPoint();
    return;
  }
  const bool valid = m_curStep < m_steps.size();
  // m_curName is a path and name a single control, so "a/bt_refine" matches a touch on
  // "bt_refine".
  if (!Contains(m_curName, name.c_str())) {
    // The table's original first target may be touched without moving the guide or ending it, even
    // after SetFirstTarget has chosen another.
    if (name == m_firstName) return;
    allow = false;
    // A step with a cut mark survives the wrong touch; otherwise EndNewHand runs below.
    if (valid && m_steps[m_curStep].m_nCut != 0) m_bCurStepCut = true;
    if (!m_bCurStepCut) EndNewHand();
    // Both branches set allow afresh: a touch in a dialog of this guide's steps still works, as
    // does one when no dialog is known to compare.
    const std::vector<CSmUIXMLBase*> dialogs = CollectStepDialogs();
    if (!dialogs.empty() && dialog != nullptr) {
      allow = std::find(dialogs.begin(), dialogs.end(), dialog) != dialogs.end();
    } else {
      allow = true;
    }
    return;
  }
  if (m_pointIndex != 0 && valid) {
    constexpr uint8_t kBagTypes[] = {1, 5, 17, 18, 19};
    if (IsOneOf(type, kBagTypes) && m_steps[m_curStep].m_nDlgType == kRoleWndType) {
      // In the bag guides the parts are hidden and the step stays where it is; this touch does not
      // move it on.
      ShowGuideParts(false);
      return;
    }
    // If the strengthening is to be repeated, the guide must not go on to its next point.
    if ((type == 2 || type == 16) && Contains(name, "bt_refine") && RefineStepsBack()) return;
  }
  ShowNextPoint();
}

// True keeps the guide at strengthening, either on the same item, without moving, or on another
// worn one that can still rise. False lets the caller go on.
bool CSmUINewHand::RefineStepsBack() {
  auto* role = dynamic_cast<CSmUIRoleWnd*>(DlgByType(kRoleWndType));
  if (role == nullptr) return false;
  const int level = ShowLevel();
  const unsigned long long refining = RefiningItemID();
  bool another = false;
  for (const SGLItemInfo& item : role->GetEquipPanel_ItemList()) {
    if (item.m_ItemID == refining) {
      // Once more on the same item: a level that one more press keeps below
      // the shown level.
      if (CanRaiseRefineLevel(item.m_StrengthenLevel, 1, level)) return true;
    } else if (CanRaiseRefineLevel(item.m_StrengthenLevel, 0, level)) {
      another = true;
    }
  }
  if (!another) return false;
  // Set only around MoveStep, which reaches FindStepTarget within the same call.
  g_bRefineRetry = true;
  // With one target per step and the index at 1, going from step 2 back to step 1 finds that step
  // used up. ShowNextPoint then enters step 2 again, and BeginStep chooses its item anew.
  MoveStep(-1);
  g_bRefineRetry = false;
  return true;
}

// Steps may name the same dialog twice; the repeats do no harm, as the list is only searched.
std::vector<CSmUIXMLBase*> CSmUINewHand::CollectStepDialogs() const {
  std::vector<CSmUIXMLBase*> dialogs;
  for (const SNewHand& step : m_steps) {
    if (step.m_nDlgType == -1) continue;
    if (CSmUIXMLBase* dlg = DlgByType(step.m_nDlgType & 0xFF)) dialogs.push_back(dlg);
  }
  return dialogs;
}

// Breaks a guide off without a report and keeps its type and steps, unlike FinishType.
void CSmUINewHand::EndNewHand() {
  ShowGuideParts(false);
  GetCorrespondControlMng().SetNewHandRunning(false);
}

// Reports a type as done without playing steps, as the top bar needs for type 15.
void CSmUINewHand::FinishNewHandType(uint8_t type) {
  S_C_GS_SNewHandHelp done;
  done.m_HelpType = type;
  SendMsgClientToGameServer(NMSG_C_GS_SNewHandHelp, done, false);
  setVisible(false);
  m_curName.clear();
  m_pointIndex = 0;
  m_CurNewHandType = kNoType;
}

// Moves by n steps within 0 and the step count. With 3 steps, going from 2 by 5 stops at 3,
// returns false and marks nothing. Going from 2 by 1 returns true, but ShowNextPoint finds no step
// there, so the guide is not finished by it.
bool CSmUINewHand::MoveStep(int n) {
  // Signed arithmetic, so that a step back from 0 gives -1 and not a huge unsigned value.
  const long wanted = static_cast<long>(m_curStep) + n;
  const long reached = std::clamp(wanted, 0L, static_cast<long>(m_steps.size()));
  m_curStep = static_cast<size_t>(reached);
  if (reached != wanted) return false;
  ShowNextPoint();
  return true;
}
