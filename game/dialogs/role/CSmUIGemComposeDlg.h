#pragma once

#include <array>
#include <cstdint>

#include "game/dialogs/role/CSmGemSelDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;
struct SGS2CC_GemCompseInfoRt;

// The gem composition page ("ui_GemCompose.layout"), tab 3 of the
// strengthening frame: three gems of one item-table id, picked in the
// embedded gem list, fill three slots and compose for silver into one gem
// of the next level (30915). Each pick asks the server for the next level's
// record (30332, purpose 2), whose bonus the page previews with the cost.
class CSmUIGemComposeDlg : public CSmUIXMLBase {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kSlotHintEffect = 80;
  static constexpr int kDoneEffect = 68;
  static constexpr int kEffectZOrder = 20;
  static constexpr int kEffectTag = 100023;
  static constexpr uint8_t kPreviewPurpose = 2;

  CSmUIGemComposeDlg();
  ~CSmUIGemComposeDlg() override;

  bool BuildDlg();
  void ShowDlg(bool show);
  void RefreshDlg() override { ShowDlg(true); }
  void ResetDlg();
  void ClearSlots();
  bool HasEmptySlot() const;
  void AddGem(unsigned long long id);
  void RemoveGem(unsigned long long id);
  void ShowComposePreview(const SGLItemInfo& preview);
  void OnGemComposeRt(const SGS2CC_GemCompseInfoRt& reply);

  void OnShengpinClicked();
  void OnSlot0Clicked() { OnSlotClicked(0); }
  void OnSlot1Clicked() { OnSlotClicked(1); }
  void OnSlot2Clicked() { OnSlotClicked(2); }

  CSmGemSelDlg& GetGemSel() { return m_GemSel; }
  unsigned long long GetSlotGemID(int slot) const { return m_SlotGemID[slot]; }
  gx::GxMenuItem* GetSlot(int slot) const { return m_pSlot[slot]; }
  gx::GxNode* GetSlotIcon(int slot) const { return m_pSlotIcon[slot]; }
  gx::GxMenuItem* GetResultSlot() const { return m_pResult; }
  // The next level of the gem in the first slot, as the server answered.
  const SGLItemInfo& GetPreview() const { return m_Preview; }

 private:
  void OnSlotClicked(int slot);
  void SetSlotHint(int slot, bool on);
  void EmptySlot(int slot);
  const SGLItemInfo* BagGem(unsigned long long id) const;

  CSmGemSelDlg m_GemSel;
  std::array<unsigned long long, kSlots> m_SlotGemID{CSmGemSelDlg::kNoGem, CSmGemSelDlg::kNoGem, CSmGemSelDlg::kNoGem};
  gx::GxMenuItem* m_pSlot[kSlots] = {};
  gx::GxNode* m_pSlotIcon[kSlots] = {};
  gx::GxMenuItem* m_pResult = nullptr;
  gx::GxMenuItem* m_pBtCompose = nullptr;
  SGLItemInfo m_Preview;
  CSmLabel* m_pLabNow = nullptr;
  CSmLabel* m_pLabNext = nullptr;
  CSmLabel* m_pLabCost = nullptr;
  CSmLabel* m_pLabChild = nullptr;
};
