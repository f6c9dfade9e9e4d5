#pragma once

class CSmUIXMLBase;

// The root's dialogs that the feature screens make (role and
// equipment, missions, activities, rewards, battle, dead war,
// tutorial), by the member each one is, with the sub-dialogs that the
// lookups reach through their holders.
enum class ERootDlg {
  eUIMainUp,
  eUILineup,
  eUIMissionSelDlg,
  eUIMissionSucceed,
  eUIMissionFail,
  eUIFosterDlg,
  eUIRefineDlg,
  eUIZhaoCaiShenFuDlg,
  eUIMingGeDlg,
  eUIMingGeZhaoHun,
  eUIJiangLi,
  eUIFuLiDlg,
  eUIActivitySelWnd,
  eUIWishTreeDlg,
  eUIWishSeedSelectDlg,
  eUIEquipComposeDlg,
  eUIEquipGetTipsDlg,
  eUIEquipStrongDlg,
  eEquipStrongRefine,  // the sub-dialogs of the equipment strengthening frame
  eEquipStrongCompose,
  eEquipStrongGemCarve,
  eEquipStrongAdorn,
  eEquipStrongUpStar,
  eRefineRoleEquip,  // the role-equipment part of its refine sub-dialog
  eUIJingYingMissionSelDlg,
};

// What the root's lookups and the helper guide's targets reach in the
// feature screens: their dialogs and the openers of the main screen, the
// activity window and the other feature dialogs. The features install their
// implementation in the root; this one has no dialog and opens nothing.
class CUIRootFeatures {
 public:
  virtual ~CUIRootFeatures() = default;

  // The dialog, built or not; null when no feature holds it.
  virtual CSmUIXMLBase* GetDlg(ERootDlg /*dlg*/) { return nullptr; }

  // Main screen: the fortune dialog, the world boss, the reward centre.
  virtual void OnZhaoCaiClicked() {}
  virtual void OnBossClicked() {}
  virtual void OnJingJiClicked() {}
};
