/*
 * Holds seven pages as members and shows them side by side in one scroll window, with a button for
 * each. Buttons go through ChooseTab, which sets m_CurPage, moves the window, redraws the buttons
 * and resets gem pages; drags reach OnPrevPage, OnNextPage and OnPageTurned instead. The tab
 * number ties everything together: button names, handlers, PageOf and the order of the scroll
 * window's pages must agree. BuildDlg has to succeed before closing has any effect.
 */
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"

#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Not owned: the first frame constructed registers itself here and takes itself out again when
// destroyed.
CSmUIEquipStrongDlg* g_pEquipStrongDlg = nullptr;

constexpr float kTabPageGap = 21;
constexpr float kChildDlgX = 450;
constexpr float kChildDlgY = 2;

// Indexed by tab number, in the same order as PageOf and the handler table in BuildDlg; moving one
// entry alone would make a button open the wrong page.
constexpr const char* kTabButtons[CSmUIEquipStrongDlg::kTabCount] = {
    "bt_zhuangbei_qianghua", "bt_zhuangbei_shengpin", "bt_zhuangbei_xiangqian", "bt_zhuangbei_hecheng",
    "bt_zhuangbei_diaozhuo", "bt_zhuangbei_shengxing", "bt_fenjie"};

}  // namespace

CSmUIEquipStrongDlg* GetEquipStrongDlg() { return g_pEquipStrongDlg; }

CSmUIEquipStrongDlg::CSmUIEquipStrongDlg() {
  SetTouchEnable(true);
  // A second frame leaves the registration alone, so the first one stays reachable through
  // GetEquipStrongDlg.
  if (g_pEquipStrongDlg == nullptr) g_pEquipStrongDlg = this;
}

CSmUIEquipStrongDlg::~CSmUIEquipStrongDlg() {
  if (g_pEquipStrongDlg == this) g_pEquipStrongDlg = nullptr;
  // The scroll window and pages are members, not heap nodes. They are detached here, while still
  // alive, so that no parent keeps a pointer to a destroyed child.
  if (m_ScrollWnd.getParent() != nullptr) m_ScrollWnd.removeFromParentAndCleanup(true);
  for (int tab = 0; tab < kTabCount; ++tab) {
    CSmUIXMLBase* page = PageOf(tab);
    if (page->getParent() != nullptr) page->removeFromParentAndCleanup(true);
  }
}

CSmUIXMLBase* CSmUIEquipStrongDlg::PageOf(int tab) {
  if (tab == 0) return &m_EquipRefineDlg;
  if (tab == 1) return &m_EquipComposeDlg;
  if (tab == 2) return &m_EquipAdornDlg;
  if (tab == 3) return &m_GemComposeDlg;
  if (tab == 4) return &m_GemCarveDlg;
  if (tab == 5) return &m_EquipUpStarDlg;
  if (tab == 6) return &m_EquipSmeltDlg;
  return nullptr;
}

bool CSmUIEquipStrongDlg::BuildDlg() {
  if (!BuildByXml("ui_equipstrong.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_GemComposeDlg.BuildDlg();
  m_GemCarveDlg.BuildDlg();
  m_EquipAdornDlg.BuildDlg();
  m_EquipRefineDlg.BuildDlg();
  m_EquipComposeDlg.BuildDlg();
  m_EquipUpStarDlg.BuildDlg();
  m_EquipSmeltDlg.BuildDlg();
  m_pChildLabel = GetLabel("lab_child");
  std::vector<CSmUIXMLBase*> pages;
  for (int tab = 0; tab < kTabCount; ++tab) {
    CSmUIXMLBase* page = PageOf(tab);
    // Relies on the refine page having been built above, since its size stands in for a page
    // without a layout. The page is added all the same, which keeps scroll index and tab number
    // equal.
    if (!HasPage(tab)) page->setContentSize(m_EquipRefineDlg.getContentSize());
    pages.push_back(page);
  }
  m_ScrollWnd.init();
  m_ScrollWnd.InitWithWnds(kTabPageGap, pages);
  if (m_pChildLabel != nullptr) m_pChildLabel->addChild(&m_ScrollWnd);
  RegisterShowInheritNode(&m_ScrollWnd);
  m_ScrollWnd.SetHandlerAndCallFunc(this, gx::gxSelector(&CSmUIEquipStrongDlg::OnPageTurned),
                                    gx::gxSelector(&CSmUIEquipStrongDlg::OnPrevPage),
                                    gx::gxSelector(&CSmUIEquipStrongDlg::OnNextPage));
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIEquipStrongDlg::OnCloseClicked));
  const gx::SEL_CALLFUNC handlers[kTabCount] = {
      gx::gxSelector(&CSmUIEquipStrongDlg::OnTab0), gx::gxSelector(&CSmUIEquipStrongDlg::OnTab1),
      gx::gxSelector(&CSmUIEquipStrongDlg::OnTab2), gx::gxSelector(&CSmUIEquipStrongDlg::OnTab3),
      gx::gxSelector(&CSmUIEquipStrongDlg::OnTab4), gx::gxSelector(&CSmUIEquipStrongDlg::OnTab5),
      gx::gxSelector(&CSmUIEquipStrongDlg::OnTab6)};
  for (int tab = 0; tab < kTabCount; ++tab) {
    m_pTabButton[tab] = GetMenuItem(kTabButtons[tab]);
    // A layout without this button leaves its three pointers null and registers no handler.
    if (m_pTabButton[tab] == nullptr) continue;
    // The picture names carry the tab number: tab 4 looks for pic_sel_4 and pic_unsel_4 under its
    // own button.
    m_pTabSel[tab] = getChildByName(m_pTabButton[tab], "pic_sel_" + std::to_string(tab));
    m_pTabUnsel[tab] = getChildByName(m_pTabButton[tab], "pic_unsel_" + std::to_string(tab));
    RegisterCallFunc(kTabButtons[tab], handlers[tab]);
  }
  return true;
}

void CSmUIEquipStrongDlg::OnTab0() { ChooseTab(0); }
void CSmUIEquipStrongDlg::OnTab1() { ChooseTab(1); }
void CSmUIEquipStrongDlg::OnTab2() { ChooseTab(2); }
void CSmUIEquipStrongDlg::OnTab3() { ChooseTab(3); }
void CSmUIEquipStrongDlg::OnTab4() { ChooseTab(4); }
void CSmUIEquipStrongDlg::OnTab5() { ChooseTab(5); }
void CSmUIEquipStrongDlg::OnTab6() { ChooseTab(6); }

void CSmUIEquipStrongDlg::SelectTab(uint32_t tab) {
  // The range is tested on the full 32-bit value before narrowing; cut to eight bits first, 256
  // would turn into 0 and open the first tab.
  if (tab < kTabCount) ChooseTab(static_cast<uint8_t>(tab));
}

void CSmUIEquipStrongDlg::ChooseTab(uint8_t tab) {
  // Set before RefreshTabButtons, which reads it to decide which button is the chosen one.
  m_CurPage = tab;
  m_ScrollWnd.SetCurShowIndex(tab);
  RefreshTabButtons();
  ResetGemPage(tab);
}

void CSmUIEquipStrongDlg::RefreshTabButtons() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // With m_CurPage at 2, button 2 is disabled and shows its m_pTabUnsel node, while the other
    // six are enabled and show m_pTabSel.
    const bool chosen = tab == m_CurPage;
    SetButtonEnabled(m_pTabButton[tab], !chosen);
    SetNodeShown(m_pTabUnsel[tab], chosen);
    SetNodeShown(m_pTabSel[tab], !chosen);
  }
}

void CSmUIEquipStrongDlg::OnPageTurned() { RefreshTabButtons(); }

void CSmUIEquipStrongDlg::OnPrevPage() {
  // Stops at the first page; m_CurPage is unsigned, so going below 0 would wrap to 255.
  if (m_CurPage == 0) return;
  --m_CurPage;
  ResetGemPage(m_CurPage);
}

void CSmUIEquipStrongDlg::OnNextPage() {
  // The scroll window calls it only when a next page exists.
  if (m_CurPage >= kTabCount) return;
  ++m_CurPage;
  ResetGemPage(m_CurPage);
}

void CSmUIEquipStrongDlg::ShowDlg(bool show) {
  SetNodeShown(GetMenuItem("bt_close"), false);
  setVisible(show);
  if (!show) {
    // Closing shares one path with the close button, so pages are hidden and cleared in the same
    // way for both.
    OnCloseClicked();
    return;
  }
  // Resets the page number on each opening, whichever tab was last in view.
  OnTab0();
  ShowGemPages(true);
  m_EquipComposeDlg.ShowDlg(true);
  m_EquipRefineDlg.ShowDlg(true);
  m_EquipUpStarDlg.ShowDlg(true);
  // Showing this page also rebuilds its list from the bag, so each opening of the frame starts
  // with current items.
  m_EquipSmeltDlg.ShowDlg(true);
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(true, false);
  PlayUISound(kOpenSound);
}

void CSmUIEquipStrongDlg::OnCloseClicked() {
  // Before the layout is built there is nothing to hide or clear, so a close request at that stage
  // does nothing.
  if (!IsBuild()) return;
  setVisible(false);
  ShowGemPages(false);
  m_EquipComposeDlg.ShowDlg(false);
  m_EquipRefineDlg.ShowDlg(false);
  m_EquipUpStarDlg.ShowDlg(false);
  m_EquipSmeltDlg.ShowDlg(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(false, false);
  m_GemComposeDlg.ClearSlots();
  m_GemCarveDlg.ClearGem();
  m_EquipAdornDlg.ClearHoles();
  m_EquipUpStarDlg.ClearDisplay();
}

void CSmUIEquipStrongDlg::UpdateRoleEquipGrid(const SGLItemInfo* item, int grid) {
  // Each panel draws its own copy: drawing clears the record's better mark.
  for (CSmUIRoleEquipDlg* panel : {m_EquipRefineDlg.GetRoleEquipDlg(), m_EquipComposeDlg.GetRoleEquipDlg(),
                                     m_EquipUpStarDlg.GetRoleEquipDlg()}) {
    SGLItemInfo drawn = item != nullptr ? *item : SGLItemInfo();
    panel->SetGridItem(item != nullptr ? &drawn : nullptr, grid);
  }
}

void CSmUIEquipStrongDlg::GetChildDlgPos(float& x, float& y) {
  // Without the label, its share of the position is 0 and the result is the frame's position plus
  // the fixed offset.
  const gx::GxPoint child = m_pChildLabel != nullptr ? m_pChildLabel->getPosition() : gx::GxPoint(0, 0);
  // Adds up frame, label and offset: a frame at (0, 0) with the label at (10, 20) gives (460, 22).
  x = getPositionX() + child.x + kChildDlgX;
  y = getPositionY() + child.y + kChildDlgY;
}
