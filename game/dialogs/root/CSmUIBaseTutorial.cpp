// The UI root's part of the tutorial: the screen the tutorial manager, the
// story dialogue and the guide see, the hooks through which the framework,
// the main screen, the tips and the scene reach the guide.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/TutorialHooks.h"
#include "game/ui/DialogHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

void CSmUIBase::InstallTutorial() {
  GetCorrespondControlMng().SetScreen(&m_TutorialScreen);
  GetDialogHooks().m_OnControlTouched = [this](const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
    m_UINewHand.OnControlTouched(name, allow, dialog);
  };
  GetTutorialHooks().m_IsCurStepCut = [this] { return m_UINewHand.GetCurStepCutState(); };
  GetTutorialHooks().m_GetCurOperatorOP = [this] { return m_UINewHand.GetCurOperatorOP(); };
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_CheckIdleHint = [this](bool show, bool longDelay) { m_UINewHand.CheckIdleHint(show, longDelay); };
  features.m_StartNewHand = [this](int type) { m_UINewHand.StartNewHand(static_cast<uint8_t>(type)); };
  features.m_GetCurNewHandType = [this] { return static_cast<int>(m_UINewHand.GetCurNewHandType()); };
  features.m_FinishNewHandType = [this](int type) { m_UINewHand.FinishNewHandType(static_cast<uint8_t>(type)); };
  features.m_ShowNextPoint = [this] { m_UINewHand.ShowNextPoint(); };
  features.m_StopDragGuide = [this] { m_UINewHand.StopDragGuide(); };
  features.m_GetDlgByType = [this](uint8_t type) { return GetDlgByType(type); };
  features.m_IsAnyBgDlgVisible = [this] { return IsAnyBgDlgVisible(); };
  m_UINewHand.SetMessageBox(&m_UINewHandMessage);
}

void CSmUIBase::UninstallTutorial() {
  GetCorrespondControlMng().SetScreen(nullptr);
  GetDialogHooks().m_OnControlTouched = nullptr;
  GetTutorialHooks().m_IsCurStepCut = nullptr;
  GetTutorialHooks().m_GetCurOperatorOP = nullptr;
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_CheckIdleHint = nullptr;
  features.m_StartNewHand = nullptr;
  features.m_GetCurNewHandType = nullptr;
  features.m_FinishNewHandType = nullptr;
  features.m_ShowNextPoint = nullptr;
  features.m_StopDragGuide = nullptr;
  features.m_GetDlgByType = nullptr;
  features.m_IsAnyBgDlgVisible = nullptr;
}
