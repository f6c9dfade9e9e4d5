#include "game/dialogs/login/CSmUIKitLogin.h"

#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "extensions/gui/GxEditBox.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitLogin* g_pKitLogin = nullptr;
constexpr int kFieldLength = 32;

void ShowNode(gx::GxNode* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}

void ShowText(CSmLabel* label, const std::string& utf8) {
  if (label != nullptr) label->setString(utf8.c_str());
}

}  // namespace

CSmUIKitLogin* GetKitLoginDlg() { return g_pKitLogin; }

CSmUIKitLogin::CSmUIKitLogin() { g_pKitLogin = this; }

CSmUIKitLogin::~CSmUIKitLogin() {
  for (CSmEditBox* box : {m_pNameEdit, m_pPswEdit}) {
    if (box != nullptr && box->GetEdit() != nullptr && box->GetEdit()->getDelegate() == this)
      box->GetEdit()->setDelegate(box);
  }
  if (g_pKitLogin == this) g_pKitLogin = nullptr;
}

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
  m_pNameEdit = GetTextInput("edit_kit_name");
  m_pPswEdit = GetTextInput("edit_kit_psw");
  RegisterCallFunc("bt_kit_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnBack));
  RegisterCallFunc("bt_kit_down", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnDown));
  RegisterCallFunc("bt_kit_auto", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnAuto));
  RegisterCallFunc("bt_kit_login", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitLogin::OnLogin));
  RegisterCallFuncRange("bt_kit_row", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIKitLogin::OnRow), 0, kRows);
  return true;
}

// The edit boxes exist once the dialog entered the scene: their events come here.
void CSmUIKitLogin::TakeEditBoxes() {
  for (CSmEditBox* box : {m_pNameEdit, m_pPswEdit}) {
    if (box == nullptr || box->GetEdit() == nullptr) continue;
    box->GetEdit()->setMaxLength(kFieldLength);
    box->GetEdit()->setDelegate(this);
  }
  if (m_pPswEdit != nullptr && m_pPswEdit->GetEdit() != nullptr)
    m_pPswEdit->GetEdit()->setInputFlag(gx::extension::kGxEditBoxInputFlagPassword);
}

bool CSmUIKitLogin::ShowScreens(std::shared_ptr<VelnorNavigationController> screens) {
  if (!IsBuild() || dynamic_cast<VelnorLogin2Controller*>(screens->topViewController()) == nullptr)
    return false;
  m_pScreens = std::move(screens);
  m_strShownName.clear();
  m_strShownPassword.clear();
  m_strShownTick.clear();
  m_bResync = true;
  TakeEditBoxes();
  setVisible(true);
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitLogin::Refresh));
  return true;
}

void CSmUIKitLogin::HideScreens(const VelnorNavigationController& screens) {
  if (m_pScreens.get() != &screens) return;
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitLogin::Refresh));
  setVisible(false);
  m_pScreens.reset();
}

VelnorLogin2Controller* CSmUIKitLogin::GetScreen() const {
  return m_pScreens ? dynamic_cast<VelnorLogin2Controller*>(m_pScreens->topViewController()) : nullptr;
}

VelnorLogin2Controller* CSmUIKitLogin::Ready() const {
  VelnorLogin2Controller* screen = GetScreen();
  return screen != nullptr && screen->userInteractionEnabled ? screen : nullptr;
}

void CSmUIKitLogin::Refresh(float) {
  const VelnorLogin2Controller* screen = GetScreen();
  if (screen == nullptr) return;
  // A field the screen filled (its stored account, a pick) shows its text.
  if ((m_bResync || screen->nameTF.text != m_strShownName) && m_pNameEdit != nullptr) {
    m_strShownName = screen->nameTF.text;
    m_pNameEdit->SetText(m_strShownName.c_str());
  }
  if ((m_bResync || screen->passwordTF.text != m_strShownPassword) && m_pPswEdit != nullptr) {
    m_strShownPassword = screen->passwordTF.text;
    m_pPswEdit->SetText(m_strShownPassword.c_str());
  }
  m_bResync = false;
  gx::GxMenuItem* tick = GetMenuItem("bt_kit_auto");
  if (tick != nullptr && screen->autoButtonImage() != m_strShownTick) {
    m_strShownTick = screen->autoButtonImage();
    SetMenuItemImage(tick, ImageOf(m_strShownTick), ImageOf(m_strShownTick), "");
  }
  ShowNode(GetMenuItem("bt_kit_back"), !screen->backButtonHidden());
  const VelnorDDList& list = screen->ddList;
  ShowNode(m_pList, !list.hidden);
  for (int row = 0; m_pList != nullptr && row < kRows; ++row) {
    const std::string n = std::to_string(row);
    ShowNode(m_pList->GetMenuItem("bt_kit_row" + n), row < list.numberOfRows());
    ShowNode(m_pList->GetLabel("lab_kit_row" + n), row < list.numberOfRows());
    ShowText(m_pList->GetLabel("lab_kit_row" + n), list.rowText(row));
  }
  ShowNode(m_pLoading, screen->isLoadingShown());
  if (m_pLoading != nullptr) ShowText(m_pLoading->GetLabel("lab_kit_loading"), screen->loadingText());
  ShowNode(m_pInfo, screen->isInfoShown());
  if (m_pInfo != nullptr) ShowText(m_pInfo->GetLabel("lab_kit_info"), screen->infoText());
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

void CSmUIKitLogin::OnRow(gx::GxObject* sender) {
  VelnorLogin2Controller* screen = Ready();
  if (screen != nullptr && sender != nullptr)
    screen->ddList.didSelectRow(GetNameIndex(static_cast<gx::GxNode*>(sender)));
  Refresh();
}

void CSmUIKitLogin::editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) {
  VelnorLogin2Controller* screen = Ready();
  if (screen == nullptr) return;
  if (m_pNameEdit != nullptr && editBox == m_pNameEdit->GetEdit())
    screen->textFieldDidBeginEditing(screen->nameTF);
  else
    screen->textFieldDidBeginEditing(screen->passwordTF);
}

void CSmUIKitLogin::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) {
  VelnorLogin2Controller* screen = Ready();
  if (screen == nullptr) {
    m_bResync = true;
    return;
  }
  const bool name = m_pNameEdit != nullptr && editBox == m_pNameEdit->GetEdit();
  VelnorTextField& field = name ? screen->nameTF : screen->passwordTF;
  (name ? m_strShownName : m_strShownPassword) = text;
  field.text = text;
  screen->textFieldDidChange(field);
}

// The engine's edit box reports the end of editing the same way whatever
// ended it (the return key or a touch elsewhere): from the account field the
// keyboard moves on; in the password field it only closes, and the login
// goes by its button.
void CSmUIKitLogin::editBoxReturn(gx::extension::GxEditBox* editBox) {
  VelnorLogin2Controller* screen = Ready();
  if (screen == nullptr) return;
  if (m_pNameEdit != nullptr && editBox == m_pNameEdit->GetEdit())
    screen->nextOnKeyboard(screen->nameTF);
  else
    screen->passwordTF.resignFirstResponder();
}
