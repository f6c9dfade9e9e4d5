#pragma once

#include "game/protocol/DeadWarRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The dead war's bonus offer after a won gate ("ui_ChuangGuanShuXing.layout"):
// three offers, each one attribute at a price in stars, shown disabled when
// the stars available do not pay it. A choice sends its attribute; closing
// takes the first offer.
class CSmUIDeadWar_WinAttrAddDlg : public CSmUIXMLBase {
 public:
  static constexpr int kOfferCount = S_GS_C_DeadWar_Ask_Gate_AttrAdd::kOptionCount;
  static constexpr int kAttrCount = 3;  // life, attack, defence
  static_assert(kOfferCount == kAttrCount, "the layout numbers offers and attributes alike");

  CSmUIDeadWar_WinAttrAddDlg();
  // Its own motions end with it: the UI root holds it as a member.
  ~CSmUIDeadWar_WinAttrAddDlg() override { stopAllActions(); }
  bool BuildDlg();
  bool ShowDlg(const S_GS_C_DeadWar_Ask_Gate_AttrAdd& record);

  void OnAttrClicked(gx::GxObject* sender);
  void OnCloseClicked();

 private:
  void SendChoice(int attr);

  gx::GxPoint m_RestPos;
  CSmLabel* m_pPrices[kOfferCount] = {};
  // Offer position, then attribute: "bt_pos<p>_<a>".
  gx::GxMenuItem* m_pButtons[kOfferCount][kAttrCount] = {};
  CSmLabel* m_pHeld[kAttrCount] = {};
  CSmLabel* m_pStars1 = nullptr;
  CSmLabel* m_pStarsAvailable = nullptr;
  S_GS_C_DeadWar_Ask_Gate_AttrAdd m_Offer;
};
