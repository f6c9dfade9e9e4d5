// The UI root's strengthening dialogs: the frame's entries through which the
// top bar opens, closes and turns it and the role window redraws its
// equipment panels; the stand-alone compose page and the better-equipment
// tips' pause.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallStrengthen() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowEquipStrongDlg = [this](bool show) { m_UIEquipStrongDlg.ShowDlg(show); };
  features.m_SelectEquipStrongTab = [this](int tab) { m_UIEquipStrongDlg.SelectTab(static_cast<uint32_t>(tab)); };
  features.m_ShowRefineDlg = [this](bool show) { m_UIRefineDlg.ShowDlg(show); };
  features.m_ShowEquipComposeDlg = [this](bool show) { m_UIEquipComposeDlg.ShowDlg(show); };
  features.m_UpdateRoleEquipGrid = [this](const SGLItemInfo* item, int grid) {
    m_UIEquipStrongDlg.UpdateRoleEquipGrid(item, grid);
  };
  features.m_SetEquipGetTipsState = [this](int state) { m_UIEquipGetTipsDlg.SetShowDlgState(state); };
}

void CSmUIBase::UninstallStrengthen() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowEquipStrongDlg = nullptr;
  features.m_SelectEquipStrongTab = nullptr;
  features.m_ShowRefineDlg = nullptr;
  features.m_ShowEquipComposeDlg = nullptr;
  features.m_UpdateRoleEquipGrid = nullptr;
  features.m_SetEquipGetTipsState = nullptr;
}
