#pragma once

#include <cstdint>

#include "game/dialogs/role/CSmGemSelDlg.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;
struct SGS2CC_GemCarveInfoRt;

// The gem carving page ("diaozhuo.layout"), tab 4 of the strengthening
// frame: one uncarved gem picked in the embedded gem list is carved for its
// silver fee (30914); the server chooses the element 1 to 5, which the page
// marks on the element's image and stores in the gem's bag record.
class CSmUIGemCarveDlg : public CSmUIXMLBase {
 public:
  static constexpr int kElements = 5;
  static constexpr int kCarvedEffect = 66;
  static constexpr int kEffectZOrder = 20;
  static constexpr int kEffectTag = 100023;

  CSmUIGemCarveDlg();
  ~CSmUIGemCarveDlg() override;

  bool BuildDlg();
  void ShowDlg(bool show);
  void RefreshDlg() override { ShowDlg(true); }
  void ResetDlg();
  void ClearGem();
  void OnGemSelected(unsigned long long id);
  void OnGemDeselected(unsigned long long) { ClearGem(); }
  void OnGemCarveRt(const SGS2CC_GemCarveInfoRt& reply);
  void OnCarveClicked();

  CSmGemSelDlg& GetGemSel() { return m_GemSel; }
  unsigned long long GetSelGemID() const { return m_SelGemID; }
  // The image of element 1 … 5.
  gx::GxNode* GetElementImage(int element) const { return m_pElementImage[element - 1]; }

 private:
  void ClearElementEffects();

  CSmGemSelDlg m_GemSel;
  unsigned long long m_SelGemID = CSmGemSelDlg::kNoGem;
  gx::GxMenuItem* m_pGemButton = nullptr;
  gx::GxMenuItem* m_pActionButton = nullptr;
  CSmLabel* m_pChildLabel = nullptr;
  CSmLabel* m_pFeeLabel = nullptr;
  gx::GxNode* m_pElementImage[kElements] = {};
};
