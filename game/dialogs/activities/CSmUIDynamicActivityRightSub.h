#pragma once

#include <cstdint>
#include <string>

#include "game/ui/CSmUIXMLBase.h"

// One text section of the activity content ("ui_DynamicActivityRightSub.layout"):
// a decorated header with its title picture over the text "lbl_desc". The
// section grows with its text; without text only the header remains.
class CSmUIDynamicActivityRightSub : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  // An imageset address for the header's title picture.
  void SetTitleImage(const std::string& address);
  // The text (GBK, shown as text); the section's height and header follow it.
  void SetDesc(const std::string& gbkText);

 private:
  static constexpr int kHeaderImages = 4;
  float m_HeaderY[kHeaderImages] = {};
  float m_fDescHeight = 0;
};

// The link button under the activity content ("ui_DynamicActivityRightSubButton.layout"):
// 1 the first recharge, 2 the monthly card, 3 the VIP package.
class CSmUIDynamicActivityRightSubButton : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  // The kind and, for 1 to 3, the button's text.
  void SetLinkKind(uint8_t kind);
  uint8_t GetLinkKind() const { return m_nLinkKind; }
  // A press on a linked button: the dynamic activity dialog hides and the
  // main screen's payment offer of the kind opens.
  void OnLinkClicked();

 private:
  uint8_t m_nLinkKind = 0;
};
