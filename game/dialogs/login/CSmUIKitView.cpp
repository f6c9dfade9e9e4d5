/*
 * Ties a stack of kit screens to one engine view, which is redrawn by a scheduled Refresh().
 * ShowScreens() takes the stack and starts the schedule; HideScreens() stops it and lets the stack
 * go. In between, Draws() decides on every refresh whether this view still fits the top screen.
 */
#include "game/dialogs/login/CSmUIKitView.h"

#include "account_kit/VelnorPresenter.h"
#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "game/dialogs/login/CSmUIKitWaiting.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeShown.h"

bool CSmUIKitView::ShowScreens(std::shared_ptr<VelnorNavigationController> screens) {
  // Everything is checked before the stack is taken, so a refusal leaves the view's current state
  // as it was.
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
  // The view that draws the stack next draws its waiting box again.
  if (CSmUIKitWaiting* waiting = GetKitWaitingDlg()) waiting->Hide();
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

void CSmUIKitView::DrawWindowLoading(VelnorBaseController& top) {
  CSmUIKitWaiting* waiting = GetKitWaitingDlg();
  const VelnorBaseController::SProgressView* loading = top.loadingView();
  if (loading == nullptr) return;
  if (!loading->shown) {
    if (waiting != nullptr) waiting->Hide();
    // Reported after the waiting box is hidden, and also when no waiting view is registered.
    top.hudWasHidden();
  } else if (waiting != nullptr) {
    waiting->Show(loading->text);
  }
}

void CSmUIKitView::Refresh(float) {
  if (VelnorBaseController* top = Top()) {
    Draw();
    DrawWindowLoading(*top);
    return;
  }
  // The local pointer keeps the stack alive, because HideScreens() resets m_pScreens before the
  // presenter gets the stack. An empty stack is only hidden.
  if (std::shared_ptr<VelnorNavigationController> screens = m_pScreens) {
    HideScreens(*screens);
    if (!screens->viewControllers().empty()) VelnorPresenter::shared().presentScreens(*screens, false);
  }
}
