// The UI root's part of the tutorial: the screen the tutorial manager, the
// story dialogue and the guide see, the framework's touch report to the guide
// and the guide's message box.
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallTutorial() {
  GetCorrespondControlMng().SetScreen(&m_TutorialScreen);
  m_UINewHand.SetMessageBox(&m_UINewHandMessage);
}

void CSmUIBase::UninstallTutorial() {
  GetCorrespondControlMng().SetScreen(nullptr);
}
