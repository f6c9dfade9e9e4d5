/*
 * Registers the buttons of a scrolled seed table and puts the server's seed list on them. Rows
 * come in through OnScrollWndScroll, which enters each button once in m_SeedControls;
 * OnWishSeedInfo then stores the list and sets icons on the controls. Duplicates are told by seed
 * index, but icons and visibility go by position in m_SeedControls, so the two agree only while
 * rows register in order from the top. The widget pointers held there are neither retained nor
 * released here.
 */
#include "game/dialogs/shops/CSmUIWishSeedSelectDlg.h"

#include "game/data/CExcelImageResourceTable.h"
#include "game/data/TextFormat.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"
#include "gx/render/GxTextureCache.h"

namespace {

constexpr int kIconZOrder = 100;

}  // namespace

CSmUIWishSeedSelectDlg::CSmUIWishSeedSelectDlg() { SetTouchEnable(true); }

bool CSmUIWishSeedSelectDlg::BuildDlg() {
  if (!BuildByXml("ui_WishSeedSel_dlg.layout")) return false;
  m_pSeedTable = GetScrollWindow("scroll_seeds");
  return true;
}

void CSmUIWishSeedSelectDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned rowNumber) {
  if (row == nullptr) return;
  for (int column = 0; column < kColumns; ++column) {
    if (gx::GxMenuItem* button = row->GetMenuItem(FormatToString("%s%d", "ItemButton_", column))) {
      // Row 2, column 1 becomes seed index 2 * 4 + 1 = 9.
      RegisterSeedButton(button, static_cast<int>(rowNumber) * kColumns + column, column);
    }
  }
}

void CSmUIWishSeedSelectDlg::RegisterSeedButton(gx::GxMenuItem* button, int seedIndex, int column) {
  // A row reported again adds no second entry; the first one stays, with the pointers it was
  // given.
  if (button == nullptr || IsSeedRegistered(seedIndex)) return;
  button->setTag(seedIndex);
  gx::GxSprite* icon = GetWindowSprite(getChildByName(button, FormatToString("%s%d", "ItemImage_", column)));
  // Stored without re-sorting the parent: the icon draws over the button's
  // pictures from the next sort on.
  if (icon != nullptr) icon->_setZOrder(kIconZOrder);
  m_SeedControls.push_back({seedIndex, icon, button});
}

bool CSmUIWishSeedSelectDlg::IsSeedRegistered(int seedIndex) const {
  for (const CSeedControlInfo& control : m_SeedControls) {
    if (control.m_nSeedIndex == seedIndex) return true;
  }
  return false;
}

void CSmUIWishSeedSelectDlg::OnWishSeedInfo(const SWishSeedInfoCmd& record) {
  // The record's count drives the buttons and table rows, while the icons below follow the length
  // of its seed vector.
  ShowSeedButtons(record.m_nSeedCount);
  m_Seeds.clear();
  for (size_t i = 0; i < record.m_Seeds.size(); ++i) {
    const SWishSeedInfoCmd::SWishSeedInfo& seed = record.m_Seeds[i];
    m_Seeds.push_back(seed);
    // A seed without a registered button is still kept in m_Seeds; only its icon is skipped.
    if (CSeedControlInfo* control = GetSeedControl(static_cast<int>(i))) {
      SetSeedIcon(control->m_pIcon, SeedIconName(seed.m_ItemID));
    }
  }
  // 7 seeds give 2 rows and 8 give 3, so an exact multiple of four has a spare row, and an empty
  // list still has one.
  if (m_pSeedTable != nullptr) m_pSeedTable->RefreshTableView(record.m_nSeedCount / kColumns + 1, true, true);
}

std::string CSmUIWishSeedSelectDlg::SeedIconName(int itemID) {
  std::string name = g_ImageResourceTable.GetImageResource(static_cast<uint32_t>(itemID));
  return name.empty() ? ItemIconFile(itemID) : name;
}

void CSmUIWishSeedSelectDlg::ShowSeedButtons(int count) {
  // Keeps the index in the loop below within the controls. With 8 controls and a count of 5, all
  // are hidden and the first five shown again; a count of 8 or more changes nothing.
  if (count >= static_cast<int>(m_SeedControls.size())) return;
  for (CSeedControlInfo& control : m_SeedControls) control.m_pButton->setVisible(false);
  for (int i = 0; i < count; ++i) m_SeedControls[static_cast<size_t>(i)].m_pButton->setVisible(true);
}

// The position is the order of registration, not the seed index stored in the control.
CSeedControlInfo* CSmUIWishSeedSelectDlg::GetSeedControl(int position) {
  if (position < 0 || position >= static_cast<int>(m_SeedControls.size())) return nullptr;
  return &m_SeedControls[static_cast<size_t>(position)];
}

void CSmUIWishSeedSelectDlg::SetSeedIcon(gx::GxSprite* icon, const std::string& imageName) {
  if (icon == nullptr) return;
  // initWithTexture sets the sprite up anew, so the position is saved here and put back at the
  // end; the anchor is set last so that both ways of loading end alike.
  const gx::GxPoint kept = icon->getPosition();
  icon->setScale(1.0f);
  if (SmGUIImage* image = GetImagesetMng()->GetImage(imageName); image != nullptr && image->m_pTexture != nullptr) {
    // An imageset picture is one part of a larger texture, so the rectangle has to be set along
    // with it.
    icon->setTexture(image->m_pTexture);
    icon->setTextureRect(gx::GxRect(image->m_Pos.x, image->m_Pos.y, image->m_Size.width, image->m_Size.height));
  } else if (gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(imageName.c_str())) {
    // A file neither the imagesets nor the disk have keeps the old picture.
    icon->initWithTexture(texture);
  }
  icon->setPosition(kept);
  icon->setAnchorPoint(gx::GxPoint(0, 0));
}
