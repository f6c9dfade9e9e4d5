/*
 * Builds the two pieces stacked in the activity content: a text section under a decorated header,
 * and a link button to a payment offer. BuildDlg comes first in both, since it loads the layout
 * and, for the section, records the positions that SetDesc measures from. SetDesc then resizes the
 * section to its text and shifts the header pictures by the same amount. For the button,
 * SetLinkKind stores the kind that OnLinkClicked later acts on.
 */
#include "game/dialogs/activities/CSmUIDynamicActivityRightSub.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

const char* const kHeaderImageNames[] = {"pic_YYHD_ornament", "pic_YYHD_hualeft", "pic_YYHD_huaright",
                                         "pic_YYHD_content_Title_Name"};
constexpr float kDescMargin = 13;
constexpr uint8_t kLastLinkKind = 3;

}  // namespace

bool CSmUIDynamicActivityRightSub::BuildDlg() {
  if (!BuildByXml("ui_DynamicActivityRightSub.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // Keeps the layout's own positions, so that repeated SetDesc calls start from them and shifts
  // never add up.
  for (int i = 0; i < kHeaderImages; ++i) {
    if (gx::GxNode* image = GetImage(kHeaderImageNames[i])) m_HeaderY[i] = image->getPositionY();
  }
  if (CSmLabel* desc = GetLabel("lbl_desc")) {
    m_fDescHeight = desc->getContentSize().height;
    desc->setColor(gx::_gxColor3B{163, 152, 106});
  }
  return true;
}

void CSmUIDynamicActivityRightSub::SetTitleImage(const std::string& address) {
  if (gx::GxNode* title = GetImage("pic_YYHD_content_Title_Name")) SetNodeGUIImage(title, address, 5, 0);
}

void CSmUIDynamicActivityRightSub::SetDesc(const std::string& gbkText) {
  CSmLabel* desc = GetLabel("lbl_desc");
  gx::GxNode* ornament = GetImage("pic_YYHD_ornament");
  if (desc == nullptr || ornament == nullptr) return;
  // The "%s" keeps percent signs in the text from being read as a format; the height is read only
  // after the text is set.
  SetLabelText(desc, "%s", gbkText.c_str());
  const float label = desc->getContentSize().height;
  const float header = ornament->getContentSize().height;
  const bool text = !gbkText.empty();
  SetWndSize(gx::GxSize(getContentSize().width, text ? header + kDescMargin + label + kDescMargin : header));
  for (int i = 0; i < kHeaderImages; ++i) {
    gx::GxNode* image = GetImage(kHeaderImageNames[i]);
    if (image == nullptr) continue;
    // With a layout text height of 60 and a new one of 100 the pictures rise by 40; without text
    // they drop by 60 plus both margins, 86 in all.
    image->setPositionY(text ? m_HeaderY[i] + label - m_fDescHeight : m_HeaderY[i] - m_fDescHeight - 2 * kDescMargin);
  }
}

bool CSmUIDynamicActivityRightSubButton::BuildDlg() {
  if (!BuildByXml("ui_DynamicActivityRightSubButton.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_Link", static_cast<gx::SEL_CALLFUNC>(&CSmUIDynamicActivityRightSubButton::OnLinkClicked));
  return true;
}

void CSmUIDynamicActivityRightSubButton::SetLinkKind(uint8_t kind) {
  m_nLinkKind = kind;
  static const char* const kTexts[] = {"首充", "包月", "VIP礼包"};
  // Another kind is stored but leaves the text as it was, and a press on it does nothing.
  if (kind >= 1 && kind <= kLastLinkKind) SetButtonText(GetMenuItem("bt_Link"), UTF8ToGB18030(kTexts[kind - 1]));
}

void CSmUIDynamicActivityRightSubButton::OnLinkClicked() {
  if (m_nLinkKind < 1 || m_nLinkKind > kLastLinkKind) return;
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  // The dialog goes first, then the main screen's offer of the kind opens
  // (1 first recharge, 2 monthly card, 3 VIP package).
  ui->m_DynamicActivityDlg.setVisible(false);
  ui->OpenPaymentOffer(m_nLinkKind);
}
