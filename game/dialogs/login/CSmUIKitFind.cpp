/*
 * Shows the kit's password recovery screen in engine windows, with one page for the phone tab and
 * one for the account tab. The screen keeps the state: Draw reads the selected tab, field texts,
 * rows and messages from it, while the button and edit box handlers pass input to it through
 * Ready. Two members carry state between draws: m_strShownTabs remembers which tab pictures are
 * set, and m_bResync asks for the field texts to be written again. Shown resets both when a screen
 * appears, and BuildDlg must have found the windows and edit boxes before that.
 */
#include "game/dialogs/login/CSmUIKitFind.h"

#include "account_kit/SVelnorColor.h"
#include "account_kit/screens/VelnorFindController.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeShown.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitFind* g_pKitFind = nullptr;

gx::_gxColor3B KitFindRgb(const SVelnorColor& colour) {
  const auto channel = [](float value) { return static_cast<unsigned char>(value * 255); };
  return {channel(colour.red), channel(colour.green), channel(colour.blue)};
}

// The title of the button's normal state (the node tagged 1) in the kit's colour.
void SetTitleColour(gx::GxMenuItem* item, const SVelnorColor& colour) {
  gx::GxNode* normal = item->getChildByTag(1);
  if (normal == nullptr || normal->getChildren() == nullptr) return;
  for (gx::GxObject* child : *normal->getChildren()) {
    // The normal state may hold other nodes, such as pictures; the cast picks out the text labels
    // and leaves the rest alone.
    if (auto* label = dynamic_cast<CSmLabel*>(child)) label->setColor(KitFindRgb(colour));
  }
}

// The account table's texts: the header, and each row's title and subtitle.
std::vector<std::string> KitFindTableLabels() {
  // With kRows at 4 this gives 9 names: the header, then title and subtitle for rows 0 to 3.
  std::vector<std::string> labels{"lab_kit_find_header"};
  for (int row = 0; row < CSmUIKitFind::kRows; ++row) {
    labels.push_back(CSmUIKitFind::RowTitleLabel(row));
    labels.push_back(CSmUIKitFind::RowSubtitleLabel(row));
  }
  return labels;
}

}  // namespace

CSmUIKitFind* GetKitFindDlg() { return g_pKitFind; }

CSmUIKitFind::CSmUIKitFind() { g_pKitFind = this; }

CSmUIKitFind::~CSmUIKitFind() {
  m_Account.Release(this);
  m_Phone.Release(this);
  m_Code.Release(this);
  if (g_pKitFind == this) g_pKitFind = nullptr;
}

bool CSmUIKitFind::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pPhonePage = GetWindow("kit_find_phone_page");
  m_pAccountPage = GetWindow("kit_find_account_page");
  // The table's colour comes from a static function and needs no screen, so it is set once here;
  // Draw later changes only the rows' texts and visibility. A label the layout lacks is skipped.
  for (const std::string& name : KitFindTableLabels()) {
    CSmLabel* text = m_pAccountPage != nullptr ? m_pAccountPage->GetLabel(name) : nullptr;
    if (text != nullptr) text->setColor(KitFindRgb(VelnorFindController::tableTextColor()));
  }
  m_pLoading = GetWindow("kit_find_loading");
  m_pInfo = GetWindow("kit_find_info");
  m_Account.box = GetTextInput("edit_kit_find_account");
  m_Phone.box = GetTextInput("edit_kit_find_phone");
  m_Code.box = GetTextInput("edit_kit_find_code");
  RegisterCallFunc("bt_kit_find_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitFind::OnBack));
  RegisterCallFunc("bt_kit_find_phone", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitFind::OnPhoneTab));
  RegisterCallFunc("bt_kit_find_account", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitFind::OnAccountTab));
  RegisterCallFunc("bt_kit_find_code", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitFind::OnCode));
  RegisterCallFunc("bt_kit_find_commit", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitFind::OnCommit));
  return true;
}

bool CSmUIKitFind::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorFindController*>(top) != nullptr;
}

void CSmUIKitFind::Shown() {
  m_bResync = true;
  // Forgetting the last tab pictures makes the next Draw set them for the new screen, even if the
  // same tab is selected as before.
  m_strShownTabs.clear();
  m_Account.Take(this, false);
  m_Phone.Take(this, false);
  m_Code.Take(this, false);
}

VelnorFindController* CSmUIKitFind::GetScreen() const { return static_cast<VelnorFindController*>(Top()); }

// The single gate for input: null without a screen, while the screen has interaction switched off,
// or while its loading box shows. Handlers that get null pass nothing on.
VelnorFindController* CSmUIKitFind::Ready() const {
  VelnorFindController* screen = GetScreen();
  return screen != nullptr && screen->userInteractionEnabled && !screen->isLoadingShown() ? screen : nullptr;
}

// Pairs an edit box with the screen's field behind it. The field pointer leads into the screen
// passed in, so it must not be kept beyond the call. A box that is none of the three gives two
// nulls, which both callers test for.
CSmUIKitFind::SField CSmUIKitFind::FieldOf(VelnorFindController& screen, const gx::extension::GxEditBox* editBox) {
  if (m_Account.Is(editBox)) return {&m_Account, &screen.accountTF};
  if (m_Phone.Is(editBox)) return {&m_Phone, &screen.phoneTF};
  if (m_Code.Is(editBox)) return {&m_Code, &screen.valicodeTF};
  return {nullptr, nullptr};
}

void CSmUIKitFind::Draw() {
  const VelnorFindController* screen = GetScreen();
  // The flag goes to all three boxes before it is cleared; clearing it sooner would leave the
  // later ones without their resync.
  m_Account.Show(screen->accountTF, m_bResync);
  m_Phone.Show(screen->phoneTF, m_bResync);
  m_Code.Show(screen->valicodeTF, m_bResync);
  m_bResync = false;
  // The tabs' pictures and title colours follow the selected tab.
  const std::string tabs = screen->phoneTabImage() + screen->accountTabImage();
  gx::GxMenuItem* phoneTab = GetMenuItem("bt_kit_find_phone");
  gx::GxMenuItem* accountTab = GetMenuItem("bt_kit_find_account");
  // Both picture names joined serve as the key, so pictures and title colours are set only when
  // the tabs change. The key is stored only once both buttons are found; until then each Draw
  // tries again.
  if (tabs != m_strShownTabs && phoneTab != nullptr && accountTab != nullptr) {
    m_strShownTabs = tabs;
    const std::string phone = CSmUIKitLogin::ImageOf(screen->phoneTabImage());
    const std::string account = CSmUIKitLogin::ImageOf(screen->accountTabImage());
    SetMenuItemImage(phoneTab, phone, phone, "");
    SetMenuItemImage(accountTab, account, account, "");
    SetTitleColour(phoneTab, screen->phoneTabTitleColor());
    SetTitleColour(accountTab, screen->accountTabTitleColor());
  }
  // The phone tab's fields and buttons stand over its page.
  const bool phonePage = !screen->accountTabSelected();
  SetNodeShown(m_pPhonePage, phonePage);
  // These controls are not children of the page window, so hiding the page does not hide them and
  // each must be switched separately.
  for (const SKitFieldBox* box : {&m_Account, &m_Phone, &m_Code}) SetNodeShown(box->box, phonePage);
  SetNodeShown(GetMenuItem("bt_kit_find_code"), phonePage);
  SetNodeShown(GetMenuItem("bt_kit_find_commit"), phonePage);
  SetNodeShown(m_pAccountPage, !phonePage);
  // With 2 accounts, rows 0 and 1 are shown and filled while rows 2 and 3 are hidden. With 6, only
  // the first four appear, as the layout has labels for kRows.
  for (int row = 0; m_pAccountPage != nullptr && row < kRows; ++row) {
    const bool shown = row < screen->numberOfRows();
    SetNodeShown(m_pAccountPage->GetLabel(RowTitleLabel(row)), shown);
    SetNodeShown(m_pAccountPage->GetLabel(RowSubtitleLabel(row)), shown);
    // The screen is asked for texts only for rows it has; a hidden row keeps its old text unseen.
    if (!shown) continue;
    ShowWindowText(m_pAccountPage, RowTitleLabel(row), screen->rowTitle(row));
    ShowWindowText(m_pAccountPage, RowSubtitleLabel(row), screen->rowSubtitle(row));
  }
  SetNodeShown(m_pLoading, screen->isLoadingShown());
  ShowWindowText(m_pLoading, "lab_kit_find_loading", screen->loadingText());
  SetNodeShown(m_pInfo, screen->isInfoShown());
  ShowWindowText(m_pInfo, "lab_kit_find_info", screen->infoText());
}

void CSmUIKitFind::OnBack() {
  if (VelnorFindController* screen = Ready()) screen->backAction();
}

void CSmUIKitFind::OnPhoneTab() {
  if (VelnorFindController* screen = Ready()) screen->phoneAction();
  // Runs even if the tap was dropped, so the view is brought in line with the screen in either
  // case.
  Refresh();
}

void CSmUIKitFind::OnAccountTab() {
  if (VelnorFindController* screen = Ready()) screen->accountAction();
  Refresh();
}

void CSmUIKitFind::OnCode() {
  if (VelnorFindController* screen = Ready()) screen->valicodeAction();
  Refresh();
}

void CSmUIKitFind::OnCommit() {
  if (VelnorFindController* screen = Ready()) screen->commitAction();
  Refresh();
}

void CSmUIKitFind::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) {
  VelnorFindController* screen = Ready();
  // No ready screen and an unknown edit box end in the same null pair, so the one test below
  // covers both.
  const SField typed = screen != nullptr ? FieldOf(*screen, editBox) : SField{nullptr, nullptr};
  if (typed.box == nullptr) {
    // The typed text stays out of the screen, and the next Draw puts the screen's own text forward
    // again.
    m_bResync = true;
    return;
  }
  typed.box->Typed(*typed.field, text);
}

// The recovery's fields have no chain: the end of editing closes the keyboard.
void CSmUIKitFind::editBoxReturn(gx::extension::GxEditBox* editBox) {
  VelnorFindController* screen = Ready();
  const SField ended = screen != nullptr ? FieldOf(*screen, editBox) : SField{nullptr, nullptr};
  // A null field means that the screen is not taking input or the box is not one of this view's;
  // nothing is done then.
  if (ended.field != nullptr) ended.field->resignFirstResponder();
}
