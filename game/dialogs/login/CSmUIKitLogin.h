#pragma once

#include <memory>
#include <string>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmEditBox;
class VelnorLogin2Controller;
class VelnorNavigationController;

// The account kit's full-screen login drawn by the engine over the login
// dialog: a view of the kit's VelnorLogin2Controller (layout
// "ui_kit_login.layout"). Each frame it shows the screen's state (fields,
// auto-login tick, saved-account rows, loading and text boxes, back button)
// and hands the player's typing and taps to the screen; while the screen
// waits for the service, taps do nothing. The client offers no registration
// or recovery screens of the kit, so the view has no buttons for them.
class CSmUIKitLogin : public CSmUIXMLBase, public gx::extension::GxEditBoxDelegate {
 public:
  static constexpr int kRows = 5;
  static constexpr char kLayout[] = "ui_kit_login.layout";
  static constexpr char kImageset[] = "ui_kit_set";

  CSmUIKitLogin();
  ~CSmUIKitLogin() override;

  bool BuildDlg();
  // Shows the stack when its top screen is the kit's full-screen login;
  // false, showing nothing, for any other.
  bool ShowScreens(std::shared_ptr<VelnorNavigationController> screens);
  // The stack went: the view hides (nothing for another stack).
  void HideScreens(const VelnorNavigationController& screens);
  // The screen shown, or null.
  VelnorLogin2Controller* GetScreen() const;
  // The screen's state onto the windows.
  void Refresh(float = 0);

  void OnBack();
  void OnDown();
  void OnAuto();
  void OnLogin();
  void OnRow(gx::GxObject* sender);

  void editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) override;
  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

  // The imageset address of a kit picture ("VelnorSdkRes.bundle/<name>").
  static std::string ImageOf(const std::string& kitPicture);

 private:
  // The screen when it takes the player's input, else null.
  VelnorLogin2Controller* Ready() const;
  void TakeEditBoxes();

  std::shared_ptr<VelnorNavigationController> m_pScreens;
  // The drop-down's rows, the loading box and the text box: windows of their own.
  CSmUIXMLBase* m_pList = nullptr;
  CSmUIXMLBase* m_pLoading = nullptr;
  CSmUIXMLBase* m_pInfo = nullptr;
  CSmEditBox* m_pNameEdit = nullptr;
  CSmEditBox* m_pPswEdit = nullptr;
  // The field texts last put into the boxes.
  std::string m_strShownName;
  std::string m_strShownPassword;
  std::string m_strShownTick;
  // Typing the screen did not take: the boxes get the screen's texts again.
  bool m_bResync = false;
};

// The view registered by its constructor; null before and after it.
CSmUIKitLogin* GetKitLoginDlg();
