// The UI root's part of the tutorial: the screen the tutorial manager, the
// story dialogue and the guide see, the hooks through which the framework,
// the main screen, the tips and the scene reach the guide.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/ui/DialogHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallTutorial() {
  GetCorrespondControlMng().SetScreen(&m_TutorialScreen);
  GetDialogHooks().m_OnControlTouched = [this](const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
    m_UINewHand.OnControlTouched(name, allow, dialog);
  };
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_GetDlgByType = [this](uint8_t type) { return GetDlgByType(type); };
  m_UINewHand.SetMessageBox(&m_UINewHandMessage);
}

void CSmUIBase::UninstallTutorial() {
  GetCorrespondControlMng().SetScreen(nullptr);
  GetDialogHooks().m_OnControlTouched = nullptr;
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_GetDlgByType = nullptr;
}
