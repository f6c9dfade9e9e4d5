// The UI root's shop dialogs: the entry through which the main screen, the
// NPC shop and the foster dialog open the recharge dialog.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/ui/root/CSmUIBase.h"

void CSmUIBase::InstallShops() {
  GetFeatureDlgHooks().m_OpenPayDlg = [this](int from) { m_UIPayDlg.OpenPayDlg(from); };
}

void CSmUIBase::UninstallShops() { GetFeatureDlgHooks().m_OpenPayDlg = nullptr; }
