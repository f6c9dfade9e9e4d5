// The UI root's part of the tutorial: the framework's touch report to the
// guide and the guide's message box.
#include "game/ui/DialogHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallTutorial() {
  GetDialogHooks().m_OnControlTouched = [this](const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
    m_UINewHand.OnControlTouched(name, allow, dialog);
  };
  m_UINewHand.SetMessageBox(&m_UINewHandMessage);
}

void CSmUIBase::UninstallTutorial() {
  GetDialogHooks().m_OnControlTouched = nullptr;
}
