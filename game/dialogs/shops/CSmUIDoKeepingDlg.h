#pragma once

#include "game/protocol/KeepingRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIPayDlg;

// The monthly card's offer ("ui_DoKeeping_dlg.layout"): price, multiplier,
// ingots on purchase and per day, and a buy button. It keeps the player's
// monthly-card record, which the main screen and the VIP packages read, and
// while shown asks once a second for credited recharges when the recharge
// dialog is hidden and waits for a payment.
class CSmUIDoKeepingDlg : public CSmUIXMLBase {
 public:
  CSmUIDoKeepingDlg();
  // The recharge dialog that buys the card and owns the payment wait.
  void SetPayDlg(CSmUIPayDlg* pay) { m_pPayDlg = pay; }

  bool BuildDlg();
  void ShowDlg(bool unused);
  void setVisible(bool visible) override;

  bool IsHaveKeeping() const { return m_Keeping.m_HasCard != 0; }
  bool IsTodayCanGetPoint() const { return m_Keeping.m_CanCollectToday != 0; }
  // The first recharge made and its package claimed.
  bool IsFirstRechargeTaken() const { return m_Keeping.m_Byte3 != 0 && m_Keeping.m_Byte4 != 0; }
  const SGS2CC_Keeping_Init& GetKeeping() const { return m_Keeping; }
  // 37028: the whole record; 37029: whether the card is held, nothing claimable.
  void SetKeepingInit(const SGS2CC_Keeping_Init& record) { m_Keeping = record; }
  void OnKeepingOpen(const SGS2CC_Keeping_Open& record);

  void UpdatePay(float dt);

 private:
  void OnBuy();
  void OnClose() { setVisible(false); }

  CSmUIPayDlg* m_pPayDlg = nullptr;
  bool m_bTick = false;
  SGS2CC_Keeping_Init m_Keeping;
};
