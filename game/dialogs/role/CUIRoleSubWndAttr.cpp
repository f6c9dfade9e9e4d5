/*
 * Shows one role's bars, fight power and attributes from a buddy record and the player record.
 * BuildDlg has to run first: it creates the two attribute pages and puts a progress bar in place
 * of each of three layout pictures. RefreshAttr then writes the bars and texts and lets
 * RefreshAttrLines fill both pages from a fixed table. The tab buttons follow the page the scroll
 * window reports, so they are updated after each refresh and page change.
 */
#include "game/dialogs/role/CUIRoleSubWndAttr.h"

#include <algorithm>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/RoleBar.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr float kPageGap = 21;

// One attribute line: the label on a page's "wnd_attr" and the attribute id.
struct SAttrLine {
  int m_nPage;
  const char* m_szLabel;
  unsigned long m_nAttr;
};
// Label names repeat between the pages, so a label is found only together with its page: "lab_zi1"
// is attribute 0 on page 0 and attribute 12 on page 1.
constexpr SAttrLine kAttrLines[] = {
    {0, "lab_zi1", 0},  {0, "lab_zi2", 1},   {0, "lab_zi4", 7},   {0, "lab_zi", 5},    {0, "lab_zi8", 3},
    {0, "lab_zi9", 8},  {0, "lab_zi10", 6},  {1, "lab_zi", 11},   {1, "lab_zi1", 12},  {1, "lab_zi2", 13},
    {1, "lab_zi4", 14}, {1, "lab_zi5", 15},  {1, "lab_zi6", 18},  {1, "lab_zi7", 19},  {1, "lab_zi8", 20},
    {1, "lab_zi9", 21}, {1, "lab_zi10", 22},
};

}  // namespace

// The pages are a member held by value, yet they hang in the node tree as a child. They must leave
// their parent before the member is destroyed, or the parent would keep a pointer to a dead node.
CUIRoleSubWndAttr::~CUIRoleSubWndAttr() {
  if (m_cAttrPages.getParent() != nullptr) m_cAttrPages.removeFromParentAndCleanup(true);
}

bool CUIRoleSubWndAttr::BuildDlg() {
  if (!BuildByXml("ui_role1_dlg.layout")) return false;
  gx::GxNode* root = GetRootWnd();
  m_cAttrPages.init();
  m_cAttrPages.InitWithLayouts(kPageGap, {"ui_JiChu.layout", "ui_YuanSu.layout"});
  m_cAttrPages.SetHandlerAndCallFunc(this, gx::gxSelector(&CUIRoleSubWndAttr::OnPageChanged), nullptr, nullptr);
  root->addChild(&m_cAttrPages);
  // The label serves only as a marker for where the pages go; without it they stay at the position
  // they had.
  if (gx::GxNode* place = FindWnd("lab_DingWei")) m_cAttrPages.setPosition(place->getPosition());
  RegisterShowInheritNode(&m_cAttrPages);
  RegisterCallFunc("bt_jichu", gx::gxSelector(&CUIRoleSubWndAttr::OnJiChuClicked));
  RegisterCallFunc("bt_yuansu", gx::gxSelector(&CUIRoleSubWndAttr::OnYuanSuClicked));
  // Pairs each bar member with the layout picture it replaces, so one loop can create all three.
  const struct {
    gx::GxProgressTimer* CUIRoleSubWndAttr::*m_pBar;
    const char* m_szPlace;
  } bars[] = {{&CUIRoleSubWndAttr::m_pHpBar, "pic_hong"},
              {&CUIRoleSubWndAttr::m_pHonourBar, "pic_lan"},
              {&CUIRoleSubWndAttr::m_pExpBar, "pic_lv"}};
  for (const auto& bar : bars) {
    gx::GxNode* place = GetImage(bar.m_szPlace);
    // A missing picture leaves its bar null, which SetRoleBar ignores.
    if (place == nullptr) continue;
    this->*bar.m_pBar = CreateAttrBar(std::string("set:NewCommon_17 image:") + bar.m_szPlace, place->getPosition());
    // The bar draws the same picture at the same position, so the full static one must not show
    // behind it.
    place->setVisible(false);
  }
  // The texts go to z 11, one above the bars' 10, so that the bars added just now do not cover
  // them.
  for (const char* text : {"lab_shengming", "lab_jingyan", "lab_xiuzhen"}) {
    if (CSmLabel* label = GetLabel(text)) {
      label->getParent()->reorderChild(label, kBarTextZ);
    }
  }
  return true;
}

gx::GxProgressTimer* CUIRoleSubWndAttr::CreateAttrBar(const std::string& image, const gx::GxPoint& position) {
  return CreateRoleBar(GetRootWnd(), image, position, kBarZ);
}

// Reads the page from the scroll window, so a caller that turns the page must do so first. An
// index other than 0 or 1 leaves both tabs as they are.
void CUIRoleSubWndAttr::UpdatePageTabs() {
  const int page = m_cAttrPages.GetCurShowIndex();
  if (page != 0 && page != 1) return;
  if (gx::GxMenuItem* basic = GetMenuItem("bt_jichu")) basic->setEnabled(page != 0);
  if (gx::GxMenuItem* element = GetMenuItem("bt_yuansu")) element->setEnabled(page != 1);
}

void CUIRoleSubWndAttr::OnJiChuClicked() {
  m_cAttrPages.SetCurShowIndex(0);
  UpdatePageTabs();
}

void CUIRoleSubWndAttr::OnYuanSuClicked() { ShowMsgBox(UTF8ToGB18030("此功能尚未开启！")); }

void CUIRoleSubWndAttr::RefreshAttr(const SActBuddyInfo* buddy, const SActPlayerInfo* player) {
  if (buddy == nullptr || player == nullptr) return;
  // Life and honour stand against themselves; honour below 1 against 1.
  const int life = buddy->m_Attr.GetAttr(0);
  // With value and divisor equal, the bar is full for any life above 0 and empty for 0.
  SetRoleBar(m_pHpBar, life, life);
  SetLabelText(GetLabel("lab_shengming"), "%d/%d", life, life);
  SetRoleBar(m_pExpBar, static_cast<double>(buddy->m_Exp), static_cast<double>(buddy->m_MaxExp));
  SetLabelText(GetLabel("lab_jingyan"), "%lld/%lld", buddy->m_Exp, buddy->m_MaxExp);
  const int honour = player->m_CharInfo.m_XiuZhen;
  // The divisor is kept at 1 or more: honour 5 gives 5/5 and a full bar, honour 0 gives 0/1 and an
  // empty one.
  SetRoleBar(m_pHonourBar, honour, honour >= 1 ? honour : 1);
  SetLabelText(GetLabel("lab_xiuzhen"), "%d/%d", honour, honour);

  const SCreditBoardInfo& power = player->m_CharInfo.m_CreditBoard;
  const long long fightPower = power.m_Value4;
  const long long third = power.m_Values5To8[1];
  const long long fourth = power.m_Values5To8[2];
  SetLabelBMFontText(GetLabelBMFont("lab_zi10"), "%lld", fightPower);
  // Shows what is left of the fight power without its two listed parts: 1000 with parts of 200 and
  // 150 leaves 650. The values are signed 64-bit, so parts larger than the total give a negative
  // number, which is shown as 0.
  SetLabelText(GetLabel("lab_zi11"), "%lld", std::max(0LL, fightPower - (third + fourth)));
  SetLabelText(GetLabel("lab_zi12"), "%lld", fourth);
  SetLabelText(GetLabel("lab_zi13"), "%lld", third);
  RefreshAttrLines(*buddy);
  // The pages are never turned by a drag.
  m_cAttrPages.setTouchEnabled(false);
  UpdatePageTabs();
}

// A page without its "wnd_attr" window is skipped line by line, and the other page is still
// filled.
void CUIRoleSubWndAttr::RefreshAttrLines(const SActBuddyInfo& buddy) {
  for (const SAttrLine& line : kAttrLines) {
    CSmUIXMLBase* page = m_cAttrPages.GetSubWndByIndex(line.m_nPage);
    CSmUIXMLBase* window = page != nullptr ? page->GetWindow("wnd_attr") : nullptr;
    if (window == nullptr) continue;
    SetLabelText(window->GetLabel(line.m_szLabel), "%d", buddy.m_Attr.GetAttr(line.m_nAttr));
  }
}
