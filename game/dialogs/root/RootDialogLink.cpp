/*
 * Passes touched controls to the guide in m_UINewHand and asks m_UIMainUp alone about a running
 * menu insertion.
 */
#include "game/dialogs/root/RootDialogLink.h"

#include "game/dialogs/root/CSmUIBase.h"

void CRootDialogLink::OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
  m_Root.m_UINewHand.OnControlTouched(name, allow, dialog);
}

bool CRootDialogLink::IsInsertMenuGif() {
  return m_Root.m_UIMainUp.IsInsertMenuGif();
}
