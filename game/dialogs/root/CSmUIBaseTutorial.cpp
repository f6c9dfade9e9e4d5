// The UI root's part of the tutorial: the guide's message box.
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallTutorial() {
  m_UINewHand.SetMessageBox(&m_UINewHandMessage);
}
