#pragma once

#include <string>
#include <vector>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "game/dialogs/login/CSmUIKitView.h"
#include "game/dialogs/login/KitFieldBox.h"

class VelnorBindingController;

// The account kit's phone-binding pop-up drawn by the engine over the quick
// registration (layout "ui_kit_binding.layout"), shown after 绑定 answers the
// binding question: the card with its close button, the phone and code
// fields, 获取验证码, 绑定 and the loading box. While the card waits for the
// service, taps do nothing.
class CSmUIKitBinding : public CSmUIKitView, public gx::extension::GxEditBoxDelegate {
 public:
  static constexpr char kLayout[] = "ui_kit_binding.layout";

  CSmUIKitBinding();
  ~CSmUIKitBinding() override;

  bool BuildDlg();
  // The card shown, or null.
  VelnorBindingController* GetScreen() const;

  void OnClose();
  void OnCode();
  void OnBind();

  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Shown() override;
  void Draw() override;
  std::vector<SKitFieldBox*> Boxes() override { return {&m_Phone, &m_Code}; }

 private:
  VelnorBindingController* Ready() const;

  CSmUIXMLBase* m_pLoading = nullptr;
  SKitFieldBox m_Phone;
  SKitFieldBox m_Code;
  bool m_bResync = false;
};

// The view registered by its constructor; null before and after it.
CSmUIKitBinding* GetKitBindingDlg();
