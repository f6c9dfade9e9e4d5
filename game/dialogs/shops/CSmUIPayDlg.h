#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CAtEffectPlayer;
namespace gx {
class GxLabelBMFont;
}  // namespace gx

// The recharge dialog ("ui_Pay_dlg.layout"): the ingot price list the game
// server sends (up to eight rows), the player's ingots, four shortcuts (the
// first-recharge package, the VIP packages, the monthly card) and the ways
// into the VIP privileges. A buy button names its row and waits for the
// payment: while a payment is awaited and the dialog is up, the centre
// server is asked once a second (40330) which recharges were credited, and
// those are announced (37027). The dialog opens from the main screen (kind
// 0), the mall or NPC shop (1, which it hides and shows again) or the VIP
// shop and description (2, the privileges hidden and reopened).
class CSmUIPayDlg : public CSmUIXMLBase {
 public:
  static constexpr int kRows = 8;
  static constexpr int kShortcuts = 4;
  // The glow the shortcuts show while the dialog does.
  static constexpr int kGridEffect = 277;
  static constexpr uint32_t kMonthCardID = 8888;
  // Seconds between the queries of credited recharges.
  static constexpr float kPayTick = 1.0f;
  enum EFrom { kFromMain = 0, kFromMall = 1, kFromVip = 2 };

  ~CSmUIPayDlg() override;
  bool BuildDlg();
  void setVisible(bool visible) override;

  // Shows the held list at once, or asks for it (31915) behind the waiting box.
  void OpenPayDlg(int from);
  // Builds on first use, then shows with the balance and one query.
  void ShowDlg(bool unused);
  void RefreshYuanbao();
  void QueryPayResult();
  bool IsWaitPayRt() const { return m_bWaitPayRt; }
  // The index-th held row (0..7), else one shared empty row.
  const SExcelPayTable& GetPayItem(int index) const;
  const SExcelPayTable& GetMonthCardItem() const { return m_MonthCard; }
  int GetFrom() const { return m_nFrom; }

  // 37025: the price list (opens the dialog); 37024: the monthly card's
  // product; 37027: the credited recharges.
  void OnPayListRt(const SGS2CC_Pay_RequestRt& list);
  void SetMonthCardItem(const std::vector<SExcelPayTable>& rows);
  void OnQueryGetPointRt(const SCS2GS_QueryGetPointRT& result);

  void OnBuy(gx::GxObject* sender);
  // The shortcuts open the main screen's payment offers by kind (1 the
  // first-recharge package, 2 the monthly card, 3 the VIP packages); the
  // dialog stays up.
  void OnShortcut(gx::GxObject* sender);
  // The monthly-card dialog's buy: the held monthly-card product to the kit,
  // and nothing else; the card arrives with the server's card record.
  void BuyMonthCard();
  // The centre server's order number for a payment (45030): the buy opened
  // the kit's payment page already, so the client does nothing with it.
  void OnOrderNumRt(const SCS2C_PayWo_Request_OrderNumRt& /*order*/) {}
  void OnClose() { setVisible(false); }
  // The privileges on the player's own page (refused to a player without
  // VIP), or on the page after it; their close comes back here.
  void OnMyRights();
  void OnRightsInfo();
  // The 1-second tick while shown: polls while a payment is awaited.
  void UpdatePay(float dt);

 private:
  // Hands a product to the kit's payment page; false for an empty row (no
  // product) or no player. The page's close tells the dialog nothing.
  bool PayProduct(const SExcelPayTable& row);
  // Shown: each shortcut without its glow gets one; hidden: the glows stop.
  void ShowGridEffects(bool show);
  // Hides for the privileges, which return here as the mall's recharge.
  void LeaveForRights();

  gx::GxNode* m_pShortcut[kShortcuts] = {};
  CAtEffectPlayer* m_pGridEffect[kShortcuts] = {};  // retained while kept
  gx::GxNode* m_pRowWnd[kRows] = {};
  gx::GxLabelBMFont* m_pIngots[kRows] = {};
  gx::GxLabelBMFont* m_pBonus[kRows] = {};
  gx::GxLabelBMFont* m_pPrice[kRows] = {};
  bool m_bListHeld = false;
  int m_nFrom = kFromMain;
  std::vector<SExcelPayTable> m_List;
  SExcelPayTable m_MonthCard;
  bool m_bTick = false;
  bool m_bWaitPayRt = false;
};
