// The UI root's operations across several dialogs: the login display, the
// dialog lookup of the tutorial, the dead war's hiding, the background query
// and the helper guide's targets.
#include <cstddef>
#include <utility>

#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/main/FeatureHookCall.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// The dialog type numbers of the tutorial's steps; every other number names
// no dialog.
constexpr std::pair<uint8_t, ERootDlg> kDlgTypes[] = {
    {17, ERootDlg::eUILineup},
    {19, ERootDlg::eUIMissionSelDlg},
    {20, ERootDlg::eUIMissionSucceed},
    {21, ERootDlg::eUIMissionFail},
    {24, ERootDlg::eUIFosterDlg},
    {25, ERootDlg::eUIRefineDlg},
    {30, ERootDlg::eUIZhaoCaiShenFuDlg},
    {36, ERootDlg::eUIMingGeDlg},
    {38, ERootDlg::eUIMingGeZhaoHun},
    {50, ERootDlg::eUIJiangLi},
    {51, ERootDlg::eUIFuLiDlg},
    {52, ERootDlg::eUIActivitySelWnd},
    {53, ERootDlg::eUIWishTreeDlg},
    {54, ERootDlg::eUIWishSeedSelectDlg},
    {64, ERootDlg::eUIEquipComposeDlg},
    {65, ERootDlg::eUIEquipGetTipsDlg},
    {67, ERootDlg::eUIEquipStrongDlg},
    {207, ERootDlg::eEquipStrongRefine},
    {208, ERootDlg::eEquipStrongCompose},
    {209, ERootDlg::eEquipStrongGemCarve},
    {210, ERootDlg::eEquipStrongAdorn},
    {211, ERootDlg::eEquipStrongUpStar},
    {212, ERootDlg::eRefineRoleEquip},
};

// The tutorial's type numbers of the root's own members: the main screen and
// its top bar, the battle screen, the own role window, the item and equipment
// tips and the skill dialog's active page.
constexpr uint8_t kBattleDlgType = 39;
constexpr uint8_t kOwnRoleWndType = 11;
constexpr uint8_t kMainType = 7;
constexpr uint8_t kMainUpType = 8;
constexpr uint8_t kItemTipType = 13;
constexpr uint8_t kEquipTipType = 14;
constexpr uint8_t kPadType = 217;
constexpr uint8_t kTeamEyptSelType = 213;
constexpr uint8_t kHudType = 218;
constexpr uint8_t kMailDlgType = 62;
constexpr uint8_t kSkillPageType = 63;
constexpr uint8_t kGymkhanaType = 28;
constexpr uint8_t kDeadWarViewType = 200;
constexpr uint8_t kDeadWarWinBonusType = 201;
constexpr uint8_t kDeadWarSelGroupType = 202;
constexpr uint8_t kDeadWarDrawType = 203;
constexpr uint8_t kNewHandMessageType = 219;

// Helper targets that open the equipment strengthening frame on a tab, and
// those that enter an activity of the activity window.
constexpr std::pair<int, int> kEquipStrongTabs[] = {{21, 0}, {22, 5}, {24, 3}, {25, 4}, {26, 2}, {27, 6}};
constexpr std::pair<int, int> kHelperActivities[] = {{29, 10001}, {30, 10007}, {31, 10009}, {33, 10006},
                                               {34, 10008}, {35, 10004}, {37, 10003}};

// The value a table pairs with key, or null.
template <class Key, class Value, size_t N>
const Value* Lookup(const std::pair<Key, Value> (&table)[N], int key) {
  for (const auto& [number, value] : table) {
    if (number == key) return &value;
  }
  return nullptr;
}

}  // namespace

void CSmUIBase::ShowLoginDlg() {
  if (!GetImagesetMng()->m_TestUIName.empty()) {
    m_UITest.setVisible(true);
    return;
  }
  m_UILogin.LoadSettings();
  m_UILogin.ShowDlg(true);
  m_UILogin.RequestServerList();
}

CSmUIXMLBase* CSmUIBase::GetDlgByType(uint8_t type) {
  if (type == kBattleDlgType) return &m_UIBattle;
  if (type == kOwnRoleWndType) return &m_UIRoleWnd;
  if (type == kMainType) return &m_UIMain;
  if (type == kMainUpType) return &m_UIMainUp;
  if (type == kItemTipType) return &m_UIItemTip;
  if (type == kEquipTipType) return &m_UIEquipTip;
  if (type == kHudType) return &m_BattleControlDlg;
  if (type == kPadType) return &m_BattleControlDlg_2;
  if (type == kMailDlgType) return &m_MailDlg;
  if (type == kGymkhanaType) return &m_UIGymkhana;
  if (type == kDeadWarViewType) return &m_UIDeadWar_ViewDlg;
  if (type == kDeadWarWinBonusType) return &m_UIDeadWar_WinAttrAddDlg;
  if (type == kDeadWarSelGroupType) return &m_UIDeadWar_SelGroupDlg;
  if (type == kDeadWarDrawType) return &m_UIDeadWar_RandAward;
  if (type == kSkillPageType) return &m_SkillLearnDlg.GetActiveDlg();
  if (type == kNewHandMessageType) return &m_UINewHandMessage;
  if (type == kTeamEyptSelType) return &m_UITeamEyptSel;
  const ERootDlg* dlg = Lookup(kDlgTypes, type);
  return dlg != nullptr ? GetFeatureDlg(*dlg) : nullptr;
}

CSmUIXMLBase* CSmUIBase::GetFeatureDlg(ERootDlg dlg) {
  switch (dlg) {
    case ERootDlg::eUIJiangLi:
      return &m_UIJiangLi;
    case ERootDlg::eUIFuLiDlg:
      return &m_UIFuLiDlg;
    case ERootDlg::eUILineup:
      return &m_UILineup;
    case ERootDlg::eUIMissionSelDlg:
      return &m_UIMissionSelDlg;
    case ERootDlg::eUIMissionSucceed:
      return &m_UIMissionSucceed;
    case ERootDlg::eUIMissionFail:
      return &m_UIMissionFail;
    case ERootDlg::eUIMingGeDlg:
      return &m_UIMingGeDlg;
    case ERootDlg::eUIMingGeZhaoHun:
      return &m_UIMingGeZhaoHun;
    case ERootDlg::eUIFosterDlg:
      return &m_UIFosterDlg;
    case ERootDlg::eUIRefineDlg:
      return &m_UIRefineDlg;
    case ERootDlg::eUIEquipStrongDlg:
      return &m_UIEquipStrongDlg;
    case ERootDlg::eEquipStrongRefine:
      return m_UIEquipStrongDlg.GetEquipRefineDlg();
    case ERootDlg::eEquipStrongUpStar:
      return m_UIEquipStrongDlg.GetEquipUpStarDlg();
    case ERootDlg::eEquipStrongAdorn:
      return m_UIEquipStrongDlg.GetEquipAdornDlg();
    case ERootDlg::eEquipStrongGemCarve:
      return m_UIEquipStrongDlg.GetGemjCarveDlg();
    case ERootDlg::eUIEquipComposeDlg:
      return &m_UIEquipComposeDlg;
    case ERootDlg::eEquipStrongCompose:
      return m_UIEquipStrongDlg.GetEquipComposeDlg();
    case ERootDlg::eRefineRoleEquip:
      return m_UIEquipStrongDlg.GetEquipRefineDlg()->GetRoleEquipDlg();
    case ERootDlg::eUIWishTreeDlg:
      return &m_UIWishTreeDlg;
    case ERootDlg::eUIWishSeedSelectDlg:
      return &m_UIWishSeedSelectDlg;
    case ERootDlg::eUIActivitySelWnd:
      return &m_UIActivitySelWnd;
    case ERootDlg::eUIJingYingMissionSelDlg:
      return &m_UIJingYingMissionSelDlg;
    case ERootDlg::eUIZhaoCaiShenFuDlg:
      return &m_UIZhaoCaiShenFuDlg;
    default:
      break;
  }
  return m_pFeatures->GetDlg(dlg);
}

void CSmUIBase::HideDeadWarDlgs() {
  m_UIDeadWar_BoardDlg.setVisible(false);
  m_UIDeadWar_ViewDlg.setVisible(false);
  m_UIDeadWar_SelGroupDlg.setVisible(false);
  m_UIDeadWar_ResultDlg.setVisible(false);
  m_UIDeadWar_RandAward.setVisible(false);
  m_UIDeadWar_WinAttrAddDlg.setVisible(false);
  m_UIDeadWar_LastAttrAddDlg.setVisible(false);
}

bool CSmUIBase::IsAnyBgDlgVisible() {
  return m_UICommonBgDlg.isVisible() || m_UICommonFullBgDlg.isVisible() || m_UIBattle.isVisible() ||
         m_UIGymkhana.isVisible() || m_UIDeadWar_BgDlg.isVisible();
}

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
