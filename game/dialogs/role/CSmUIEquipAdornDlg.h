#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/dialogs/role/CSmGemSelDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;
class CSmUIEquipAdornChildDlg;
struct SGS2CC_EquipBeSetInfoRt;
struct SCC2GS_GemTakeOffInfoRt;

// The gem inlay page ("ui_Equipadorn.layout"), tab 2 of the strengthening
// frame: an equipment chosen in the equipment chooser shows its three gem
// holes; a gem picked in the embedded gem list goes into an empty hole for
// its silver fee (30912), or the gem of a filled hole comes out (30913). For
// the picked gem the page shows the fee and the gem-set carving attribute
// the equipment would gain. The page keeps its own copy of the equipment.
class CSmUIEquipAdornDlg : public CSmUIXMLBase {
 public:
  static constexpr int kHoles = 3;
  static constexpr uint8_t kNoHole = 0xFF;
  static constexpr uint8_t kHoleOpen = 1;
  static constexpr uint8_t kHoleInlaid = 2;
  static constexpr int kEquipHintEffect = 169;
  static constexpr int kHoleHintEffect = 80;
  static constexpr int kHintZOrder = 20;
  static constexpr int kHintTag = 100023;

  CSmUIEquipAdornDlg();
  ~CSmUIEquipAdornDlg() override;

  bool BuildDlg();
  void ShowDlg(bool show);
  void RefreshDlg() override { ShowDlg(true); }
  void OnScrollWndScroll(CSmUIXMLBase*, unsigned) override {}
  void ResetDlg();
  void ClearHoles();
  // The equipment worked on (a copy is kept; null: none).
  void SetEquip(const SGLItemInfo* item);
  void OnGemSelected(unsigned long long id);
  void OnGemDeselected(unsigned long long id);
  void OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& reply);
  void OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& reply);
  int GetFreeHoleCount() const;
  bool IsHaveAdornEquip() const { return m_Equip.m_ItemID != kNoItemID; }
  bool IsHoleInlaid(uint8_t hole) const;
  // The chooser this page opens; null: none.
  void SetChooser(CSmUIEquipAdornChildDlg* chooser) { m_pChooser = chooser; }

  void OnActionClicked();
  void OnHole0Clicked() { OnHoleClicked(0); }
  void OnHole1Clicked() { OnHoleClicked(1); }
  void OnHole2Clicked() { OnHoleClicked(2); }
  void OnLeftClicked() {}
  void OnRightClicked() {}
  void OnChooseEquipClicked();

  CSmGemSelDlg& GetGemSel() { return m_GemSel; }
  const SGLItemInfo& GetEquip() const { return m_Equip; }
  uint8_t GetCurHole() const { return m_CurHole; }
  unsigned long long GetSelGemID() const { return m_SelGemID; }
  gx::GxMenuItem* GetHoleButton(int hole) const { return m_pHoleButton[hole]; }
  gx::GxNode* GetHoleGemIcon(int hole) const { return m_pHoleGemIcon[hole]; }

  // The gem-set carving text ("无" when none) of a picked gem going into a
  // hole of the equipment (null: none).
  static std::string CarveAttrText(const SGLItemInfo& gem, const SGLItemInfo* equip, uint8_t hole);

 private:
  void OnHoleClicked(uint8_t hole);
  void RefreshInlayInfo();
  void ShowInlayInfo(bool show);
  void SetHoleHint(uint8_t hole, bool on);
  void ClearHoleIcon(uint8_t hole);
  SGLItemInfo* FindHeldEquip(unsigned long long id);
  SGLItemInfo* PickedGem();

  CSmGemSelDlg m_GemSel;
  unsigned long long m_SelGemID = CSmGemSelDlg::kNoGem;
  gx::GxMenuItem* m_pHoleButton[kHoles] = {};
  gx::GxNode* m_pHoleGemIcon[kHoles] = {};
  gx::GxMenuItem* m_pActionButton = nullptr;
  gx::GxNode* m_pInlayCaption = nullptr;
  gx::GxNode* m_pTakeOffCaption = nullptr;
  gx::GxNode* m_pMoneyImage = nullptr;
  gx::GxNode* m_pEquipIcon = nullptr;
  gx::GxMenuItem* m_pLeftButton = nullptr;
  gx::GxMenuItem* m_pRightButton = nullptr;
  gx::GxNode* m_pHoleImage[kHoles] = {};
  CSmLabel* m_pComboLabel = nullptr;
  CSmLabel* m_pComboTitle = nullptr;
  CSmLabel* m_pFeeLabel = nullptr;
  CSmLabel* m_pFeeTitle = nullptr;
  CSmLabel* m_pChildLabel = nullptr;
  uint8_t m_CurHole = kNoHole;
  SGLItemInfo m_Equip;
  CSmUIEquipAdornChildDlg* m_pChooser = nullptr;
};
