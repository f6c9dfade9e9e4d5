/*
 * Presents the kit's login screen in engine windows and returns taps, row picks and typing to it.
 * The screen owns the state, and Draw copies it out: the two fields, the auto-login tick, the
 * saved accounts and the message boxes. Handlers reach the screen through Ready and mostly end
 * with Refresh, so the result of a tap is taken up at once. Shown must run for each new screen,
 * because it attaches the edit boxes and resets m_strShownTick and m_bResync, which Draw uses to
 * decide what to write again.
 */
#include "game/dialogs/login/CSmUIKitLogin.h"

#include "account_kit/screens/VelnorLogin2Controller.h"
#include "game/data/TextConvert.h"
#include "game/ui/ButtonText.h"
#include "game/ui/NodePlacement.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"

namespace {

CSmUIKitLogin* g_pKitLogin = nullptr;

}  // namespace

CSmUIKitLogin* GetKitLoginDlg() { return g_pKitLogin; }

CSmUIKitLogin::CSmUIKitLogin() { g_pKitLogin = this; }

CSmUIKitLogin::~CSmUIKitLogin() {
  m_Name.Release(this);
  m_Password.Release(this);
  if (g_pKitLogin == this) g_pKitLogin = nullptr;
}

// Keeps what follows the last slash and addresses it within the kit's imageset: "a/b" gives
// "set:ui_kit_set image:b". A name without a slash is used whole. The recovery view uses this for
// its tab pictures too.
std::string CSmUIKitLogin::ImageOf(const std::string& kitPicture) {
  const std::size_t slash = kitPicture.rfind('/');
  return std::string("set:") + kImageset + " image:" +
         (slash == std::string::npos ? kitPicture : kitPicture.substr(slash + 1));
}

bool CSmUIKitLogin::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pList = GetWindow("kit_list");
  m_pLoading = GetWindow("kit_loading");
  m_pInfo = GetWindow("kit_info");
  m_Name.box = GetTextInput("edit_kit_name");
  m_Password.box = GetTextInput("edit_kit_psw");
  RegisterCallFunc("bt_kit_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnBack));
  RegisterCallFunc("bt_kit_down", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnDown));
  RegisterCallFunc("bt_kit_auto", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnAuto));
  RegisterCallFunc("bt_kit_login", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnLogin));
  RegisterCallFunc("bt_kit_register", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnRegister));
  RegisterCallFunc("bt_kit_find", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnFind));
  // One handler serves the row buttons; OnRow finds out which was tapped from the sender's name,
  // so the names must keep their number at the end.
  RegisterCallFuncRange("bt_kit_row", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIKitLogin::OnRow), 0, kRows);
  return true;
}

bool CSmUIKitLogin::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorLogin2Controller*>(top) != nullptr;
}

void CSmUIKitLogin::Shown() {
  // With no picture remembered, the next Draw sets the tick for the new screen.
  m_strShownTick.clear();
  m_bResync = true;
  m_Name.Take(this, false);
  // The flag is true for the password here; the registration view passes false for its own, which
  // is meant to be read in clear.
  m_Password.Take(this, true);
}

VelnorLogin2Controller* CSmUIKitLogin::GetScreen() const { return static_cast<VelnorLogin2Controller*>(Top()); }

// Decides on userInteractionEnabled alone whether input is taken.
VelnorLogin2Controller* CSmUIKitLogin::Ready() const {
  VelnorLogin2Controller* screen = GetScreen();
  return screen != nullptr && screen->userInteractionEnabled ? screen : nullptr;
}

// Returns references, so there is no "not found" result: whatever is not the account box counts as
// the password box. Only this view's two edit boxes may be passed in.
CSmUIKitLogin::SField CSmUIKitLogin::FieldOf(VelnorLogin2Controller& screen, const gx::extension::GxEditBox* editBox) {
  if (m_Name.Is(editBox)) return {m_Name, screen.nameTF};
  return {m_Password, screen.passwordTF};
}

void CSmUIKitLogin::Draw() {
  const VelnorLogin2Controller* screen = GetScreen();
  // A field the screen filled (its stored account, a pick) shows its text.
  m_Name.Show(screen->nameTF, m_bResync);
  m_Password.Show(screen->passwordTF, m_bResync);
  m_bResync = false;
  gx::GxMenuItem* tick = GetMenuItem("bt_kit_auto");
  // The picture is replaced only when its name differs from the one last set, which spares the
  // button a new image on each Draw.
  if (tick != nullptr && screen->autoButtonImage() != m_strShownTick) {
    m_strShownTick = screen->autoButtonImage();
    SetMenuItemImage(tick, ImageOf(m_strShownTick), ImageOf(m_strShownTick), "");
  }
  SetNodeShown(GetMenuItem("bt_kit_back"), !screen->backButtonHidden());
  const VelnorDDList& list = screen->ddList;
  SetNodeShown(m_pList, !list.hidden);
  // With 3 saved accounts, buttons 0 to 2 are shown and captioned and buttons 3 and 4 are hidden;
  // accounts beyond kRows get no button. The window test sits in the loop condition, so a missing
  // list skips the loop.
  for (int row = 0; m_pList != nullptr && row < kRows; ++row) {
    const std::string n = std::to_string(row);
    gx::GxMenuItem* button = m_pList->GetMenuItem("bt_kit_row" + n);
    SetNodeShown(button, row < list.numberOfRows());
    // The caption is converted from the kit's UTF-8 to GB18030 for the button. Only rows that
    // exist are read from the list.
    if (row < list.numberOfRows()) SetButtonText(button, UTF8ToGB18030(list.rowText(row)));
  }
  SetNodeShown(m_pLoading, screen->isLoadingShown());
  ShowWindowText(m_pLoading, "lab_kit_loading", screen->loadingText());
  SetNodeShown(m_pInfo, screen->isInfoShown());
  ShowWindowText(m_pInfo, "lab_kit_info", screen->infoText());
}

void CSmUIKitLogin::OnBack() {
  if (VelnorLogin2Controller* screen = Ready()) screen->backAction();
}

void CSmUIKitLogin::OnDown() {
  if (VelnorLogin2Controller* screen = Ready()) screen->downAction();
  Refresh();
}

void CSmUIKitLogin::OnAuto() {
  if (VelnorLogin2Controller* screen = Ready()) screen->autoAction();
  Refresh();
}

void CSmUIKitLogin::OnLogin() {
  if (VelnorLogin2Controller* screen = Ready()) screen->loginAction();
  Refresh();
}

void CSmUIKitLogin::OnRegister() {
  if (VelnorLogin2Controller* screen = Ready()) screen->registerAction();
  Refresh();
}

void CSmUIKitLogin::OnFind() {
  if (VelnorLogin2Controller* screen = Ready()) screen->findAction();
  Refresh();
}

void CSmUIKitLogin::OnRow(gx::GxObject* sender) {
  VelnorLogin2Controller* screen = Ready();
  if (screen != nullptr && sender != nullptr)
    screen->ddList.didSelectRow(GetNameIndex(static_cast<gx::GxNode*>(sender)));
  Refresh();
}

void CSmUIKitLogin::editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) {
  VelnorLogin2Controller* screen = Ready();
  if (screen == nullptr) return;
  // Tells the screen which of its own fields gained the focus, as it knows nothing of the engine's
  // edit boxes.
  screen->textFieldDidBeginEditing(FieldOf(*screen, editBox).field);
}

void CSmUIKitLogin::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) {
  VelnorLogin2Controller* screen = Ready();
  if (screen == nullptr) {
    // The edit box has changed but the screen has not; the flag makes the next Draw offer the
    // screen's text to both boxes.
    m_bResync = true;
    return;
  }
  const SField typed = FieldOf(*screen, editBox);
  typed.box.Typed(typed.field, text);
  // Comes after Typed, so that the screen is notified only once the new text has been handed over.
  screen->textFieldDidChange(typed.field);
}

// The engine's edit box reports the end of editing the same way whatever
// ended it: from the account field the keyboard moves on; in the password
// field the return key logs in, while a touch elsewhere (it ends the editing
// as it is handed out) only closes the keyboard.
void CSmUIKitLogin::editBoxReturn(gx::extension::GxEditBox* editBox) {
  VelnorLogin2Controller* screen = Ready();
  if (screen == nullptr) return;
  // Whether a touch is being handed out at this moment is the only sign that tells a tap elsewhere
  // from the return key.
  const gx::GxTouchDispatcher* touches = gx::GxDirector::sharedDirector()->getTouchDispatcher();
  if (m_Name.Is(editBox))
    screen->nextOnKeyboard(screen->nameTF);
  else if (touches != nullptr && touches->isDispatching())
    screen->passwordTF.resignFirstResponder();
  else
    screen->nextOnKeyboard(screen->passwordTF);
}
