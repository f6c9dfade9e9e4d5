#pragma once

#include <string>
#include <vector>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "game/dialogs/login/CSmUIKitView.h"
#include "game/dialogs/login/KitFieldBox.h"

class VelnorRegist2Controller;

// The account kit's quick registration drawn by the engine (layout
// "ui_kit_regist.layout"), reached with 注册 on the kit's login view: the
// proposed account and password in their fields (the player may type
// others), the note that they were made up, 修改 (a new password), 进入游戏
// (register and sign in), the service agreement's link (its page shows in
// CSmUIKitPay), the back button, the cover under the binding pop-up, and the
// loading and text boxes. While the screen waits for the service, taps do
// nothing.
class CSmUIKitRegist : public CSmUIKitView, public gx::extension::GxEditBoxDelegate {
 public:
  static constexpr char kLayout[] = "ui_kit_regist.layout";

  CSmUIKitRegist();
  ~CSmUIKitRegist() override;

  bool BuildDlg();
  // The screen shown, or null.
  VelnorRegist2Controller* GetScreen() const;

  void OnBack();
  void OnModify();
  void OnGoGame();
  void OnAgreement();

  void editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) override;
  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Shown() override;
  void Draw() override;
  std::vector<SKitFieldBox*> Boxes() override { return {&m_Name, &m_Password}; }

 private:
  VelnorRegist2Controller* Ready() const;

  CSmUIXMLBase* m_pLoading = nullptr;
  CSmUIXMLBase* m_pInfo = nullptr;
  SKitFieldBox m_Name;
  SKitFieldBox m_Password;
  bool m_bResync = false;
};

// The view registered by its constructor; null before and after it.
CSmUIKitRegist* GetKitRegistDlg();
