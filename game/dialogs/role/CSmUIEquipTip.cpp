// The equipment tip's building and layout: the text window filled upward
// from the buttons, then sized, clipped and centred on the screen.
#include "game/dialogs/role/CSmUIEquipTip.h"

#include <algorithm>
#include <string>

#include "game/data/AttrName.h"
#include "game/data/CGemCarveTables.h"
#include "game/data/CommonFunctions.h"
#include "game/data/EscapeMarkup.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/NodePlacement.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"

namespace {

// Both the y of the buttons and the height at which the text starts, so the running height in
// ShowItemTip includes it from the outset.
constexpr float kBottom = 16;
constexpr float kSpacing = 3;
constexpr float kNameGap = 13;
constexpr float kViewportMargin = 26;
constexpr int kGemImageMargin = 5;
constexpr int kButtonLabelTag = 100;
constexpr uint8_t kGemInlaid = 2;
// Star levels in one grade: 0 to 13 are the first grade, 14 to 27 the second, and 56 onwards the
// fifth.
constexpr int kStarsPerGrade = 14;
constexpr int kTopGrade = 5;
constexpr uint32_t kNoGem = 0xFFFFFFFF;

// Shown at y; h grows by its height and the spacing.
void PlaceLine(gx::GxNode* node, float& h) {
  if (node == nullptr) return;
  SetY(node, h);
  node->setVisible(true);
  h += HeightOf(node) + kSpacing;
}

void SetText(CSmLabel* label, const std::string& utf8) {
  if (label != nullptr) label->setString(utf8.c_str());
}

// An attribute's name as UTF-8.
std::string AttrName(uint32_t kind) { return GB18030ToUTF8(GetAttrID_Def(kind)); }

}  // namespace

bool CSmUIEquipTip::BuildDlg() {
  if (!BuildByXml("ui_EquipTip.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIEquipTip::Hide));
  RegisterCallFunc("bt_equip", gx::gxSelector(&CSmUIEquipTip::OnEquipClicked));
  RegisterCallFunc("bt_unequip", gx::gxSelector(&CSmUIEquipTip::OnUnequipClicked));
  RegisterCallFunc("bt_drop", gx::gxSelector(&CSmUIEquipTip::OnDropClicked));
  RegisterCallFunc("bt_sell", gx::gxSelector(&CSmUIEquipTip::OnSellClicked));
  m_GemImages = {{1, "set:UI_YL_ZhenFa image:pic_quan5"},
                 {2, "set:UI_YL_ZhenFa image:pic_quan4"},
                 {3, "set:UI_YL_ZhenFa image:pic_quan1"},
                 {4, "set:UI_YL_ZhenFa image:pic_quan3"},
                 {5, "set:UI_YL_ZhenFa image:pic_quan2"}};
  // Both arrays are indexed by grade - 1 and need kTopGrade entries each. The second grade has an
  // empty suffix because its star images carry the bare name, while the backgrounds follow no
  // common pattern and are spelled out.
  const char* const colours[] = {"_bai", "", "_lan", "_zi", "_cheng"};
  const char* const backs[] = {"pic_starup_baidi", "pic_starback_2", "pic_starup_landi", "pic_starup_zidi",
                               "pic_starup_chengdi"};
  for (uint8_t grade = 1; grade <= kTopGrade; ++grade) {
    const std::string colour = colours[grade - 1];
    m_StarFullImages[grade] = "set:NewCommon_02 image:pic_starup_all" + colour;
    m_StarHalfImages[grade] = "set:NewCommon_02 image:pic_starup_half" + colour;
    m_StarBackImages[grade] = std::string("set:NewCommon_02 image:") + backs[grade - 1];
  }
  m_pWndShow = GetWindow("wnd_show");
  // The text window lies inside the viewport, and the viewport's scissor cuts off what is dragged
  // beyond it. Without wnd_show there is no text window either, and GetCutLabel and GetCutNode
  // then return null for every name.
  m_pWndCut = m_pWndShow != nullptr ? m_pWndShow->GetWindow("wnd_cut") : nullptr;
  if (m_pWndShow != nullptr) m_pWndShow->SetWndScissor(true);
  for (int i = 0; i < kStars; ++i) {
    m_pStar[i] = GetCutNode("pic_star_" + std::to_string(i));
    m_pStarBack[i] = GetCutNode("pic_star_back" + std::to_string(i));
  }
  m_pPinJie = GetCutNode("pic_pinjie");
  m_pDescLabel = GetCutLabel("label_equip_DescriptionText");
  m_MinY = m_MaxY = 0;
  return true;
}

CSmLabel* CSmUIEquipTip::GetCutLabel(const std::string& name) {
  return m_pWndCut != nullptr ? m_pWndCut->GetLabel(name) : nullptr;
}

gx::GxNode* CSmUIEquipTip::GetCutNode(const std::string& name) {
  return m_pWndCut != nullptr ? m_pWndCut->FindWnd(name) : nullptr;
}

// A zero m_Identified means the item has no identification at all, and LayIdentification then
// drops the section. Only when it is set does a zero m_IdentifyByte mean that identification is
// still to be done.
bool CSmUIEquipTip::IsUnidentified() const { return m_ItemInfo.m_Identified != 0 && m_ItemInfo.m_IdentifyByte == 0; }

void CSmUIEquipTip::SetEquipButtonText(const std::string& utf8) {
  gx::GxMenuItem* button = GetMenuItem("bt_equip");
  if (button == nullptr) return;
  // The button has one image child for each of the tags 1 and 2, each with its own label, so both
  // need the text or the name would change with the button's state.
  for (int state : {1, 2}) {
    gx::GxNode* image = button->getChildByTag(state);
    auto* label = image != nullptr ? dynamic_cast<CSmLabel*>(image->getChildByTag(kButtonLabelTag)) : nullptr;
    SetText(label, utf8);
  }
}

// Visibility and the returned pair are chosen separately. A worn item in own mode shows only
// bt_unequip, and its partner bt_drop stays hidden. Shop goods, and modes other than own and shop,
// hide all four buttons while the pair still names sell and drop, so the pair says nothing about
// what is visible.
void CSmUIEquipTip::ShowButtons(int mode, gx::GxNode*& first, gx::GxNode*& second) {
  gx::GxMenuItem* equip = GetMenuItem("bt_equip");
  gx::GxMenuItem* unequip = GetMenuItem("bt_unequip");
  gx::GxMenuItem* drop = GetMenuItem("bt_drop");
  gx::GxMenuItem* sell = GetMenuItem("bt_sell");
  const bool worn = m_ItemInfo.m_Panel == kItemPanel_Equip;
  const bool shopGoods = m_ItemInfo.m_Panel == kItemPanel_NoItemID;
  SetNodeShown(equip, mode == ITEM_TIP_OWN && !worn);
  SetNodeShown(unequip, mode == ITEM_TIP_OWN && worn);
  SetNodeShown(drop, mode == ITEM_TIP_SHOP && !shopGoods);
  SetNodeShown(sell, (mode == ITEM_TIP_OWN && !worn) || (mode == ITEM_TIP_SHOP && !shopGoods));
  if (mode == ITEM_TIP_OWN) {
    first = worn ? static_cast<gx::GxNode*>(unequip) : equip;
    second = worn ? static_cast<gx::GxNode*>(drop) : sell;
  } else {
    first = sell;
    second = drop;
  }
}

// Works upward from h: separator, carving row, one row per inlaid gem, and last the gem title
// beside the topmost gem row. With no gem in the record the section adds no height.
void CSmUIEquipTip::LayGems(float& h) {
  const SGLItemInfo& item = m_ItemInfo;
  gx::GxNode* bar = GetCutNode("bar_3");
  SetY(bar, h);
  // Counts the sockets that hold a gem id. The separator needs one of them, the carving row
  // exactly kGemLines.
  const auto n = std::count_if(item.m_Gems.begin(), item.m_Gems.end(),
                               [](const SGLEquipGemInfo& gem) { return gem.m_GemID != kNoGem; });
  SetNodeShown(bar, n >= 1);
  if (n >= 1) h += HeightOf(bar) + kSpacing;
  CSmLabel* carveTitle = GetCutLabel("lab_shuxing");
  CSmLabel* carveText = GetCutLabel("lab_shuxing_txt");
  CSmLabel* gemTitle = GetCutLabel("lab_baoshi");
  SetNodeShown(gemTitle, false);
  SetNodeShown(carveTitle, n == kGemLines);
  SetNodeShown(carveText, n == kGemLines);
  if (n == kGemLines) {
    SetY(carveTitle, h);
    SetY(carveText, h);
    h += HeightOf(carveTitle) + kSpacing;
  }
  // The tip is reused from item to item, so all rows are hidden first. Otherwise an item with one
  // gem would still show the second and third rows of the item before it.
  for (int k = 0; k < kGemLines; ++k) {
    SetNodeShown(GetCutLabel("lab_gem_" + std::to_string(k)), false);
    SetNodeShown(GetCutNode("pic_gem_" + std::to_string(k)), false);
  }
  int key = 0;
  int k = 0;
  for (const SGLEquipGemInfo& gem : item.m_Gems) {
    // k counts the rows used, not the sockets, so a socket that is skipped leaves no hole between
    // rows.
    if (gem.m_Byte2 != kGemInlaid || k >= kGemLines) continue;
    // The grade values of the inlaid gems add up to the key of the carving table, which is why the
    // carving text is filled in only after this loop although its row lies below the gems.
    if (gem.m_TextKey != 0) key += GetGemGradeValue(gem.m_TextKey);
    CSmLabel* line = GetCutLabel("lab_gem_" + std::to_string(k));
    gx::GxNode* picture = GetCutNode("pic_gem_" + std::to_string(k));
    SetText(line, FormatToString("%s +%u", AttrName(gem.m_AttrID).c_str(), gem.m_AttrValue));
    SetY(line, h);
    SetNodeShown(line, true);
    auto image = m_GemImages.find(gem.m_TextKey);
    if (picture != nullptr && image != m_GemImages.end()) {
      // Centres the picture on its text row: with a row 20 high and a picture 30 high it starts 5
      // below the row's y.
      SetY(picture, h + (HeightOf(line) - HeightOf(picture)) / 2);
      SetNodeGUIImage(picture, image->second, 0, kGemImageMargin);
      picture->setVisible(true);
    }
    h += HeightOf(line) + kSpacing;
    ++k;
  }
  if (n <= 0) return;
  SetText(carveTitle, "雕琢属性：");
  SetText(gemTitle, "宝石属性：");
  // h already points past the last gem row, so the step back lines up the title's top edge with
  // that row's. For a row at 100 that is 20 high, h is 123, and a title 20 high lands at 100
  // again.
  SetY(gemTitle, h - kSpacing - HeightOf(gemTitle));
  SetNodeShown(gemTitle, true);
  SGemCombination row;
  // A key without a row in the table is shown as "无" (none). For a row that is found, the table
  // gives the attribute's name and the item's first carving record gives the amount.
  if (!GetGemCarveValueTable().GetGemCombination(key, row)) {
    SetText(carveText, "无");
  } else if (row.m_nKinds[0] != UINT32_MAX && !item.m_CarveAttrs.empty()) {
    SetText(carveText, FormatToString("%s +%d", AttrName(row.m_nKinds[0]).c_str(), item.m_CarveAttrs[0].m_Value));
  }
}

void CSmUIEquipTip::SetGradeLabel(unsigned starLevel) {
  static const char* const kGradeNames[] = {"一品", "二品", "三品", "四品"};
  // Integer division makes level 13 grade 1 and level 14 grade 2. The fallback below names every
  // grade from the fifth up "五品".
  const unsigned grade = starLevel / kStarsPerGrade + 1;
  CSmLabel* label = GetCutLabel("lab_pinjie");
  SetText(label, grade >= 1 && grade <= 4 ? kGradeNames[grade - 1] : "五品");
  if (label != nullptr) label->setColor(GetQualityColor(static_cast<unsigned char>(grade)));
}

void CSmUIEquipTip::LayStars(float& h) {
  for (int i = 0; i < kStars; ++i) {
    SetNodeShown(m_pStar[i], false);
    SetNodeShown(m_pStarBack[i], false);
  }
  gx::GxNode* bar = GetCutNode("bar_4");
  SetNodeShown(bar, false);
  CSmLabel* caption = GetCutLabel("lab_xingpin");
  CSmLabel* gradeLabel = GetCutLabel("lab_pinjie");
  CSmLabel* power = GetCutLabel("lab_wugong");
  // An unidentified item keeps its stars to itself: the labels are blanked, since they may hold
  // the previous item's text, and h stays unchanged so the next section closes up.
  if (IsUnidentified()) {
    for (CSmLabel* label : {caption, gradeLabel, power}) SetText(label, "");
    return;
  }
  PlaceLine(bar, h);
  const unsigned star = m_ItemInfo.m_StarLevel;
  unsigned grade = star / kStarsPerGrade + 1;
  int rest = static_cast<int>(star % kStarsPerGrade);
  // Level 70 computes as grade 6 with rest 0, which would draw an empty row. Capping it to grade 5
  // with a full rest shows seven whole stars instead.
  if (grade > kTopGrade) {
    grade = kTopGrade;
    rest = kStarsPerGrade;
  }
  for (int i = 0; i < kStars; ++i) {
    if (m_pStarBack[i] == nullptr) continue;
    SetY(m_pStarBack[i], h);
    SetNodeGUIImage(m_pStarBack[i], m_StarBackImages[static_cast<uint8_t>(grade)], 0, 0);
    m_pStarBack[i]->setVisible(true);
  }
  // Seven stars of two halves fill a grade.
  for (int j = 0; rest > 0 && j < kStars; ++j, rest -= 2) {
    if (m_pStar[j] == nullptr) continue;
    // A rest of 1 is a half star. Level 19 is grade 2 with rest 5, so two full stars and one half
    // are drawn. The maps' at() throws for an absent key, so grade must stay within the 1 to 5
    // that BuildDlg filled in.
    const auto& images = rest < 2 ? m_StarHalfImages : m_StarFullImages;
    SetY(m_pStar[j], h);
    SetNodeGUIImage(m_pStar[j], images.at(static_cast<uint8_t>(grade)), 0, 0);
    m_pStar[j]->setVisible(true);
  }
  h += HeightOf(m_pStar[0]) + kSpacing;
  SetText(caption, "装备星品：");
  std::string powerText;
  // The star bonus is shown under the name of the first attribute slot in use. If every slot is
  // empty, the text stays empty.
  for (int i = 0; i < kItemAttrSlots; ++i) {
    if (m_ItemInfo.m_AttrID[i] == kEmptyAttrID) continue;
    powerText = FormatToString("%s +%d", AttrName(m_ItemInfo.m_AttrID[i]).c_str(), m_ItemInfo.m_StarValue1);
    break;
  }
  SetText(power, powerText);
  SetGradeLabel(star);
  for (CSmLabel* label : {caption, gradeLabel, power}) SetY(label, h);
  h += HeightOf(gradeLabel) + kSpacing;
}

// Has three outcomes: nothing at all for an item without identification, the scroll count with a
// notice while it is pending, or up to kIdentifiedLines identified attributes.
void CSmUIEquipTip::LayIdentification(float& h) {
  for (int i = 0; i < kIdentifiedLines; ++i) {
    SetNodeShown(GetCutNode("Window_WeiLi_" + std::to_string(i)), false);
    CSmLabel* line = GetCutLabel("label_equip_FaBao_0" + std::to_string(i));
    SetText(line, "");
    SetNodeShown(line, true);
  }
  CSmLabel* limit1 = GetCutLabel("label_equip_limit_1");
  CSmLabel* limit2 = GetCutLabel("label_equip_limit_2");
  gx::GxNode* bar = GetCutNode("bar_21");
  SetNodeShown(limit1, false);
  SetNodeShown(limit2, false);
  if (m_ItemInfo.m_Identified == 0) {
    SetNodeShown(bar, false);
    return;
  }
  SetNodeShown(limit1, true);
  SetNodeShown(limit2, true);
  PlaceLine(bar, h);
  // Two rows: the caption and the scroll count share the lower one, and the notice stands above.
  // The count borrows the first attribute label, which is free because no attributes are known
  // yet.
  if (IsUnidentified()) {
    SetY(limit2, h);
    CSmLabel* scrolls = GetCutLabel("label_equip_FaBao_00");
    SetText(scrolls, FormatToString("鉴定卷轴*%u", m_ItemInfo.m_IdentifyScrollCount));
    SetY(scrolls, h);
    h += HeightOf(limit2) + kSpacing;
    SetText(limit1, "未鉴定装备");
    PlaceLine(limit1, h);
    return;
  }
  SetText(limit1, "鉴定属性：");
  SetNodeShown(limit2, false);
  // Records beyond the fifth have no label in the layout and are left out.
  const size_t count = std::min<size_t>(m_ItemInfo.m_IdentifiedAttrs.size(), kIdentifiedLines);
  for (size_t i = 0; i < count; ++i) {
    const SGLEquipAttrInfo& attr = m_ItemInfo.m_IdentifiedAttrs[i];
    CSmLabel* line = GetCutLabel("label_equip_FaBao_0" + std::to_string(i));
    SetText(line, FormatToString("%s +%d", AttrName(attr.m_AttrID).c_str(), attr.m_Value));
    SetY(line, h);
    // The caption moves along with each row, so after the loop it stands beside the topmost one.
    SetY(limit1, h);
    h += HeightOf(line) + kSpacing;
  }
}

void CSmUIEquipTip::LayAttributes(float& h) {
  SetNodeShown(GetCutNode("label_equip_BaseText"), false);
  SetNodeShown(GetCutNode("label_equip_AppendText"), false);
  const SGLItemInfo& item = m_ItemInfo;
  // Runs from the last slot to the first because the layout grows upward, which puts slot 0 on top
  // with the section's caption beside it.
  for (int i = kItemAttrSlots - 1; i >= 0; --i) {
    CSmLabel* line = GetCutLabel("label_equip_attr_" + std::to_string(i));
    if (item.m_AttrID[i] == kEmptyAttrID) {
      SetNodeShown(line, false);
      continue;
    }
    // The record holds the strengthened total; the gain shows apart in green.
    const long long gain = static_cast<long long>(item.m_AttrGrow[i]) * item.m_StrengthenLevel;
    // With a total of 150, a growth of 10 and strengthening level 3, the gain is 30 and the base
    // 120, shown as "120 + 30". The product is formed in 64 bits so that it cannot overflow an
    // int.
    const long long base = item.m_AttrValue[i] - gain;
    const std::string name = AttrName(item.m_AttrID[i]);
    if (line != nullptr) line->setMultiQuad(item.m_StrengthenLevel != 0);
    // Only the strengthened form contains colour tags, so only there is the name escaped, to keep
    // its characters from being read as markup.
    SetText(line, item.m_StrengthenLevel == 0
                      ? FormatToString("%s %lld", name.c_str(), base)
                      : FormatToString("%s %lld[color=00ff00ff] + %lld[/color]", EscapeMarkup(name).c_str(), base,
                                       gain));
    if (i == 0) {
      gx::GxNode* baseText = GetCutNode("label_equip_BaseText");
      SetY(baseText, h);
      SetNodeShown(baseText, true);
    }
    PlaceLine(line, h);
  }
}

void CSmUIEquipTip::LayFooter(float& h) {
  const SGLItemInfo& item = m_ItemInfo;
  CSmLabel* level = GetCutLabel("label_equip_level");
  SetText(level, FormatToString("强化等级： %s", GetLevelText(item.m_StrengthenLevel).c_str()));
  gx::GxNode* icon = m_pWndCut != nullptr ? m_pWndCut->GetMenuItem("bt_equipshow") : nullptr;
  // The icon shares the y of the strengthening line and does not raise h itself.
  SetY(icon, h);
  if (icon != nullptr) SetItemIconInfo(icon, &m_ItemInfo, 0);
  PlaceLine(level, h);
  gx::GxNode* bar1 = GetCutNode("bar_1");
  SetY(bar1, h);
  SetNodeShown(bar1, false);
  CSmLabel* slot = GetCutLabel("label_equip_pos");
  SetText(slot, FormatToString("装备部位： %s  ", GB18030ToUTF8(GetEquipPanelPosName(item.m_EquipSlot)).c_str()));
  PlaceLine(slot, h);
  CSmLabel* needLevel = GetCutLabel("label_equip_levelneed");
  SetText(needLevel, FormatToString("装备等级： %d级", item.m_NeedLevel));
  PlaceLine(needLevel, h);
  gx::GxNode* bar11 = GetCutNode("bar_11");
  SetY(bar11, h);
  SetNodeShown(bar11, false);
  CSmLabel* job = GetCutLabel("label_equip_zhiye");
  // Only the low byte of the profession selects the name.
  SetText(job, FormatToString("职业需求： %s", GB18030ToUTF8(GetEquipZhiYeNeedName(item.m_Profession & 0xFF)).c_str()));
  PlaceLine(job, h);
  CSmLabel* name = GetCutLabel("label_EquipName");
  SetText(name, GB18030ToUTF8(item.m_strName));
  if (name != nullptr) name->setColor(GetQualityColor(item.m_Quality));
  SetElementMark(m_pPinJie, item.m_Quality);
  SetNodeShown(m_pPinJie, false);
  SetY(name, h);
  SetNodeShown(name, true);
  // The name is the top line. The extra gap counts towards the content height and so keeps room
  // free above it.
  h += HeightOf(name) + kSpacing + kNameGap + kSpacing;
}

// The record is copied first because the section methods read m_ItemInfo, not the argument. The
// opener is cleared here, so a caller that wants one must call SetOpener after this method. The
// sections then run from bottom to top, each continuing at the h the previous one left, so their
// order is the order on screen read upward.
void CSmUIEquipTip::ShowItemTip(const SGLItemInfo& item, int mode) {
  m_ItemInfo = item;
  SetOpener(nullptr);
  const float w = LayoutWidth();
  float h = kBottom;
  SetEquipButtonText(IsUnidentified() ? "鉴定" : "装备");
  for (const char* button : {"bt_equip", "bt_unequip", "bt_drop", "bt_sell"}) SetY(GetMenuItem(button), kBottom);
  gx::GxNode* first = nullptr;
  gx::GxNode* second = nullptr;
  ShowButtons(mode, first, second);

  CSmLabel* price = GetCutLabel("label_price");
  SetNodeShown(price, item.m_Priced != 0);
  if (item.m_Priced != 0) {
    // An item on the kItemPanel_NoItemID panel shows its base price, any other priced item its
    // sale price.
    const bool shopGoods = item.m_Panel == kItemPanel_NoItemID;
    SetText(price, FormatToString("售价 %d银两", static_cast<int>(shopGoods ? item.m_BasePrice : item.m_SalePrice)));
    PlaceLine(price, h);
  }
  PlaceLine(GetCutNode("bar_2"), h);
  SetText(m_pDescLabel, GB18030ToUTF8(item.m_strDesc));
  PlaceLine(m_pDescLabel, h);
  LayGems(h);
  LayStars(h);
  LayIdentification(h);
  PlaceLine(GetCutNode("bar_5"), h);
  LayAttributes(h);
  LayFooter(h);
  // The height of the text including kBottom, where h started. This is why kBottom is subtracted
  // again for the size of the text window.
  const float content = h;

  SetNodeShown(m_pWndCut != nullptr ? m_pWndCut->GetMenuItem("bt_close") : nullptr, false);
  if (m_pWndCut != nullptr) m_pWndCut->SetWndSize(gx::GxSize(w, content - kBottom));
  const float buttonHeight = HeightOf(GetMenuItem("bt_equip"));
  const float row = buttonHeight + kSpacing;
  m_MaxY = 0;
  // Without a button row, the subtraction here cancels the addition below, so h stays at the
  // content height. The upper drag limit also drops by kBottom.
  if (!PlaceButtonPair(first, second, w)) {
    h -= row;
    m_MaxY = -kBottom;
  }
  h += row;
  const float winHeight = gx::GxDirector::sharedDirector()->getWinSize().height;
  const float height = std::min(h, winHeight);
  // The lowest position of the text window, at which its top is visible, so the tip opens there.
  // With buttons 40 high, content 900 and a screen 640 high, the tip is 640 high and this gives
  // -316. Dragging then moves the text between -316 and 0.
  m_MinY = height - content - kBottom - buttonHeight;
  if (m_pWndCut != nullptr) m_pWndCut->setPosition(gx::GxPoint(0, m_MinY));
  if (m_pWndShow != nullptr) {
    // The viewport takes what remains above the button row and below the top margin. In the same
    // example, 640 - (43 + 26) leaves 571.
    m_pWndShow->SetWndSize(gx::GxSize(w, std::min(content + row, winHeight) - (row + kViewportMargin)));
    m_pWndShow->setPosition(gx::GxPoint(m_pWndShow->getPosition().x, row + kBottom));
  }
  SetWndSize(gx::GxSize(w, height));
  setVisible(true);
  // Only y is set. x keeps the value the caller gave, before or after the showing.
  setPosition(gx::GxPoint(getPosition().x, (winHeight - height) / 2));
}
