/*
 * Puts the kit's quick registration screen into engine windows: the proposed account and password,
 * the agreement, and the loading and text boxes. Draw copies the screen's state to the windows,
 * and the handlers send taps and typing back through Ready. Text flows both ways between edit
 * boxes and screen fields, and m_bResync settles the case where typing was refused by having the
 * next Draw present the screen's text again. BuildDlg has to bind the edit boxes before Shown
 * attaches them.
 */
#include "game/dialogs/login/CSmUIKitRegist.h"

#include "account_kit/screens/VelnorRegist2Controller.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitRegist* g_pKitRegist = nullptr;

}  // namespace

CSmUIKitRegist* GetKitRegistDlg() { return g_pKitRegist; }

CSmUIKitRegist::CSmUIKitRegist() { g_pKitRegist = this; }

// The boxes are released while this object still exists, since it is the delegate they were given
// in Shown.
CSmUIKitRegist::~CSmUIKitRegist() {
  m_Name.Release(this);
  m_Password.Release(this);
  // Leaves the pointer alone if a later view has taken it over.
  if (g_pKitRegist == this) g_pKitRegist = nullptr;
}

bool CSmUIKitRegist::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pLoading = GetWindow("kit_reg_loading");
  m_pInfo = GetWindow("kit_reg_info");
  m_Name.box = GetTextInput("edit_kit_reg_name");
  m_Password.box = GetTextInput("edit_kit_reg_psw");
  RegisterCallFunc("bt_kit_reg_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitRegist::OnBack));
  RegisterCallFunc("bt_kit_reg_modify", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitRegist::OnModify));
  RegisterCallFunc("bt_kit_reg_go", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitRegist::OnGoGame));
  RegisterCallFunc("bt_kit_reg_agreement", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitRegist::OnAgreement));
  return true;
}

bool CSmUIKitRegist::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorRegist2Controller*>(top) != nullptr;
}

void CSmUIKitRegist::Shown() {
  // The edit boxes may still hold text from an earlier screen, so the first Draw is told to write
  // the new one's.
  m_bResync = true;
  // The proposed password shows in clear: the player reads it here once.
  m_Name.Take(this, false);
  m_Password.Take(this, false);
}

VelnorRegist2Controller* CSmUIKitRegist::GetScreen() const { return static_cast<VelnorRegist2Controller*>(Top()); }

// Gives the screen only while it accepts interaction and is not loading. Each handler asks anew,
// as the answer can change between two events.
VelnorRegist2Controller* CSmUIKitRegist::Ready() const {
  VelnorRegist2Controller* screen = GetScreen();
  return screen != nullptr && screen->userInteractionEnabled && !screen->isLoadingShown() ? screen : nullptr;
}

void CSmUIKitRegist::Draw() {
  // Not tested for null: Draw depends on being called only while a registration screen is on top.
  const VelnorRegist2Controller* screen = GetScreen();
  m_Name.Show(screen->nameTF, m_bResync);
  m_Password.Show(screen->passwordTF, m_bResync);
  // Reset only now, after both boxes have been given the flag.
  m_bResync = false;
  // The screen stores these two as hidden flags, while SetNodeShown expects the opposite, hence
  // the negation.
  SetNodeShown(GetLabel("lab_kit_reg_random"), !screen->randomLabelHidden);
  SetNodeShown(GetWindow("kit_reg_cover"), !screen->coverHidden);
  SetNodeShown(m_pLoading, screen->isLoadingShown());
  ShowWindowText(m_pLoading, "lab_kit_reg_loading", screen->loadingText());
  SetNodeShown(m_pInfo, screen->isInfoShown());
  ShowWindowText(m_pInfo, "lab_kit_reg_info", screen->infoText());
}

void CSmUIKitRegist::OnBack() {
  if (VelnorRegist2Controller* screen = Ready()) screen->backAction();
}

void CSmUIKitRegist::OnModify() {
  if (VelnorRegist2Controller* screen = Ready()) screen->modifyAction();
  Refresh();
}

void CSmUIKitRegist::OnGoGame() {
  VelnorRegist2Controller* screen = Ready();
  // Ready covers the screen as a whole but not this one button, so its own enabled flag is checked
  // as well. A tap while it is off only refreshes the view.
  if (screen != nullptr && screen->goGameButtonEnabled) screen->goGameAction();
  Refresh();
}

void CSmUIKitRegist::OnAgreement() {
  if (VelnorRegist2Controller* screen = Ready()) screen->agreementAction();
  Refresh();
}

void CSmUIKitRegist::editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) {
  VelnorRegist2Controller* screen = Ready();
  if (screen == nullptr) return;
  // An edit box that is not the account's is taken to be the password's, here and in the two
  // handlers below.
  screen->textFieldDidBeginEditing(m_Name.Is(editBox) ? screen->nameTF : screen->passwordTF);
}

void CSmUIKitRegist::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) {
  VelnorRegist2Controller* screen = Ready();
  if (screen == nullptr) {
    // Without a ready screen the text is not stored anywhere; the flag lets the next Draw restore
    // what the screen holds.
    m_bResync = true;
    return;
  }
  if (m_Name.Is(editBox))
    m_Name.Typed(screen->nameTF, text);
  else
    m_Password.Typed(screen->passwordTF, text);
}

// As on the login view, the end of editing moves from the account to the
// password; the registration goes by its button.
void CSmUIKitRegist::editBoxReturn(gx::extension::GxEditBox* editBox) {
  VelnorRegist2Controller* screen = Ready();
  if (screen == nullptr) return;
  if (m_Name.Is(editBox))
    screen->nextOnKeyboard(screen->nameTF);
  else
    screen->passwordTF.resignFirstResponder();
}
