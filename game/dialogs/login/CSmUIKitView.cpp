#include "game/dialogs/login/CSmUIKitView.h"

#include "account_kit/VelnorPresenter.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeShown.h"

bool CSmUIKitView::ShowScreens(std::shared_ptr<VelnorNavigationController> screens) {
  if (!IsBuild() || screens->viewControllers().empty() || !Draws(screens->topViewController())) return false;
  m_pScreens = std::move(screens);
  for (SKitFieldBox* box : Boxes()) SetNodeShown(box->box, true);
  Shown();
  setVisible(true);
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitView::Refresh));
  return true;
}

void CSmUIKitView::HideScreens(const VelnorNavigationController& screens) {
  if (m_pScreens.get() != &screens) return;
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitView::Refresh));
  setVisible(false);
  for (SKitFieldBox* box : Boxes()) SetNodeShown(box->box, false);
  m_pScreens.reset();
}

VelnorBaseController* CSmUIKitView::Top() const {
  VelnorBaseController* top =
      m_pScreens && !m_pScreens->viewControllers().empty() ? m_pScreens->topViewController() : nullptr;
  return top != nullptr && Draws(top) ? top : nullptr;
}

void CSmUIKitView::ShowWindowText(CSmUIXMLBase* window, const std::string& label, const std::string& utf8) {
  CSmLabel* text = window != nullptr ? window->GetLabel(label) : nullptr;
  if (text != nullptr) text->setString(utf8.c_str());
}

void CSmUIKitView::Refresh(float) {
  if (Top() != nullptr) return Draw();
  if (std::shared_ptr<VelnorNavigationController> screens = m_pScreens) {
    HideScreens(*screens);
    if (!screens->viewControllers().empty()) VelnorPresenter::shared().presentScreens(*screens, false);
  }
}
