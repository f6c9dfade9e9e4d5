#pragma once

#include "game/dialogs/login/CSmUIKitView.h"

class VelnorPayController;

// The account kit's payment page as the client shows it (layout
// "ui_kit_pay.layout"): a frame with the page's title "游戏充值", the address
// handed to the system's opener (the client has no browser of its own; its
// query on a line of its own) and
// the bar's "返回", which closes the page and tells the game the payment
// page is done. The frame is the layout's window "kit_pay_frame".
class CSmUIKitPay : public CSmUIKitView {
 public:
  static constexpr char kLayout[] = "ui_kit_pay.layout";

  CSmUIKitPay();
  ~CSmUIKitPay() override;

  bool BuildDlg();
  // The screen shown, or null.
  VelnorPayController* GetScreen() const;

  void OnBack();

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Draw() override;

 private:
  CSmUIXMLBase* m_pFrame = nullptr;
};

// The view registered by its constructor; null before and after it.
CSmUIKitPay* GetKitPayDlg();
