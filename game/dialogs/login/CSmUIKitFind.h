#pragma once

#include <string>
#include <vector>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "game/dialogs/login/CSmUIKitView.h"
#include "game/dialogs/login/KitFieldBox.h"

class VelnorFindController;

// The account kit's password recovery drawn by the engine (layout
// "ui_kit_find.layout"), reached with 找回密码 on the kit's login view: the
// phone and account tabs, on the phone tab the account, phone and code
// fields with 获取验证码 and 提交, on the account tab the accounts used on this
// device (up to kRows, newest first: each row's account over its last login
// time, under the header "lab_kit_find_header", all in the table's grey), the
// back button, and the loading and text boxes. While the screen waits for the
// service, taps do nothing.
class CSmUIKitFind : public CSmUIKitView, public gx::extension::GxEditBoxDelegate {
 public:
  static constexpr int kRows = 4;
  static constexpr char kLayout[] = "ui_kit_find.layout";

  CSmUIKitFind();
  ~CSmUIKitFind() override;

  bool BuildDlg();
  // The screen shown, or null.
  VelnorFindController* GetScreen() const;
  // A row's labels on the account tab: its title and its subtitle.
  static std::string RowTitleLabel(int row) { return "lab_kit_find_row" + std::to_string(row); }
  static std::string RowSubtitleLabel(int row) { return "lab_kit_find_time" + std::to_string(row); }

  void OnBack();
  void OnPhoneTab();
  void OnAccountTab();
  void OnCode();
  void OnCommit();

  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

 protected:
  bool Draws(VelnorBaseController* top) const override;
  void Shown() override;
  void Draw() override;
  std::vector<SKitFieldBox*> Boxes() override { return {&m_Account, &m_Phone, &m_Code}; }

 private:
  VelnorFindController* Ready() const;
  // The screen's field an edit box shows, or null.
  struct SField {
    SKitFieldBox* box;
    VelnorTextField* field;
  };
  SField FieldOf(VelnorFindController& screen, const gx::extension::GxEditBox* editBox);

  // The tabs' pages: their pictures and labels (the fields and buttons stand
  // in the view itself).
  CSmUIXMLBase* m_pPhonePage = nullptr;
  CSmUIXMLBase* m_pAccountPage = nullptr;
  CSmUIXMLBase* m_pLoading = nullptr;
  CSmUIXMLBase* m_pInfo = nullptr;
  SKitFieldBox m_Account;
  SKitFieldBox m_Phone;
  SKitFieldBox m_Code;
  std::string m_strShownTabs;
  bool m_bResync = false;
};

// The view registered by its constructor; null before and after it.
CSmUIKitFind* GetKitFindDlg();
