// The UI root's NPC talk and NPC shop: the story dialogue and the shop the
// talk reaches, the tips and background of the shop, and the entries
// through which the top bar closes them and the item tips sell to the shop.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallNpcDialogs() {
  m_UINpcDlg.SetDialogs(&m_UIGutTalk, &m_UINpcShop);
  m_UINpcShop.SetDialogs(&m_ItemTips, &m_UICommonBgFullDlg);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowNpcDlg = [this](bool show) { m_UINpcDlg.setVisible(show); };
  features.m_CloseNpcShop = [this](bool notify) { m_UINpcShop.Close(notify); };
  features.m_SellItem = [this](unsigned long long itemID) {
    m_UINpcShop.SellItem(static_cast<uint32_t>(itemID), static_cast<uint32_t>(itemID >> 32));
  };
}

void CSmUIBase::UninstallNpcDialogs() {
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowNpcDlg = nullptr;
  features.m_CloseNpcShop = nullptr;
  features.m_SellItem = nullptr;
}
