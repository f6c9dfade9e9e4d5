/*
 * Lists the bag's items as a grid of icons, from which the player picks one to link in chat.
 * Opening the dialog counts the rows, and each row is then filled from the live bag, with the item
 * type of every visible button kept in m_TypeOfButton. A click goes from button to type, checks
 * the bag again, fills m_LinkInfo and has the chat dialog insert the link.
 */
#include "game/dialogs/social/CSmUIItemSourceDlg.h"

#include <algorithm>
#include <vector>

#include "game/data/TextFormat.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr char kButtonPrefix[] = "btn_icon_";
constexpr float kLinkIconScale = 0.63f;
constexpr float kLinkIconInset = 7.0f;

// Returns a reference to the item center's own list, not a copy, so it should be fetched anew for
// each use. The item center must exist by then.
std::vector<SGLItemInfo>& BagItems() { return GetItemCenter()->GetItemList(kItemPanel_Bag, 0); }

// The quality frame's picture; empty for a grade outside 1 to 6.
std::string LinkFrameImage(uint8_t quality) {
  return quality >= 1 && quality <= 6 ? GetQualityFrameImage(quality) : std::string();
}

void ShowQualityFrame(gx::GxNode* frame, uint8_t quality) {
  if (frame == nullptr) return;
  frame->setZOrder(2);
  // Hidden first and shown only at the end, so a reused button does not keep the frame of an
  // earlier item when the new grade has no picture.
  frame->setVisible(false);
  const std::string address = LinkFrameImage(quality);
  SmGUIImage* image = address.empty() ? nullptr : GetImagesetMng()->GetImage(address);
  gx::GxSprite* sprite = GetWindowSprite(frame);
  // The width test also protects the division in the scale below.
  if (image == nullptr || image->m_pTexture == nullptr || sprite == nullptr || image->m_Size.width <= 0) return;
  sprite->initWithTexture(image->m_pTexture,
                          gx::GxRect(image->m_Pos.x, image->m_Pos.y, image->m_Size.width, image->m_Size.height));
  sprite->setPosition(gx::GxPoint(0, 0));
  // Fits the picture to the frame's width: a frame 90 wide with a picture 60 wide gives a scale of
  // 1.5.
  sprite->setScale(frame->getContentSize().width / image->m_Size.width);
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  frame->setVisible(true);
}

void ShowItemPicture(gx::GxNode* holder, uint32_t icon) {
  gx::GxSprite* sprite = GetWindowSprite(holder);
  if (sprite == nullptr) return;
  const std::string path = ItemIconFile(static_cast<int>(icon));
  gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str());
  if (texture == nullptr) return;
  // The whole texture is used, so the rectangle comes from its own size.
  const gx::GxSize size = texture->getContentSize();
  sprite->initWithTexture(texture, gx::GxRect(0, 0, size.width, size.height));
  sprite->setPosition(gx::GxPoint(kLinkIconInset, kLinkIconInset));
  sprite->setScaleX(kLinkIconScale);
  sprite->setScaleY(kLinkIconScale);
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
}

}  // namespace

bool CSmUIItemSourceDlg::BuildDlg() {
  m_bMenuSwallow = false;
  // The result is kept until the end; the list is looked up and the handlers are registered even
  // when the layout fails, and the caller learns of it from the return value.
  const bool built = BuildByXml("ui_ItemSourceDlg.layout");
  m_pList = GetScrollWindow("ScrollView");
  if (m_pList != nullptr && m_pList->GetTableView() != nullptr) m_pList->GetTableView()->setBounceable(true);
  for (int column = 0; column < kColumns; ++column) {
    RegisterCallFuncWithSender(FormatToString("%s%d", kButtonPrefix, column),
                               static_cast<gx::SEL_OBJECTFUNC>(&CSmUIItemSourceDlg::OnIconClicked));
  }
  return built;
}

// Each opening counts the bag again, so changes made while the dialog was hidden show up.
void CSmUIItemSourceDlg::setVisible(bool visible) {
  CSmUIXMLBase::setVisible(visible);
  if (visible) RefreshGrid();
}

void CSmUIItemSourceDlg::RefreshGrid() {
  if (m_pList == nullptr) return;
  const size_t items = BagItems().size();
  // Rounds up so that a part-filled last row is still shown: with five columns, 11 items give (11
  // + 4) / 5 = 3 rows. An empty bag gives none.
  m_pList->RefreshTableView(static_cast<int>((items + kColumns - 1) / kColumns), true, true);
}

void CSmUIItemSourceDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  const std::vector<SGLItemInfo>& bag = BagItems();
  for (int column = 0; column < kColumns; ++column) {
    gx::GxMenuItem* button = row->GetMenuItem(FormatToString("%s%d", kButtonPrefix, column));
    if (button == nullptr) continue;
    const size_t at = static_cast<size_t>(index) * kColumns + column;
    // The last row may have fewer items than columns. Its spare buttons are hidden and also
    // dropped from the map, so they no longer stand for an item they showed before.
    if (at >= bag.size()) {
      button->setVisible(false);
      m_TypeOfButton.erase(button);
      continue;
    }
    const SGLItemInfo& item = bag[at];
    button->setVisible(true);
    // The type is kept rather than the place in the bag, so a click still means the same kind of
    // item after the bag has been reordered.
    m_TypeOfButton[button] = item.m_ExcelID;
    gx::GxNode* picture = getChildByName(button, FormatToString("image%d", column));
    // The layers are background 0, picture 1 and quality frame 2, so the frame lies over the icon.
    if (picture != nullptr) picture->setZOrder(1);
    if (gx::GxNode* back = getChildByName(button, FormatToString("image_bg%d", column))) back->setZOrder(0);
    ShowQualityFrame(getChildByName(button, FormatToString("image_q%d", column)), item.m_Quality);
    ShowItemPicture(picture, item.m_Icon);
  }
}

// When several stacks share a type, the first in the bag supplies the name and quality. If none
// matches, the result is empty and m_LinkInfo keeps its earlier values.
std::string CSmUIItemSourceDlg::MakeLinkInfo(uint32_t typeID) {
  for (const SGLItemInfo& item : BagItems()) {
    if (item.m_ExcelID != typeID) continue;
    m_LinkInfo.m_strName = item.m_strName;
    m_LinkInfo.m_nQuality = item.m_Quality;
    m_LinkInfo.m_nItemID = static_cast<int>(typeID);
    return item.m_strName;
  }
  return {};
}

void CSmUIItemSourceDlg::OnIconClicked(gx::GxObject* sender) {
  // A sender that is not a node, or a button without an item, is not in the map and is ignored.
  const auto found = m_TypeOfButton.find(dynamic_cast<gx::GxNode*>(sender));
  if (found == m_TypeOfButton.end()) return;
  const uint32_t typeID = found->second;
  const std::vector<SGLItemInfo>& bag = BagItems();
  if (std::none_of(bag.begin(), bag.end(), [typeID](const SGLItemInfo& item) { return item.m_ExcelID == typeID; })) {
    // The item left the bag while the picker was open: no stale link.
    RefreshGrid();
    return;
  }
  // Must run before the chat dialog is called, so that m_LinkInfo already describes the clicked
  // item.
  MakeLinkInfo(typeID);
  if (m_nOpenType == kChatWindow) {
    if (CSmUIBase* ui = GetUI()) ui->m_ChatTotalDlg.InsertItemLink();
  }
  setVisible(false);
}
