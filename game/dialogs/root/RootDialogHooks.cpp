/*
 * Passes touched controls to the guide in m_UINewHand and reports a menu insertion running in
 * m_UIMainUp or m_UIMain.
 */
#include "game/dialogs/root/RootDialogHooks.h"

#include "game/dialogs/root/CSmUIBase.h"

void CRootDialogHooks::OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
  m_Root.m_UINewHand.OnControlTouched(name, allow, dialog);
}

bool CRootDialogHooks::IsInsertMenuGif() {
  return m_Root.m_UIMainUp.IsInsertMenuGif() || m_Root.m_UIMain.IsInsertMenuGif();
}
