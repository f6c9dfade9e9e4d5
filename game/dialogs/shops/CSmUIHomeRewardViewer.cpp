/*
 * Merges the server's reward answers into one list of rows and draws a row when the scroll list
 * asks for it. SetReward changes m_Rows first and then refreshes the list with the new row count;
 * OnScrollWndScroll reads m_Rows by index in return. The merging needs no layout, only the refresh
 * does, so BuildDlg need not come before the first answer.
 */
#include "game/dialogs/shops/CSmUIHomeRewardViewer.h"

#include <iterator>

#include "game/dialogs/shops/ShopImages.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

CSmUIHomeRewardViewer::CSmUIHomeRewardViewer() { SetTouchEnable(false); }

bool CSmUIHomeRewardViewer::BuildDlg() {
  if (!BuildByXml("ui_HuoDeBaoWu_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close", static_cast<gx::SEL_CALLFUNC>(&CSmUIHomeRewardViewer::OnCloseClicked));
  m_pScrollList = GetScrollWindow("scroll_list");
  return true;
}

std::string CSmUIHomeRewardViewer::RewardIcon(int kind) {
  static const char* const kIcons[] = {
      "set:NewCommon_01 image:pic_money", "set:NewCommon_01 image:pic_Pointmoney", "set:NewCommon_04 image:pic_fixtrue",
      "set:NewCommon_04 image:pic_gem", "set:NewCommon_04 image:pic_shengxing"};
  // The kind indexes the table directly from 0: kind 4 gives pic_shengxing, while -1 or 5 gives an
  // empty address, for which no icon is set.
  return kind >= 0 && kind < static_cast<int>(std::size(kIcons)) ? kIcons[kind] : "";
}

void CSmUIHomeRewardViewer::SetReward(const SHomePetReward& reward) {
  m_Reward = reward;
  for (const SHomePetRewardItemInfo& item : m_Reward.m_Items) {
    const int amount = static_cast<int>(item.m_Amount);
    // A known kind keeps its first name and place and has its amount replaced, not added to: 10
    // followed by 5 shows 5. That also holds for a kind named twice in one answer.
    if (HasRewardKind(item.m_Kind)) {
      SetRewardKindCount(item.m_Kind, amount);
    } else {
      m_Rows.push_back({item.m_Kind, item.m_Name, amount});
    }
  }
  if (m_pScrollList != nullptr) m_pScrollList->RefreshTableView(static_cast<int>(m_Rows.size()), true, true);
}

bool CSmUIHomeRewardViewer::HasRewardKind(int kind) const {
  for (const SSmRewardItemInfo& row : m_Rows) {
    if (row.m_nKind == kind) return true;
  }
  return false;
}

void CSmUIHomeRewardViewer::SetRewardKindCount(int kind, int amount) {
  for (SSmRewardItemInfo& row : m_Rows) {
    if (row.m_nKind == kind) row.m_nAmount = amount;
  }
}

void CSmUIHomeRewardViewer::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  // The index is checked against the rows held now, before it is used on the vector.
  if (row == nullptr || index >= m_Rows.size()) return;
  CSmLabel* name = row->GetLabel("lab_baoshi_dengji");
  CSmLabel* amount = row->GetLabel("lab_baoshi_shuliang");
  gx::GxNode* icon = row->GetImage("pic_gemicon");
  if (name == nullptr || amount == nullptr || icon == nullptr) return;
  const SSmRewardItemInfo& reward = m_Rows[index];
  SetTTFLabelText(name, "%s", reward.m_Name.c_str());
  SetLabelText(amount, "%d", reward.m_nAmount);
  const std::string address = RewardIcon(reward.m_nKind);
  gx::GxSprite* sprite = GetWindowSprite(icon);
  if (address.empty() || sprite == nullptr) return;
  const SmGUIImage* image = GetImagesetMng()->GetImage(address);
  // An image set entry without a texture has nothing to draw, so the sprite is left as it is.
  if (image == nullptr || image->m_pTexture == nullptr) return;
  sprite->setPosition(gx::GxPoint(18, 18));
  sprite->setScale(1.0f);
  sprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  SetSpriteInsetTexture(sprite, *image);
}
