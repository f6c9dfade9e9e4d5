/*
 * Shows one offer at a time to equip a bag item, and works through the role window's queue of
 * further offers. ShowTip fills the widgets and darkens the scene; the change and cancel buttons
 * both end in CloseAndShowNext, which lifts the tint and takes the next entry. Accepting goes
 * through OnUpClicked, which rechecks the bag and the ring cells before EquipFromBag. m_Item holds
 * the offered item between showing and pressing.
 */
#include "game/dialogs/role/CSmUIEquipGetTipsDlg.h"

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/EquipFromBag.h"
#include "game/scene/CSmScene.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodePlacement.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"
#include "gx/render/GxTextureCache.h"

namespace {

// The unsigned form of -1; SetIconImage compares against it before the number is used to build a
// file name.
constexpr uint32_t kNoIcon = 0xFFFFFFFF;
constexpr float kTipTintFade = 0.5f;
constexpr float kTipTintAlpha = 0.5f;
// Ring slot 4 has a second cell at position 5.
constexpr uint16_t kRingSlot = 4;
constexpr uint16_t kSecondRingCell = 5;

}  // namespace

CSmUIEquipGetTipsDlg::CSmUIEquipGetTipsDlg() { SetTouchEnable(true); }

CSmUIEquipGetTipsDlg::~CSmUIEquipGetTipsDlg() = default;

bool CSmUIEquipGetTipsDlg::BuildDlg() {
  // Widgets are looked up only after the layout is built; on failure the member pointers stay
  // null.
  if (!BuildByXml("ui_EquipGetTip.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_equip", gx::gxSelector(&CSmUIEquipGetTipsDlg::OnEquipClicked));
  RegisterCallFunc("bt_up", gx::gxSelector(&CSmUIEquipGetTipsDlg::OnUpClicked));
  RegisterCallFunc("bt_change", gx::gxSelector(&CSmUIEquipGetTipsDlg::OnChangeClicked));
  RegisterCallFunc("bt_cancel", gx::gxSelector(&CSmUIEquipGetTipsDlg::OnCancelClicked));
  m_pPicBg = GetImage("pic_bg");
  m_pBtEquip = GetMenuItem("bt_equip");
  m_pBtCancel = GetMenuItem("bt_cancel");
  m_pBtUp = GetMenuItem("bt_up");
  m_pBtChange = GetMenuItem("bt_change");
  m_pLabName = GetLabel("label_EquipName");
  return true;
}

void CSmUIEquipGetTipsDlg::ShowTip(SGLItemInfo item, bool slotEmpty) {
  const CSmScene* scene = GetScene();
  const bool plainMap = scene != nullptr && scene->GetSceneID().GetValue() <= kLastTipSceneID;
  const bool awaitsIdentify = item.m_Identified != 0 && item.m_IdentifyByte == 0;
  // All three conditions must pass: a missing scene counts as not plain, and an item with
  // m_Identified set is held back while m_IdentifyByte is 0. Refusal comes before any widget
  // changes, so a tip already on screen stays intact.
  if (!plainMap || m_ShowDlgState == 0 || awaitsIdentify) return;
  SetNodeShown(m_pBtUp, false);
  m_Item.Clear();
  gx::GxNode* replaceCaption = ChildNamed<gx::GxNode>(m_pBtChange, "pic_genghuan");
  gx::GxNode* equipCaption = ChildNamed<gx::GxNode>(m_pBtChange, "pic_zhuangbei");
  // Both captions are hidden first because the previous tip may have left the other one visible on
  // the same button.
  SetNodeShown(replaceCaption, false);
  SetNodeShown(equipCaption, false);
  SetNodeShown(m_pBtCancel, !slotEmpty);
  SetNodeShown(slotEmpty ? equipCaption : replaceCaption, true);
  m_Item = item;
  SetIconImage(m_Item.m_Icon, m_pBtEquip);
  if (m_pLabName != nullptr) m_pLabName->setString(GB18030ToUTF8(m_Item.m_strName).c_str());
  setVisible(true);
  TintScene(true);
}

void CSmUIEquipGetTipsDlg::CloseAndShowNext() {
  setVisible(false);
  // The tint goes off even when another tip follows; ShowTip turns it on again if it accepts that
  // item.
  TintScene(false);
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return;
  // The first queued tip is taken also when it is not shown.
  std::vector<SGetEquipInfo>& queue = role->GetEquipGetTipsList();
  if (queue.empty()) return;
  // Copied out of the queue, so erasing the front entry cannot touch the data in use.
  const SGetEquipInfo next = queue.front();
  ShowTip(next.m_Item, next.m_bEmpty);
  queue.erase(queue.begin());
}

bool CSmUIEquipGetTipsDlg::SetIconImage(uint32_t icon, gx::GxNode* node) {
  if (node == nullptr) return false;
  // The sprite is found again by its tag, so repeated calls reuse one child instead of stacking a
  // new picture on the node each time.
  auto* sprite = dynamic_cast<gx::GxSprite*>(node->getChildByTag(kIconTag));
  if (icon == kNoIcon) {
    SetNodeShown(sprite, false);
    return true;
  }
  const std::string path = ItemIconFile(static_cast<int>(icon));
  if (sprite == nullptr) {
    sprite = gx::GxSprite::create(path.c_str());
    if (sprite == nullptr) return false;
    node->addChild(sprite, 1, kIconTag);
  } else if (gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str())) {
    sprite->initWithTexture(texture);
  }
  const gx::GxSize own = sprite->getContentSize();
  const gx::GxSize size = node->getContentSize();
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  // Pictures of different sizes all end up 91 points wide and high: one 182 wide gets scale 0.5.
  sprite->setScaleX(kIconSize / own.width);
  sprite->setScaleY(kIconSize / own.height);
  // With the anchor at the corner, half of the leftover space centres the picture: a node 111 wide
  // puts it at x = 10.
  sprite->setPosition(gx::GxPoint((size.width - kIconSize) / 2, (size.height - kIconSize) / 2));
  sprite->setVisible(true);
  return true;
}

void CSmUIEquipGetTipsDlg::OnUpClicked() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  // An item no longer in the bag is not equipped: nothing is sent and
  // nothing joins the worn list.
  if (role == nullptr || role->GetItemByID_ItemPanel(m_Item.m_ItemID) == nullptr) {
    CloseAndShowNext();
    return;
  }
  const uint16_t slot = m_Item.m_EquipSlot;
  // A ring can sit in either of two cells, so both are compared. If cell 5 already holds a ring
  // with the same m_ExcelID, the offer closes without equipping a second one; other slots skip
  // this test.
  if (slot == kRingSlot) {
    for (uint16_t cell : {kRingSlot, kSecondRingCell}) {
      const SGLItemInfo* ring = role->GetItemByPos_EquipPanel(cell);
      if (ring != nullptr && ring->m_ExcelID == m_Item.m_ExcelID) {
        CloseAndShowNext();
        return;
      }
    }
  }
  EquipFromBag(*role, m_Item);
  CloseAndShowNext();
}

void CSmUIEquipGetTipsDlg::TintScene(bool on) {
  CSmScene* scene = GetScene();
  CSmBattleShowTip* tip = scene != nullptr ? scene->GetBattleShowTip() : nullptr;
  if (tip == nullptr) return;
  if (on) {
    tip->ShowSceneColor(-1, kTipTintFade, kTipTintFade, 0, 0, 0, kTipTintAlpha);
  } else {
    tip->HideSceneColor(kTipTintFade);
  }
}
