#pragma once

#include <string>
#include <vector>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "game/dialogs/login/CSmUIKitView.h"
#include "game/dialogs/login/KitFieldBox.h"

class VelnorResetPasswordController;

// The account kit's reset of a forgotten password drawn by the engine
// (layout "ui_kit_reset.layout"), pushed by the password recovery once the
// service accepted the text message's code: its bar with 返回 and the title
// 重置密码, the new password and its repetition (both hidden as typed), 确定
// and the loading box. While the screen waits for the service, taps do
// nothing.
class CSmUIKitReset : public CSmUIKitView, public gx::extension::GxEditBoxDelegate {
 public:
  static constexpr char kLayout[] = "ui_kit_reset.layout";

  CSmUIKitReset();
  ~CSmUIKitReset() override;

  bool BuildDlg();
  // The screen shown, or null.
  VelnorResetPasswordController* GetScreen() const;

  void OnBack();
  void OnOk();

  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Shown() override;
  void Draw() override;
  std::vector<SKitFieldBox*> Boxes() override { return {&m_Password, &m_Password2}; }

 private:
  VelnorResetPasswordController* Ready() const;

  CSmUIXMLBase* m_pLoading = nullptr;
  SKitFieldBox m_Password;
  SKitFieldBox m_Password2;
  bool m_bResync = false;
};

// The view registered by its constructor; null before and after it.
CSmUIKitReset* GetKitResetDlg();
