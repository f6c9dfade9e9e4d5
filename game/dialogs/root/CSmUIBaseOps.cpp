// The UI root's operations across several dialogs: the login display, the
// tutorial's lookup of a dialog by its type number, the dead war's hiding,
// the background query and the helper guide's targets.
#include <cstddef>
#include <utility>

#include "game/ui/CSmGUIImagesetMng.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// Helper targets that open the equipment strengthening frame on a tab, and
// those that enter an activity of the activity window.
constexpr std::pair<int, int> kEquipStrongTabs[] = {{21, 0}, {22, 5}, {24, 3}, {25, 4}, {26, 2}, {27, 6}};
// The first number is the helper target, the second the activity id handed to EnterActivity, so
// target 33 enters 10006. Targets 32 and 36 are missing from the run on purpose of the switch in
// OpenHelperTarget, which handles them.
constexpr std::pair<int, int> kHelperActivities[] = {{29, 10001}, {30, 10007}, {31, 10009}, {33, 10006},
                                               {34, 10008}, {35, 10004}, {37, 10003}};

// The value a table pairs with key, or null.
template <class Key, class Value, size_t N>
const Value* Lookup(const std::pair<Key, Value> (&table)[N], int key) {
  // Binding by reference makes &value point into the table itself, which lives as long as the
  // program. Binding by copy would return the address of a loop variable that is already gone.
  for (const auto& [number, value] : table) {
    if (number == key) return &value;
  }
  return nullptr;
}

}  // namespace

void CSmUIBase::ShowLoginDlg() {
  // BuildStep tests the same name in step 6 before it builds m_UITest, so the test layout stands
  // in for the login exactly when it was built. The return also skips the server list request.
  if (!GetImagesetMng()->m_TestUIName.empty()) {
    m_UITest.setVisible(true);
    return;
  }
  m_UILogin.LoadSettings();
  m_UILogin.ShowDlg(true);
  m_UILogin.RequestServerList();
}

// The type numbers are their own numbering, apart from the loading steps and the helper targets:
// 39 is the battle screen here but the mall in OpenHelperTarget. An unlisted type gives null, so
// the caller has to test the result. The dialogs stay owned by the root or by the dialog that
// holds them.
CSmUIXMLBase* CSmUIBase::GetDlgByType(uint8_t type) {
  switch (type) {
    case 7: return &m_UIMain;
    case 8: return &m_UIMainUp;
    case 11: return &m_UIRoleWnd;
    case 13: return &m_UIItemTip;
    case 14: return &m_UIEquipTip;
    case 17: return &m_UILineup;
    case 19: return &m_UIMissionSelDlg;
    case 20: return &m_UIMissionSucceed;
    case 21: return &m_UIMissionFail;
    case 24: return &m_UIFosterDlg;
    case 25: return &m_UIRefineDlg;
    case 28: return &m_UIGymkhana;
    case 30: return &m_UIZhaoCaiShenFuDlg;
    case 36: return &m_UIMingGeDlg;
    case 38: return &m_UIMingGeZhaoHun;
    case 39: return &m_UIBattle;
    case 50: return m_UIMain.GetJiangLiDlg();
    case 51: return &m_UIFuLiDlg;
    case 52: return &m_UIActivitySelWnd;
    case 53: return &m_UIWishTreeDlg;
    case 54: return &m_UIWishSeedSelectDlg;
    case 62: return &m_MailDlg;
    // The dialog is looked up at the moment of the call, so ask again instead of keeping the
    // pointer.
    case 63: return &m_SkillLearnDlg.GetActiveDlg();
    case 64: return &m_UIEquipComposeDlg;
    case 65: return &m_UIEquipGetTipsDlg;
    case 67: return &m_UIEquipStrongDlg;
    case 200: return &m_UIDeadWar_ViewDlg;
    case 201: return &m_UIDeadWar_WinAttrAddDlg;
    case 202: return &m_UIDeadWar_SelGroupDlg;
    case 203: return &m_UIDeadWar_RandAward;
    case 207: return m_UIEquipStrongDlg.GetEquipRefineDlg();
    case 208: return m_UIEquipStrongDlg.GetEquipComposeDlg();
    case 209: return m_UIEquipStrongDlg.GetGemjCarveDlg();
    case 210: return m_UIEquipStrongDlg.GetEquipAdornDlg();
    case 211: return m_UIEquipStrongDlg.GetEquipUpStarDlg();
    case 212: return m_UIEquipStrongDlg.GetEquipRefineDlg()->GetRoleEquipDlg();
    case 213: return &m_UITeamEyptSel;
    case 217: return &m_BattleControlDlg_2;
    case 218: return &m_BattleControlDlg;
    case 219: return &m_UINewHandMessage;
    default: return nullptr;
  }
}

// Leaves m_UIDeadWar_BgDlg as it is, so IsAnyBgDlgVisible can still answer true afterwards.
void CSmUIBase::HideDeadWarDlgs() {
  m_UIDeadWar_BoardDlg.setVisible(false);
  m_UIDeadWar_LastAttrAddDlg.setVisible(false);
  m_UIDeadWar_ResultDlg.setVisible(false);
  m_UIDeadWar_SelGroupDlg.setVisible(false);
  m_UIDeadWar_ViewDlg.setVisible(false);
  m_UIDeadWar_WinAttrAddDlg.setVisible(false);
  m_UIDeadWar_RandAward.setVisible(false);
}

// The gymkhana and the battle screen count as backgrounds too.
bool CSmUIBase::IsAnyBgDlgVisible() {
  return m_UICommonBgDlg.isVisible() || m_UICommonFullBgDlg.isVisible() || m_UIDeadWar_BgDlg.isVisible() ||
         m_UIGymkhana.isVisible() || m_UIBattle.isVisible();
}

// The two tables are tried first and the switch takes what they lack. Target 24 finds tab 3 and
// returns; target 23 is in neither table and reaches OpenSkillLearn(0). An unknown target does
// nothing.
void CSmUIBase::OpenHelperTarget(int target) {
  if (const int* tab = Lookup(kEquipStrongTabs, target)) {
    m_UIMainUp.OpenEquipStrongDlg(*tab);
    return;
  }
  if (const int* activity = Lookup(kHelperActivities, target)) {
    m_UIActivitySelWnd.EnterActivity(*activity);
    return;
  }
  switch (target) {
    case 23:
      m_UIMainUp.OpenSkillLearn(0);
      break;
    case 28:
      m_UIMain.OnZhaoCaiClicked();
      break;
    case 32:
      m_UIMainUp.OpenBigHeroTraining();
      break;
    case 36:
      m_UIMainUp.OpenMingGeZhaoHun();
      break;
    case 38:
      m_UIDayTaskDlg.ShowDlg(true);
      break;
    case 39:
      m_UIMallDlg.RequestMallGoods(false);
      break;
    case 40:
      // Close first, then show: in the other order a close that reaches this dialog would hide it
      // again.
      m_UIMainUp.CloseAllDlgs();
      m_UIFuLiNewDlg.ShowDlg();
      break;
    case 41:
      m_UIMain.OnBossClicked();
      break;
    case 42:
      m_UIMainUp.CloseAllDlgs();
      m_ActivityRewardDlg.ShowDlg(true);
      break;
    case 43:
      m_UIWishTreeDlg.RequestWishTreeInfo(true);
      break;
    case 44:
      m_UIMain.OnJingJiClicked();
      break;
    case 45:
      m_UIRoleWnd.ShowFosterPage();
      break;
    default:
      break;
  }
}
