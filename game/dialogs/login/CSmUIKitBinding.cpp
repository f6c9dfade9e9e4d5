/*
 * Mirrors the kit's phone-binding screen in engine windows and sends the player's input back to
 * it. BuildDlg loads the layout and binds its windows, edit boxes and buttons; after that, Draw
 * copies the screen's fields and loading state onto them. Taps and typing travel the other way
 * through Ready, which yields a screen only while it can take input. The two directions meet in
 * m_bResync: typing that was refused sets it, and the next Draw uses it up.
 */
#include "game/dialogs/login/CSmUIKitBinding.h"

#include "account_kit/screens/VelnorBindingController.h"
#include "game/ui/NodeShown.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitBinding* g_pKitBinding = nullptr;

}  // namespace

CSmUIKitBinding* GetKitBindingDlg() { return g_pKitBinding; }

CSmUIKitBinding::CSmUIKitBinding() { g_pKitBinding = this; }

CSmUIKitBinding::~CSmUIKitBinding() {
  m_Phone.Release(this);
  m_Code.Release(this);
  // Another view may have registered itself since, so the pointer is cleared only if it still
  // names this object.
  if (g_pKitBinding == this) g_pKitBinding = nullptr;
}

bool CSmUIKitBinding::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pLoading = GetWindow("kit_bind_loading");
  m_Phone.box = GetTextInput("edit_kit_bind_phone");
  m_Code.box = GetTextInput("edit_kit_bind_code");
  RegisterCallFunc("bt_kit_bind_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitBinding::OnClose));
  RegisterCallFunc("bt_kit_bind_code", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitBinding::OnCode));
  RegisterCallFunc("bt_kit_bind_go", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitBinding::OnBind));
  return true;
}

bool CSmUIKitBinding::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorBindingController*>(top) != nullptr;
}

void CSmUIKitBinding::Shown() {
  m_bResync = true;
  m_Phone.Take(this, false);
  m_Code.Take(this, false);
}

// The cast is unchecked and relies on Top() giving a screen of the type Draws accepts.
VelnorBindingController* CSmUIKitBinding::GetScreen() const {
  return static_cast<VelnorBindingController*>(Top());
}

VelnorBindingController* CSmUIKitBinding::Ready() const {
  VelnorBindingController* screen = GetScreen();
  return screen != nullptr && screen->userInteractionEnabled && !screen->isLoadingShown() ? screen : nullptr;
}

void CSmUIKitBinding::Draw() {
  // The screen is used without a null test, so Draw may run only while there is one.
  const VelnorBindingController* screen = GetScreen();
  m_Phone.Show(screen->phoneTF, m_bResync);
  m_Code.Show(screen->valicodeTF, m_bResync);
  // Cleared after the last Show, so that both boxes see the same flag.
  m_bResync = false;
  SetNodeShown(m_pLoading, screen->isLoadingShown());
}

void CSmUIKitBinding::OnClose() {
  if (VelnorBindingController* screen = Ready()) screen->closeAction();
}

void CSmUIKitBinding::OnCode() {
  if (VelnorBindingController* screen = Ready()) screen->valicodeAction();
  Refresh();
}

void CSmUIKitBinding::OnBind() {
  if (VelnorBindingController* screen = Ready()) screen->bindingAction();
}

void CSmUIKitBinding::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) {
  VelnorBindingController* screen = Ready();
  if (screen == nullptr) {
    // The edit box already holds text the screen did not take; the flag has the next Draw bring
    // the two together again.
    m_bResync = true;
    return;
  }
  if (m_Phone.Is(editBox))
    m_Phone.Typed(screen->phoneTF, text);
  else
    m_Code.Typed(screen->valicodeTF, text);
}

// The end of editing closes the keyboard; the card's buttons do the rest.
void CSmUIKitBinding::editBoxReturn(gx::extension::GxEditBox* editBox) {
  VelnorBindingController* screen = Ready();
  if (screen == nullptr) return;
  (m_Phone.Is(editBox) ? screen->phoneTF : screen->valicodeTF).resignFirstResponder();
}
