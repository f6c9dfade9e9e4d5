/*
 * Mirrors the password-reset screen in two engine edit boxes and sends the player's input back to
 * it. Shown() takes the boxes and asks for a resync, Draw() then hands them the screen's text
 * fields, and typed text travels the other way through editBoxTextChanged(). Taps and edits go
 * through Ready(), so they reach the screen only while it accepts interaction and is not loading.
 */
#include "game/dialogs/login/CSmUIKitReset.h"

#include "account_kit/screens/VelnorResetPasswordController.h"
#include "game/ui/NodeShown.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitReset* g_pKitReset = nullptr;

}  // namespace

CSmUIKitReset* GetKitResetDlg() { return g_pKitReset; }

CSmUIKitReset::CSmUIKitReset() { g_pKitReset = this; }

CSmUIKitReset::~CSmUIKitReset() {
  m_Password.Release(this);
  m_Password2.Release(this);
  // Cleared only if it still points here, so a view constructed later keeps its registration.
  if (g_pKitReset == this) g_pKitReset = nullptr;
}

bool CSmUIKitReset::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pLoading = GetWindow("kit_reset_loading");
  m_Password.box = GetTextInput("edit_kit_reset_psw");
  m_Password2.box = GetTextInput("edit_kit_reset_psw2");
  RegisterCallFunc("bt_kit_reset_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitReset::OnBack));
  RegisterCallFunc("bt_kit_reset_ok", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitReset::OnOk));
  return true;
}

bool CSmUIKitReset::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorResetPasswordController*>(top) != nullptr;
}

void CSmUIKitReset::Shown() {
  m_bResync = true;
  m_Password.Take(this, true);
  m_Password2.Take(this, true);
}

VelnorResetPasswordController* CSmUIKitReset::GetScreen() const {
  // The static_cast holds because Top() returns only a screen that Draws() accepted, and Draws()
  // tests for this very type.
  return static_cast<VelnorResetPasswordController*>(Top());
}

VelnorResetPasswordController* CSmUIKitReset::Ready() const {
  VelnorResetPasswordController* screen = GetScreen();
  return screen != nullptr && screen->userInteractionEnabled && !screen->isLoadingShown() ? screen : nullptr;
}

void CSmUIKitReset::Draw() {
  // No null check: Refresh() calls Draw() only after Top() returned a screen.
  const VelnorResetPasswordController* screen = GetScreen();
  m_Password.Show(screen->passwordTF, m_bResync);
  m_Password2.Show(screen->password2TF, m_bResync);
  // Cleared after both boxes have seen it, so a resync request lasts for one draw.
  m_bResync = false;
  SetNodeShown(m_pLoading, screen->isLoadingShown());
}

void CSmUIKitReset::OnBack() {
  if (VelnorResetPasswordController* screen = Ready()) screen->backAction();
}

void CSmUIKitReset::OnOk() {
  if (VelnorResetPasswordController* screen = Ready()) screen->okAction();
  Refresh();
}

void CSmUIKitReset::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) {
  VelnorResetPasswordController* screen = Ready();
  if (screen == nullptr) {
    // The typed text is not passed on; the next Draw() resyncs the boxes with the screen's fields.
    m_bResync = true;
    return;
  }
  if (m_Password.Is(editBox))
    m_Password.Typed(screen->passwordTF, text);
  else
    m_Password2.Typed(screen->password2TF, text);
}

// The end of editing closes the keyboard; 确定 sends the reset.
void CSmUIKitReset::editBoxReturn(gx::extension::GxEditBox* editBox) {
  VelnorResetPasswordController* screen = Ready();
  if (screen == nullptr) return;
  (m_Password.Is(editBox) ? screen->passwordTF : screen->password2TF).resignFirstResponder();
}
