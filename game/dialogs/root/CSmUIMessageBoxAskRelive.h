#pragma once

#include <cstdint>
#include <string>

#include "game/ui/CSmUIXMLBase.h"
#include "game/dialogs/root/MessageBoxKeys.h"

// The paid-revive question ("ui_MessageBoxAskRelive.layout"): the price in
// ingots and the seconds left, counted down every second until the box
// closes by itself. OK sends the revive request when the player has the
// ingots (the own record's, none without a game layer), else tells the
// player they are short and stays open.
class CSmUIMessageBoxAskRelive : public CSmUIXMLBase, public CKeyAnsweredBox {
 public:
  // The kind of the paid revive.
  static constexpr uint8_t kKindRevive = 0;

  CSmUIMessageBoxAskRelive();
  ~CSmUIMessageBoxAskRelive() override;

  // Builds the layout and registers the handlers, raises the buttons above
  // every other touch and starts the countdown's one-second tick. False,
  // with "BuildByXml failed!" in the log, when the layout cannot be built.
  bool BuildDlg();
  // z-order 300 on top, else 31. OK is always shown, cancel on request or
  // when the revive has no countdown.
  void ShowRelive(uint8_t kind, bool showCancel, bool onTop);
  // One second passed: counts down while above 0, hiding the box at 0.
  virtual void UpdateCountdown(float dt);

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void setVisible(bool visible) override;
  void onEnter() override;
  void onExit() override;
  void AnswerKey(bool confirm) override;

  void OnOk();
  void OnCancel();
  void OnClose();

  int GetCountdown() const { return m_nCountdown; }

 private:
  // The question with the price and the seconds left.
  void ShowCountdownText();

  bool m_bHaveButton = true;
  int m_nCountdown = 0;
  uint8_t m_nKind = 255;
  std::string m_strFormat;  // GBK
};
