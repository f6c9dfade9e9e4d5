#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"
#include "game/dialogs/root/MessageBoxKeys.h"

// The game's question and notice box ("ui_MessageBox.layout"). With buttons
// and callbacks it asks until a button, a touch (without buttons) or an
// answer key closes it; without callbacks it is a notice that floats 100
// points up, stays a moment and hides itself. A message that arrives while
// the box shows is dropped.
//
// The callback target is retained from ShowMsg until the box hides, so a
// callback never runs on an object that is gone; a box that hides without
// an answer (or is destroyed) lets it go without calling it.
class CSmUIMessageBox : public CSmUIXMLBase, public CKeyAnsweredBox {
 public:
  CSmUIMessageBox();
  ~CSmUIMessageBox() override;

  // Builds the layout, registers the button handlers and keeps the position
  // the box has now as its resting place. False, with "BuildByXml failed!"
  // in the log, when the layout cannot be built.
  bool BuildDlg();
  // text: GBK. z-order 610 on top, else 510. An unbuilt box shows nothing.
  void ShowMsg(std::string text, bool haveButton, gx::GxObject* target, gx::SEL_CALLFUNC okFunc,
               gx::SEL_CALLFUNC cancelFunc, bool onTop);

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  // Hiding lets the target go and stops taking answer keys.
  void setVisible(bool visible) override;
  // Off the screen a question takes no answer keys.
  void onEnter() override;
  void onExit() override;
  void AnswerKey(bool confirm) override;

  bool HaveButton() const { return m_bHaveButton; }

  // The button handlers: each hides the box first, so that its callback may
  // show a new message at once.
  void OnOk();
  void OnCancel();
  void OnClose();

 private:
  // Hides the box, then runs the callback on the target, which stays alive
  // until the callback returns.
  void Answer(gx::SEL_CALLFUNC callback);
  // The end of the floating notice: back to the resting place, hidden.
  void OnFloatEnd();
  void ReleaseTarget();
  // Shown with a callback to answer.
  bool IsAsking() const { return isVisible() && (m_OkFunc || m_CancelFunc); }

  bool m_bHaveButton = true;
  gx::SEL_CALLFUNC m_OkFunc = nullptr;
  gx::SEL_CALLFUNC m_CancelFunc = nullptr;
  gx::GxObject* m_pTarget = nullptr;  // retained while set
  int m_nPosX = 0;
  int m_nPosY = 0;
};
