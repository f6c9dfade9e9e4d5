#pragma once

#include <string>
#include <vector>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "game/dialogs/login/CSmUIKitView.h"
#include "game/dialogs/login/KitFieldBox.h"

class VelnorLogin2Controller;

// The account kit's full-screen login drawn by the engine over the login
// dialog: a view of the kit's VelnorLogin2Controller (layout
// "ui_kit_login.layout"). Each frame it shows the screen's state (fields,
// auto-login tick, saved-account rows (buttons "bt_kit_row<n>" of the window
// "kit_list", each captioned with its account), loading and text boxes, back
// button)
// and hands the player's typing and taps to the screen; while the screen
// waits for the service, taps do nothing. 注册 opens the kit's quick
// registration (CSmUIKitRegist), 找回密码 its password recovery (CSmUIKitFind).
class CSmUIKitLogin : public CSmUIKitView, public gx::extension::GxEditBoxDelegate {
 public:
  static constexpr int kRows = 5;
  static constexpr char kLayout[] = "ui_kit_login.layout";
  static constexpr char kImageset[] = "ui_kit_set";

  CSmUIKitLogin();
  ~CSmUIKitLogin() override;

  bool BuildDlg();
  // The screen shown, or null.
  VelnorLogin2Controller* GetScreen() const;

  void OnBack();
  void OnDown();
  void OnAuto();
  void OnLogin();
  void OnRegister();
  void OnFind();
  void OnRow(gx::GxObject* sender);

  void editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) override;
  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

  // The imageset address of a kit picture ("VelnorSdkRes.bundle/<name>").
  static std::string ImageOf(const std::string& kitPicture);

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Shown() override;
  // The screen's state onto the windows.
  void Draw() override;
  std::vector<SKitFieldBox*> Boxes() override { return {&m_Name, &m_Password}; }

 private:
  // The screen when it takes the player's input, else null.
  VelnorLogin2Controller* Ready() const;
  // The account's or the password's: the box an edit box belongs to and the
  // screen's field it shows.
  struct SField {
    SKitFieldBox& box;
    VelnorTextField& field;
  };
  SField FieldOf(VelnorLogin2Controller& screen, const gx::extension::GxEditBox* editBox);

  // The drop-down's rows, the loading box and the text box: windows of their own.
  CSmUIXMLBase* m_pList = nullptr;
  CSmUIXMLBase* m_pLoading = nullptr;
  CSmUIXMLBase* m_pInfo = nullptr;
  SKitFieldBox m_Name;
  SKitFieldBox m_Password;
  std::string m_strShownTick;
  // Typing the screen did not take: the boxes get the screen's texts again.
  bool m_bResync = false;
};

// The view registered by its constructor; null before and after it.
CSmUIKitLogin* GetKitLoginDlg();
