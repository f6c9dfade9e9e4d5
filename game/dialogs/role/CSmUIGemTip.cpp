// The gem tip: its rows laid out upward from the sell button, and the sale.
#include "game/dialogs/role/CSmUIGemTip.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/NodePlacement.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The height at which the layout starts, and the one the buttons stand at.
constexpr float kBottom = 16;
constexpr float kSpacing = 3;
// The level and grade rows stand beside the icon, raised this far above its lower edge and its
// middle.
constexpr float kLevelRise = 10;
constexpr float kGradeRise = 5;
constexpr float kNameGap = 6;

// Rows from the top: grade, level, attribute, carving, price.
enum EGemRow { kGradeRow, kLevelRow, kAttrRow, kCarveRow, kPriceRow };

// Both tables are indexed by EGemRow, so title and value of a row share an index: the price row is
// lab_txt_18 with lab_txt_19.
const char* const kTitleNames[CSmUIGemTip::kRows] = {"lab_txt_10", "lab_txt_12", "lab_txt_14", "lab_txt_16",
                                                     "lab_txt_18"};
const char* const kValueNames[CSmUIGemTip::kRows] = {"lab_txt_11", "lab_txt_13", "lab_txt_15", "lab_txt_17",
                                                     "lab_txt_19"};
// Carving elements 0 to 5.
const char* const kElementNames[] = {"无", "火", "水", "金", "木", "土"};

// Changes only the height and keeps the x of the layout. It also shows the node, which HideAllRows
// has hidden, so a part that is never placed stays out of sight.
void PlaceAt(gx::GxNode* node, float y) {
  if (node == nullptr) return;
  node->setPosition(gx::GxPoint(node->getPosition().x, y));
  node->setVisible(true);
}

// Takes UTF-8, which is why the texts of the item record pass through GB18030ToUTF8 first.
void SetText(CSmLabel* label, const std::string& utf8) {
  if (label != nullptr) label->setString(utf8.c_str());
}

}  // namespace

bool CSmUIGemTip::BuildDlg() {
  if (!BuildByXml("ui_BaoShiTips.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  for (const char* closing : {"bt_equip", "bt_unequip", "bt_compose"}) {
    // These three buttons do nothing here but close the tip.
    RegisterCallFunc(closing, gx::gxSelector(&CSmUIGemTip::Hide));
  }
  RegisterCallFunc("bt_diuqi", gx::gxSelector(&CSmUIGemTip::OnDiscardClicked));
  for (int row = 0; row < kRows; ++row) {
    m_pTitleLabel[row] = GetLabel(kTitleNames[row]);
    m_pValueLabel[row] = GetLabel(kValueNames[row]);
  }
  m_pNameLabel = GetLabel("lab_txt_1");
  m_pDescLabel = GetLabel("lab_txt_2");
  for (int bar = 0; bar < kBars; ++bar) m_pBar[bar] = FindWnd("bar_" + std::to_string(bar + 1));
  m_pIcon = GetMenuItem("bt_gold");
  return true;
}

// The tip is reused from item to item; without this, a row the new item skips would still show the
// previous item's text.
void CSmUIGemTip::HideAllRows() {
  for (int row = 0; row < kRows; ++row) {
    for (CSmLabel* label : {m_pTitleLabel[row], m_pValueLabel[row]}) {
      if (label != nullptr) label->setVisible(false);
    }
  }
  for (gx::GxNode* node : {static_cast<gx::GxNode*>(m_pNameLabel), static_cast<gx::GxNode*>(m_pDescLabel),
                           static_cast<gx::GxNode*>(m_pIcon)}) {
    if (node != nullptr) node->setVisible(false);
  }
  for (gx::GxNode* bar : m_pBar) {
    if (bar != nullptr) bar->setVisible(false);
  }
}

void CSmUIGemTip::ShowRow(int row, const char* title, const std::string& value, float y) {
  SetText(m_pTitleLabel[row], title);
  SetText(m_pValueLabel[row], value);
  PlaceAt(m_pTitleLabel[row], y);
  PlaceAt(m_pValueLabel[row], y);
}

// Builds the tip from the bottom up. h is the height reached so far: each part is placed at h,
// then h grows by that part's height, so the order of the steps is the order on screen from bottom
// to top. What h reaches at the end becomes the window height.
void CSmUIGemTip::ShowItemTip(const SGLItemInfo& item, int mode) {
  m_GemInfo = item;
  HideAllRows();
  const float w = LayoutWidth();
  float h = kBottom;
  gx::GxMenuItem* sell = GetMenuItem("bt_diuqi");
  gx::GxMenuItem* use = GetMenuItem("bt_shiyong");
  if (use != nullptr) use->setVisible(false);
  for (gx::GxNode* button : {sell, use}) {
    if (button != nullptr) button->setPosition(gx::GxPoint(button->getPosition().x, kBottom));
  }
  // The own bag sells, a view never does; the shop and plain modes keep the
  // button as the last showing left it, without room for it.
  if (sell != nullptr && (mode == ITEM_TIP_OWN || mode == ITEM_TIP_VIEW)) sell->setVisible(mode == ITEM_TIP_OWN);
  // With a sell button 40 high, the next part starts at 16 + 40 + 3 = 59.
  if (mode == ITEM_TIP_OWN) h += HeightOf(sell) + kSpacing;
  SetItemIconInfo(m_pIcon, &m_GemInfo, 0);

  if (item.m_Priced != 0) {
    // Shop goods cost ingots; a gem of the player's sells for half in silver.
    const bool shopGoods = item.m_Panel == kItemPanel_NoItemID;
    // The shift drops the odd unit: a base price of 101 sells for 50.
    ShowRow(kPriceRow, "售价:",
            shopGoods ? FormatToString("%d元宝", static_cast<int>(item.m_BasePrice))
                      : FormatToString("%d银两", static_cast<int>(item.m_BasePrice >> 1)),
            h);
    h += HeightOf(m_pTitleLabel[kPriceRow]);
  }
  PlaceAt(m_pBar[3], h);
  h += HeightOf(m_pBar[3]);
  SetText(m_pDescLabel, GB18030ToUTF8(item.m_strText3));
  PlaceAt(m_pDescLabel, h);
  // The text must be set before this, because the height is read from the label's rendered text.
  if (m_pDescLabel != nullptr) h += m_pDescLabel->getTextureRect().size.height;
  h += kSpacing;
  // Only subkind 0 has the carving and attribute rows with their two bars; for others the level
  // row follows the description directly.
  if (item.m_SubKind == 0) {
    // An element without a name shows none.
    const uint8_t element = item.m_CarveElement;
    ShowRow(kCarveRow, "雕琢:", element < std::size(kElementNames) ? kElementNames[element] : "", h);
    h += HeightOf(m_pTitleLabel[kCarveRow]);
    PlaceAt(m_pBar[2], h);
    h += HeightOf(m_pBar[2]);
    ShowRow(kAttrRow, "属性:", GB18030ToUTF8(item.m_strDesc), h);
    h += HeightOf(m_pTitleLabel[kAttrRow]);
    PlaceAt(m_pBar[1], h);
    h += HeightOf(m_pBar[1]);
  }
  // The icon spans two rows. With h at 200 and an icon 80 high, the level stands at 210, the icon
  // at 200, the grade at 245 and the bar above them at 280.
  const float halfIcon = HeightOf(m_pIcon) / 2;
  // Levels are stored from 0 and shown from 1.
  ShowRow(kLevelRow, "等级:", FormatToString("%d级", item.m_Level + 1), h + kLevelRise);
  PlaceAt(m_pIcon, h);
  h += halfIcon;
  ShowRow(kGradeRow, "品阶:", FormatToString("%d品", item.m_Grade), h + kGradeRise);
  h += halfIcon;
  PlaceAt(m_pBar[0], h);
  h += HeightOf(m_pBar[0]);
  SetText(m_pNameLabel, GB18030ToUTF8(item.m_strName));
  if (m_pNameLabel != nullptr) m_pNameLabel->setColor(GetQualityColor(item.m_Quality));
  PlaceAt(m_pNameLabel, h);
  // Leaves 3 + 6 = 9 of room above the name.
  h += HeightOf(m_pNameLabel) + kSpacing + kNameGap;
  SetWndSize(gx::GxSize(w, h));
  setVisible(true);
}

// The tip closes before the question appears, and m_GemInfo still holds the record for
// OnSellConfirmed. The callback captures this, so the tip has to outlive the message box.
void CSmUIGemTip::OnDiscardClicked() {
  Hide();
  ShowMsgBox(UTF8ToGB18030("确实要出售该道具？"), true, [this] { OnSellConfirmed(); });
}

void CSmUIGemTip::OnSellConfirmed() {
  // The shop takes the id's two halves, low first.
  const unsigned long long id = m_GemInfo.m_ItemID;
  // An id of 0x100000002 is passed as 2 and 1.
  if (CSmUIBase* ui = GetUI()) ui->m_UINpcShop.SellItem(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32));
}

void CSmUIGemTip::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) { Hide(); }
