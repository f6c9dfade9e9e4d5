#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmEditBox;

// The gift-code exchange ("ui_gift_duihuan.layout"): the player types a gift
// card's code of at most 12 characters and sends it to the game server
// (32061) as typed; the server's general messages report the outcome.
class CSmUIGiftDuiHuan : public CSmUIXMLBase {
 public:
  static constexpr int kMaxCodeLength = 12;

  bool BuildDlg();

 private:
  void OnExchange();
  void OnCancel() { setVisible(false); }

  CSmEditBox* m_pCodeInput = nullptr;
};
