#pragma once

#include "game/dialogs/login/CSmUIKitView.h"

class VelnorPayController;
class VelnorWebController;

// The account kit's web pages as the client shows them (layout
// "ui_kit_pay.layout"): the payment page and the plain web page (the
// registration's service agreement, the kit's open-URL page). A frame with
// the page's title ("游戏充值", "Kerrowan"), the address handed to the
// system's opener (the client has no browser of its own; its query on a
// line of its own) and the bar's "返回": the payment page closes and tells
// the game the payment page is done, the plain page goes back. The frame is
// the layout's window "kit_pay_frame".
class CSmUIKitPay : public CSmUIKitView {
 public:
  static constexpr char kLayout[] = "ui_kit_pay.layout";

  CSmUIKitPay();
  ~CSmUIKitPay() override;

  bool BuildDlg();
  // The payment page shown, or null.
  VelnorPayController* GetScreen() const;
  // The plain web page shown, or null.
  VelnorWebController* GetWebPage() const;

  void OnBack();

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Draw() override;
  std::vector<SKitFieldBox*> Boxes() override { return {}; }

 private:
  CSmUIXMLBase* m_pFrame = nullptr;
};

// The view registered by its constructor; null before and after it.
CSmUIKitPay* GetKitPayDlg();
