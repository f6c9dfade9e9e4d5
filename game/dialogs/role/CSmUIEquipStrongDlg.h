#pragma once

#include <cstdint>

#include "game/dialogs/role/CSmUIEquipAdornDlg.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/CSmUIEquipSmeltDlg.h"
#include "game/dialogs/role/CSmUIEquipUpStarDlg.h"
#include "game/dialogs/role/CSmUIGemCarveDlg.h"
#include "game/dialogs/role/CSmUIGemComposeDlg.h"
#include "game/dialogs/role/CSmUIRefineDlg.h"
#include "game/ui/CSmUIScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;
struct SGLItemInfo;
struct SGS2CAskItemListRt;

// The equipment-strengthening frame ("ui_equipstrong.layout"): full-screen,
// seven tabs over one paged window whose page i is the page of tab i; a tab
// or a drag to a neighbour switches the page. Tab 0 is the strengthen page,
// tab 1 the compose page, tabs 2, 3 and 4 the gem inlay, composition and
// carving pages (reset whenever they are chosen), tab 5 the star-up page and
// tab 6 the smelting page; a tab whose page's layout could not be built holds
// that empty page and its button stays disabled. The frame is also the
// address of the pages for the rest of the client.
class CSmUIEquipStrongDlg : public CSmUIXMLBase {
 public:
  static constexpr int kTabCount = 7;
  static constexpr int kOpenSound = 64;

  CSmUIEquipStrongDlg();
  ~CSmUIEquipStrongDlg() override;

  CSmUIRefineDlg* GetEquipRefineDlg() { return &m_EquipRefineDlg; }
  CSmUIEquipComposeDlg* GetEquipComposeDlg() { return &m_EquipComposeDlg; }
  CSmUIEquipUpStarDlg* GetEquipUpStarDlg() { return &m_EquipUpStarDlg; }
  CSmUIEquipAdornDlg* GetEquipAdornDlg() { return &m_EquipAdornDlg; }
  CSmUIGemCarveDlg* GetGemjCarveDlg() { return &m_GemCarveDlg; }
  CSmUIGemComposeDlg* GetGemComposeDlg() { return &m_GemComposeDlg; }

  // The gem list's picks by the owner's page type (2 inlay, 3 composition,
  // 4 carving); other types are ignored and may always pick.
  bool CanSelectGem(unsigned long long id, uint8_t pageType);
  void OnGemSelected(unsigned long long id, uint8_t pageType);
  void OnGemUnselected(unsigned long long id, uint8_t pageType);
  void ClearGemComposeSlots() { m_GemComposeDlg.ClearSlots(); }
  // The gem pages' replies, each handed to its page, also while the frame is closed.
  void OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& reply);
  void OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& reply);
  void OnGemCarveRt(const SGS2CC_GemCarveInfoRt& reply);
  void OnGemComposeRt(const SGS2CC_GemCompseInfoRt& reply);
  // The next-level gem's record of a composition preview; an empty list is ignored.
  void OnGemComposeItemInfo(const SGS2CAskItemListRt& reply);
  CSmUIEquipSmeltDlg* GetEquipSmeltDlg() { return &m_EquipSmeltDlg; }

  bool BuildDlg();
  // Opens on tab 0 with every page shown, the small background and sound
  // 64; or closes.
  void ShowDlg(bool show);
  // The handler of a tab 0 … 6 as if pressed; other values do nothing.
  void SelectTab(uint32_t tab);
  void RefreshTabButtons();
  void OnCloseClicked();
  // One grid of the role equipment panels of the pages (null: empty).
  void UpdateRoleEquipGrid(const SGLItemInfo* item, int grid);
  void GetChildDlgPos(float& x, float& y);
  uint8_t GetCurPage() const { return m_CurPage; }
  CSmUIScrollWnd& GetScrollWnd() { return m_ScrollWnd; }
  gx::GxMenuItem* GetTabButton(int tab) const { return m_pTabButton[tab]; }
  gx::GxNode* GetTabSel(int tab) const { return m_pTabSel[tab]; }
  gx::GxNode* GetTabUnsel(int tab) const { return m_pTabUnsel[tab]; }

  void OnTab0();
  void OnTab1();
  void OnTab2();
  void OnTab3();
  void OnTab4();
  void OnTab5();
  void OnTab6();
  void OnPageTurned();
  void OnPrevPage();
  void OnNextPage();

 private:
  void ChooseTab(uint8_t tab);
  // The reset of a gem page on coming into view (tabs 2, 3, 4).
  void ResetGemPage(uint8_t tab);
  void ShowGemPages(bool show);
  // The page of the tab 0 … 6; null for any other tab.
  CSmUIXMLBase* PageOf(int tab);
  // The tab's page has its layout; one without stands empty at the refine
  // page's size.
  bool HasPage(int tab) const;

  CSmUIGemComposeDlg m_GemComposeDlg;
  CSmUIGemCarveDlg m_GemCarveDlg;
  CSmUIEquipAdornDlg m_EquipAdornDlg;
  CSmUIRefineDlg m_EquipRefineDlg;
  CSmUIEquipComposeDlg m_EquipComposeDlg;
  CSmUIEquipUpStarDlg m_EquipUpStarDlg;
  CSmUIEquipSmeltDlg m_EquipSmeltDlg;
  CSmUIScrollWnd m_ScrollWnd;
  CSmLabel* m_pChildLabel = nullptr;
  uint8_t m_CurPage = 3;
  gx::GxMenuItem* m_pTabButton[kTabCount] = {};
  gx::GxNode* m_pTabUnsel[kTabCount] = {};
  gx::GxNode* m_pTabSel[kTabCount] = {};
};

// The first frame made; null while none exists.
CSmUIEquipStrongDlg* GetEquipStrongDlg();
