/*
 * Lets the player pay to refine three hero values and then keep or drop the offer. BuildDlg has to
 * succeed first: it finds the controls, hooks up the buttons and sets the mode. The mode then
 * feeds the shown price, the refine button's state and both requests. A refine press sends a
 * request and turns the button row to save and discard; the server's answer comes in through
 * OnFosterResult, and either choice clears it and brings the refine button back. The press timer
 * is shared by the whole program, not kept per page.
 */
#include "game/dialogs/role/SmUIRoleSubWndFoster.h"

#include <cstring>
#include <string>

#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RoleBar.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameStateHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxTime.h"

namespace {

// The seconds of the last refine press that was sent; one for the program.
int32_t g_LastPressSeconds = 0;
// Only the seconds field is compared, so the real gap may be shorter than two seconds: presses at
// 10.9 and 12.0 both pass, while 10.0 and 11.9 do not.
constexpr int kPressSpacing = 2;

// The formula parameters: the ingot cost of one careful refining and the
// honour cost of one refining.
constexpr size_t kIngotCostParam = 0;
constexpr size_t kHonourCostParam = 2;

constexpr const char* kBars[] = {"set:UI_New_GuanQia_30 image:pic_changtiao2",
                                 "set:UI_New_GuanQia_30 image:pic_changtiao3",
                                 "set:UI_New_GuanQia_30 image:pic_changtiao4"};
// The icons in mode order.
constexpr const char* kModeIcons[] = {"pic_gemicon0", "pic_gemicon2", "pic_gemicon1", "pic_gemicon3"};
// Fixed captions (label, text).
constexpr const char* kCaptions[][2] = {{"lab_txt8", "当前荣誉："}, {"lab_txt10", "消耗荣誉："},
                                        {"lab_txt12", "普通精炼"},  {"lab_txt13", "精心精炼"},
                                        {"lab_txt14", "普通10次"},  {"lab_txt15", "精心10次"},
                                        {"lab_txt16", "5"},         {"lab_txt17", "50"}};
const gx::_gxColor3B kYellow = {255, 255, 0};

// Mode 0 is normal once, 1 normal ten times, 2 careful once and 3 careful ten times; the same
// number goes to the server.
bool IsTenTimes(int mode) { return mode == 1 || mode == 3; }
bool IsCareful(int mode) { return mode == 2 || mode == 3; }

void SetFont(gx::GxLabelBMFont* label, const char* font) {
  if (label != nullptr && std::strcmp(label->getFntFile(), font) != 0) label->setFntFile(font);
}

// Both requests share this record. The mode is narrowed to one byte, so the initial -1 would go
// out as 255; BuildDlg replaces it with 0.
void SendFoster(uint16_t id, int mode, uint32_t buddyID) {
  SCC2GS_RoleFosterAttr request;
  request.m_Mode = static_cast<uint8_t>(mode);
  request.m_BuddyTableID = buddyID;
  SendMsgClientToGameServer(id, request, false);
}

}  // namespace

void CUIRoleSubWndFoster::ForgetLastPress() { g_LastPressSeconds = 0; }

SActBuddyInfo* CUIRoleSubWndFoster::GetOwnHero() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetBuddyInfoByID(GetGameStateHooks().GetSelfBuddyExcelID()) : nullptr;
}

// The page's own items win over those of you_dlg. The result is null when neither has the name, so
// callers check it.
gx::GxMenuItem* CUIRoleSubWndFoster::GetButton(const char* name) {
  gx::GxMenuItem* button = GetMenuItem(name);
  if (button == nullptr && m_pYouDlg != nullptr) button = m_pYouDlg->GetMenuItem(name);
  return button;
}

// A missing layout or you_dlg stops the build; other missing controls just leave their members
// null.
bool CUIRoleSubWndFoster::BuildDlg() {
  if (!BuildByXml("ui_ShiZhuangPeiYang.layout")) return false;
  m_pYouDlg = GetWindow("you_dlg");
  if (m_pYouDlg == nullptr) return false;
  if (CSmLabel* title = m_pYouDlg->GetLabel("lab_txt1")) {
    title->setColor(kYellow);
    title->setString("时装精炼的属性通用于所有时装");
  }
  // For i = 2 this binds lab_txt4 as the value label and lab_txt7 as the result label.
  for (int i = 0; i < 3; ++i) {
    m_pAttrText[i] = m_pYouDlg->GetLabel("lab_txt" + std::to_string(2 + i));
    m_pResultText[i] = m_pYouDlg->GetLabelBMFont("lab_txt" + std::to_string(5 + i));
  }
  m_pHonourText = m_pYouDlg->GetLabel("lab_txt9");
  if (m_pHonourText != nullptr) m_pHonourText->setColor(kYellow);
  m_pCostText = m_pYouDlg->GetLabelBMFont("lab_txt11");
  for (int i = 0; i < 3; ++i) {
    // The layout picture is a placeholder: the bar takes its position and the picture is hidden.
    // Without the picture the bar member stays null.
    gx::GxNode* place = m_pYouDlg->GetImage("pic_liang" + std::to_string(i));
    if (place == nullptr) continue;
    m_pAttrBar[i] = CreateBar(kBars[i], place->getPosition());
    place->setVisible(false);
  }
  for (const auto& [name, text] : kCaptions) {
    if (CSmLabel* label = m_pYouDlg->GetLabel(name)) label->setString(text);
  }
  RegisterCallFunc("bt_peiyang", gx::gxSelector(&CUIRoleSubWndFoster::menu_callback_bt_refresh));
  RegisterCallFunc("bt_baocun", gx::gxSelector(&CUIRoleSubWndFoster::OnBaoCunClicked));
  RegisterCallFunc("bt_fangqi", gx::gxSelector(&CUIRoleSubWndFoster::OnFangQiClicked));
  // One handler serves all four icons, so it needs the sender to tell them apart.
  for (const char* icon : kModeIcons) {
    RegisterCallFuncWithSender(icon, gx::gxSelector(&CUIRoleSubWndFoster::OnModeClicked));
  }
  ResetButtons();
  // Has to come before UpdateModeIcons: with -1 no icon would match and all four would stay
  // enabled.
  m_nMode = 0;
  UpdateModeIcons();
  for (CSmLabel* label : m_pAttrText) {
    // The numbers go to z 15, above the bars at z 10, so that a filling bar does not cover its
    // text.
    if (label != nullptr) label->getParent()->reorderChild(label, kValueTextZ);
  }
  return true;
}

gx::GxProgressTimer* CUIRoleSubWndFoster::CreateBar(const std::string& image, const gx::GxPoint& position) {
  return CreateRoleBar(m_pYouDlg, image, position, kBarZ);
}

void CUIRoleSubWndFoster::setVisible(bool visible) {
  CSmUIXMLBase::setVisible(visible);
  if (visible) UpdateFosterInfo();
}

void CUIRoleSubWndFoster::UpdateFosterInfo() {
  // Done before the record checks, so the waiting display is taken down even when the method
  // returns early.
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(false);
  const SActBuddyInfo* hero = GetOwnHero();
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (hero == nullptr || player == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    const int value = hero->m_Foster.m_First[i];
    const int most = hero->m_Foster.m_Second[i];
    if (m_pAttrText[i] != nullptr) {
      SetLabelText(m_pAttrText[i], "%d/%d", value, most);
      m_pAttrText[i]->setVisible(true);
    }
    SetRoleBar(m_pAttrBar[i], value, most);
  }
  const int honour = player->m_CharInfo.m_XiuZhen;
  SetLabelText(m_pHonourText, "%d", honour);
  // A parameter of 20 costs 20 in modes 0 and 2, and 200 in modes 1 and 3.
  const int cost = gFormulaPara_Orlyx.m_FosterParams[kHonourCostParam] * (IsTenTimes(m_nMode) ? 10 : 1);
  const bool honourShort = honour < cost;
  SetFont(m_pCostText, honourShort ? kRedFont : kGreenFont);
  SetLabelBMFontText(m_pCostText, "%d", cost);
  // The LL factors make the product 64 bits wide. Normal modes cost 0 ingots, and a cost of 0
  // skips the balance check that follows.
  const long long ingots =
      IsCareful(m_nMode) ? gFormulaPara_Orlyx.m_FosterParams[kIngotCostParam] * (IsTenTimes(m_nMode) ? 10LL : 1LL) : 0;
  const bool ingotsShort = ingots != 0 && player->GetPoint() < ingots;
  if (gx::GxMenuItem* refine = GetButton("bt_peiyang")) refine->setEnabled(!honourShort && !ingotsShort);
}

void CUIRoleSubWndFoster::menu_callback_bt_refresh() {
  gx::GxTimeValue now;
  if (gx::GxTime::getTimeOfDay(&now, nullptr) != 0) return;
  // A press that comes too soon is dropped before the time is stored, so refused presses do not
  // lengthen the wait.
  if (now.seconds - g_LastPressSeconds < kPressSpacing) return;
  g_LastPressSeconds = now.seconds;
  SendFoster(NMSG_C_GS_RoleFoster, m_nMode, 0);
  ShowSaveButtons();
}

void CUIRoleSubWndFoster::OnFosterResult(const S_GS_C_RoleFosterAttr& result) {
  CSmBuddyMng* own = GetMyBuddyMng();
  if (own == nullptr || own->GetBuddyInfoByID(result.m_BuddyTableID) == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    // Values below 1 are red: 0 and -3 are red, 1 is green. They are displayed here, not written
    // to the hero's record.
    SetFont(m_pResultText[i], result.m_Attributes[i] < 1 ? kRedFont : kGreenFont);
    SetLabelBMFontText(m_pResultText[i], "%d", result.m_Attributes[i]);
  }
  ShowSaveButtons();
}

void CUIRoleSubWndFoster::OnBaoCunClicked() {
  // The save names the companion the own role window shows (−1: none).
  CSmUIRoleWnd* own = GetOwnRoleWnd();
  SendFoster(NMSG_C_GS_RoleFosterSave, m_nMode, static_cast<uint32_t>(own != nullptr ? own->GetBuddyExcelID() : -1));
  ClearResults();
  ResetButtons();
  // Shows the hero's record as it stands; the offered values are not copied into it here.
  UpdateFosterInfo();
}

// Discarding is local: the labels and buttons are reset and no message is sent.
void CUIRoleSubWndFoster::OnFangQiClicked() {
  ClearResults();
  ResetButtons();
  UpdateFosterInfo();
}

void CUIRoleSubWndFoster::OnModeClicked(gx::GxObject* sender) {
  auto* icon = dynamic_cast<gx::GxNode*>(sender);
  if (icon == nullptr) return;
  for (int mode = 0; mode < 4; ++mode) {
    // A name outside the table leaves the mode as it was.
    if (icon->getName() == kModeIcons[mode]) m_nMode = mode;
  }
  UpdateModeIcons();
  UpdateFosterInfo();
}

// Rewrites the label alone; the price colour and the refine button's state wait for the next
// UpdateFosterInfo.
void CUIRoleSubWndFoster::RefreshZhanHun() {
  if (const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo()) {
    SetLabelText(m_pHonourText, "%lld", player->GetZhanHun());
  }
}

void CUIRoleSubWndFoster::ResetButtons() {
  for (const auto& [name, shown] : {std::pair{"bt_peiyang", true}, {"bt_baocun", false}, {"bt_fangqi", false}}) {
    if (gx::GxMenuItem* button = GetButton(name)) button->setVisible(shown);
  }
}

void CUIRoleSubWndFoster::ShowSaveButtons() {
  for (const auto& [name, shown] : {std::pair{"bt_peiyang", false}, {"bt_baocun", true}, {"bt_fangqi", true}}) {
    if (gx::GxMenuItem* button = GetButton(name)) button->setVisible(shown);
  }
}

void CUIRoleSubWndFoster::UpdateModeIcons() {
  for (int mode = 0; mode < 4; ++mode) {
    // The current mode's icon is the disabled one, which marks the choice and keeps it from being
    // tapped again.
    if (gx::GxMenuItem* icon = GetButton(kModeIcons[mode])) icon->setEnabled(mode != m_nMode);
  }
}

void CUIRoleSubWndFoster::ClearResults() {
  for (gx::GxLabelBMFont* text : m_pResultText) {
    if (text != nullptr) text->setString("");
  }
}
