// The mall's table rows: two goods a row with price, name, purchase limit and
// icon, the selection mark, and the goods controls of a row.
#include <cstdint>
#include <string>

#include "game/data/CExcelImageResourceTable.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/shops/CSmUIMallBuyItemDlg.h"
#include "game/dialogs/shops/CSmUIMallDlg.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

namespace {

// The kind given to the tip's item record; it also picks which tip window TipFor returns.
constexpr uint8_t kMallItemType = 29;
constexpr int kGoodsIconZOrder = 60;
const gx::_gxColor3B kUnderLimit{0, 255, 0};
const gx::_gxColor3B kLimitReached{255, 0, 0};

}  // namespace

void CSmUIMallDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  // Kept windows are keyed by position alone, so those of the previous page are dropped when the
  // first row of another page is filled. Otherwise the selection code would go on reaching them
  // under the new page's positions.
  if (m_nFilledPage != m_nCurPage) {
    DropRowWindows();
    m_nFilledPage = m_nCurPage;
  }
  if (row == nullptr || m_PageGoods.empty()) return;
  // Row and column give the position on the page: row 3 fills positions 6 and 7.
  for (int k = 0; k < kColumns; ++k) FillColumn(row, k, static_cast<int>(index) * kColumns + k);
}

// Fills one half of a row, or hides it when the page has no goods for it. With 5 goods, row 2
// shows position 4 in column 0 and hides column 1, which would be position 5.
void CSmUIMallDlg::FillColumn(CSmUIXMLBase* row, int k, int position) {
  CSmUIXMLBase* window = row->GetWindow(Numbered("wnd_item_show_", k));
  if (window == nullptr) return;
  KeepRowWindow(position, window);
  // The window may have been hidden for an empty position earlier, so it is shown again before the
  // goods are looked up.
  window->setVisible(true);
  // The mark is drawn from m_nSelected on each fill, so a selected item scrolled out of view has
  // it again when its row returns.
  SetNodeShown(window->GetImage(Numbered("pic_sel_", k)), position == m_nSelected);
  const SGoods* goods = GoodsAt(position);
  if (goods == nullptr) {
    window->setVisible(false);
    return;
  }
  SetLabelBMFontText(window->GetLabelBMFont(Numbered("lbl_Price_", k)), "%d", goods->m_Price);
  // The server's names are shown as text, never as a format.
  SetLabelText(window->GetLabel(Numbered("lbl_item_Name_", k)), "%s", goods->m_Name.c_str());
  CSmLabel* limit = window->GetLabel(Numbered("lbl_item_limit_info_", k));
  gx::GxMenuItem* buy = window->GetMenuItem(Numbered("bt_Buy_", k));
  if (limit != nullptr) {
    if (goods->m_PurchaseLimit == -1) {
      SetLabelText(limit, "%s", "");
      SetButtonEnabled(buy, true);
    } else {
      // The button stays open while fewer pieces are bought than the limit: 2 of 5 shows a green
      // "2/5", while 5 of 5 shows a red "5/5" and disables buying.
      const bool open = goods->m_BoughtCount < goods->m_PurchaseLimit;
      SetLabelText(limit, "%d/%d", goods->m_BoughtCount, goods->m_PurchaseLimit);
      limit->setColor(open ? kUnderLimit : kLimitReached);
      SetButtonEnabled(buy, open);
    }
  }
  gx::GxNode* icon = window->GetImage(Numbered("pic_GoodsIcon_", k));
  gx::GxNode* place = window->GetImage(Numbered("pos_Icon_", k));
  if (icon == nullptr) return;
  icon->_setZOrder(kGoodsIconZOrder);
  gx::GxSprite* sprite = GetWindowSprite(icon);
  if (sprite == nullptr || place == nullptr) return;
  std::string image = g_ImageResourceTable.GetImageResource(static_cast<uint32_t>(goods->m_ItemID));
  // Items without an entry in the image table fall back to the file name derived from the item id.
  if (image.empty()) image = ItemIconFile(goods->m_ItemID);
  SetGoodsIcon(icon, sprite, image, place);
}

void CSmUIMallDlg::SetGoodsIcon(gx::GxNode* icon, gx::GxSprite* sprite, const std::string& image,
                                gx::GxNode* position) {
  const gx::GxPoint at = position->getPosition();
  // An image found in an imageset is a part of a larger texture, so the texture rectangle is cut
  // to that part. Any other name is loaded as a texture file of its own and shown whole.
  if (SmGUIImage* picture = GetImagesetMng()->GetImage(image); picture != nullptr && picture->m_pTexture != nullptr) {
    sprite->setTexture(picture->m_pTexture);
    sprite->setTextureRect(gx::GxRect(picture->m_Pos.x, picture->m_Pos.y, picture->m_Size.width, picture->m_Size.height));
    sprite->setPosition(gx::GxPoint(0, 0));
    sprite->setAnchorPoint(gx::GxPoint(0, 0));
    sprite->setScale(1.0f);
    // The sprite is anchored at its corner, so the icon moves back by half the picture to centre
    // it. A 64 by 48 picture on a place at (100, 80) puts the icon at (68, 56).
    icon->setPosition(gx::GxPoint(at.x - picture->m_Size.width / 2, at.y - picture->m_Size.height / 2));
    return;
  }
  gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(image.c_str());
  // If the file cannot be loaded, the icon keeps its previous picture and place.
  if (texture == nullptr) return;
  const auto wide = static_cast<int>(texture->getPixelsWide());
  const auto high = static_cast<int>(texture->getPixelsHigh());
  sprite->setTexture(texture);
  sprite->setTextureRect(gx::GxRect(0, 0, static_cast<float>(wide), static_cast<float>(high)));
  sprite->setScale(1.0f);
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  // Halved as whole numbers, so an odd size does not put the icon on half a pixel: a width of 65
  // shifts it by 32.
  icon->setPosition(gx::GxPoint(at.x - static_cast<float>(wide / 2), at.y - static_cast<float>(high / 2)));
}

int CSmUIMallDlg::TappedPosition(gx::GxObject* sender) {
  auto* control = dynamic_cast<gx::GxNode*>(sender);
  if (control == nullptr) return -1;
  // Stays -1 unless ListCellOf finds the row, and the check below then rejects the tap.
  int row = -1;
  ListCellOf(control, row);
  // The number in a control's name is its column, not its position, because the names repeat in
  // each row. Column 1 in row 3 gives 3 * 2 + 1 = 7.
  const int column = GetNameIndex(control);
  if (row < 0 || column < 0 || column >= kColumns) return -1;
  return row * kColumns + column;
}

int CSmUIMallDlg::Select(gx::GxObject* sender) {
  const int position = TappedPosition(sender);
  // A tap that cannot be placed leaves the old selection and its mark untouched.
  if (position < 0) return -1;
  ClearSelectionMarks();
  m_nSelected = position;
  const auto window = m_RowWindows.find(position);
  // A position with no kept window only has its number stored; FillColumn draws the mark when that
  // row is filled.
  if (window != m_RowWindows.end()) {
    SetNodeShown(window->second->GetImage(Numbered("pic_sel_", position % kColumns)), true);
  }
  return position;
}

void CSmUIMallDlg::ClearSelectionMarks() {
  for (const auto& [position, window] : m_RowWindows) {
    // A kept window belongs to one column, but its entry does not say which, so both mark names
    // are tried.
    for (int k = 0; k < kColumns; ++k) SetNodeShown(window->GetImage(Numbered("pic_sel_", k)), false);
  }
}

// Each entry owns one reference to its window, so a window kept under two positions is retained
// twice and DropRowWindows releases it twice.
void CSmUIMallDlg::KeepRowWindow(int position, CSmUIXMLBase* window) {
  CSmUIXMLBase*& kept = m_RowWindows[position];
  // Filling the same window again must not retain it a second time, or its single release would no
  // longer balance.
  if (kept == window) return;
  // The new window is retained before the old one is released, and the entry changes last.
  window->retain();
  if (kept != nullptr) kept->release();
  kept = window;
}

void CSmUIMallDlg::DropRowWindows() {
  for (const auto& [position, window] : m_RowWindows) window->release();
  m_RowWindows.clear();
}

void CSmUIMallDlg::OnSelectClicked(gx::GxObject* sender) {
  if (m_pBuyDlg != nullptr && m_pBuyDlg->isVisible()) return;
  Select(sender);
}

void CSmUIMallDlg::OnItemIconClicked(gx::GxObject* sender) {
  if (m_pBuyDlg != nullptr && m_pBuyDlg->isVisible()) return;
  // The tapped goods become the selected ones even when there is no tip to show.
  const SGoods* goods = GoodsAt(Select(sender));
  if (goods == nullptr || m_pTips == nullptr) return;
  SGLItemInfo item;
  item.m_Kind = kMallItemType;
  item.m_strName = goods->m_Name;
  item.m_strDesc = goods->m_Text;
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  tip.ShowItemTip(item, ITEM_TIP_SHOP);
  // The tip's height is taken off the anchor's y, so this follows ShowItemTip, which may change
  // the size. An anchor at y 500 with a tip 180 high puts it at 320.
  tip.setPosition(gx::GxPoint(g_TipPosShopGoods.x, g_TipPosShopGoods.y - tip.getContentSize().height));
}
