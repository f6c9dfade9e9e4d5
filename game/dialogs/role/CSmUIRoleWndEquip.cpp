// The role window's role area: the role index, the figure strip, the
// summary (name, level, money, fight power) and the eight equipment slots
// with their taps.
#include "game/dialogs/role/CSmUIRoleWnd.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/CurrencyText.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// Taps on these two slots skip the item tip: 6 leads to the fashion dialog, though only for the
// own role, and 7 just shows a notice, while inspecting too.
constexpr int kFashionSlot = 6;
constexpr int kArtifactSlot = 7;
constexpr float kFigureFootY = 20;

gx::GxNode* RolePicture(CSmUIXMLBase* page) { return page != nullptr ? page->GetImage("pic_role") : nullptr; }

}  // namespace

// A nonzero m_nCheckRoleInfo means another player is being inspected, and the lookup then goes by
// m_dwCheckPlayerID. The result may be null, so the callers here test it before use.
SActPlayerInfo* CSmUIRoleWnd::GetShownPlayer() const {
  CSmSceneHooks& scene = GetSceneHooks();
  return m_nCheckRoleInfo != 0 ? scene.GetPlayerInfoByGID(m_dwCheckPlayerID) : scene.GetPlayerInfo();
}

// The index is clamped into the line-up before it is stored: with 3 places, -4 becomes 0 and 5
// becomes 2. With no places it ends as -1, which does no harm because RefreshEquipPanel returns
// before using it.
void CSmUIRoleWnd::SetAttrIndex(int index) {
  const CSmBuddyMng* buddies = GetCurBuddyMng();
  const int count = buddies != nullptr ? buddies->GetMaxLineupNum() : 0;
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  m_nAttrIndex = index;
  RefreshEquipPanel();
}

// Redraws everything that depends on m_nAttrIndex: figures, texts, the foster dialog if it is
// open, then the slots. A null buddy is an empty place, and the slots are still redrawn for it.
void CSmUIRoleWnd::RefreshEquipPanel() {
  CSmBuddyMng* buddies = GetCurBuddyMng();
  if (buddies == nullptr || buddies->GetMaxLineupNum() <= 0) return;
  RefreshRoleFigures();
  const SActBuddyInfo* buddy = buddies->GetBuddyInfoByPos(static_cast<uint8_t>(m_nAttrIndex));
  RefreshRoleInfo(m_nAttrIndex, buddy);
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && ui->m_UIFosterDlg.isVisible()) {
    if (buddy == nullptr) {
      ui->m_UIFosterDlg.ClearFosterInfo();
    } else {
      ui->m_UIFosterDlg.RefreshFosterInfo();
    }
  }
  std::vector<SGLItemInfo>& worn = GetItemCenter()->GetItemList(GetCurPanel(), m_nAttrIndex);
  // The list holds only worn items, so a slot that has just become empty has no entry to redraw
  // it. Without clearing first it would keep showing its former item.
  ClearEquipSlots();
  // The slot comes from the item's own position, not from its place in the list; DrawEquipSlot
  // turns down positions outside the slots.
  for (size_t i = 0; i < worn.size(); ++i) DrawEquipSlot(&worn[i], worn[i].m_Pos, worn[i].m_Quality);
}

// Returns false only when there is no player. With a null buddy the money and fight power are
// still set, while the name and level labels are left as they are.
bool CSmUIRoleWnd::RefreshRoleInfo(int /*index*/, const SActBuddyInfo* buddy) {
  const SActPlayerInfo* player = GetShownPlayer();
  if (player == nullptr) return false;
  m_cRoleSubWndAttr.RefreshAttr(buddy, player);
  // Money is always the own player's, also while inspecting.
  if (const char* ingots = GetPlayerCurrencyText(eCurrency_Point))
    SetLabelBMFontText(GetLabelBMFont("lab_qian1"), "%s", ingots);
  if (const char* silver = GetPlayerCurrencyText(eCurrency_Money))
    SetLabelBMFontText(GetLabelBMFont("lab_qian2"), "%s", silver);
  if (buddy != nullptr) {
    SetLabelText(GetLabel("lab_ren_mingche"), "%s", buddy->m_strTexts[1].c_str());
    SetLabelText(GetLabel("lab_dengji"), "%d\xBC\xB6", buddy->m_Level);  // "%d级"
  }
  // Fight power belongs to the player, not to the buddy, so it reads the same at every place of
  // the line-up.
  SetLabelBMFontText(m_pWndAttr->GetLabelBMFont("lab_shuzi"), "%u", player->m_CharInfo.m_CreditBoard.m_Value4);
  return true;
}

// Fills the current page of the strip and its neighbours, so that a turn to either side already
// has its figure. At index 0 of 3 the previous side is disabled and the next page gets place 1; at
// index 2 it is the other way round.
void CSmUIRoleWnd::RefreshRoleFigures() {
  // While the strip is moving its pages are left alone; RefreshEquipPanel still goes on to the
  // texts and slots.
  if (m_cRolePicWnd.IsInAction()) return;
  const CSmBuddyMng* buddies = GetCurBuddyMng();
  const int count = buddies != nullptr ? buddies->GetMaxLineupNum() : 0;
  m_cRolePicWnd.setVisible(true);
  ShowRoleFigure(m_nAttrIndex, RolePicture(m_cRolePicWnd.GetCurShowWnd()));
  const bool hasPrevious = m_nAttrIndex - 1 >= 0;
  m_cRolePicWnd.SetPreEnable(hasPrevious);
  if (hasPrevious) ShowRoleFigure(m_nAttrIndex - 1, RolePicture(m_cRolePicWnd.GetPreShowWnd()));
  const bool hasNext = m_nAttrIndex + 1 < count;
  m_cRolePicWnd.SetNextEnable(hasNext);
  if (hasNext) ShowRoleFigure(m_nAttrIndex + 1, RolePicture(m_cRolePicWnd.GetNextShowWnd()));
  m_cRolePicWnd.ResetPagePos();
}

bool CSmUIRoleWnd::ShowRoleFigure(int place, gx::GxNode* picture) {
  CSmBuddyMng* buddies = GetCurBuddyMng();
  if (buddies == nullptr || place < 0 || place >= buddies->GetMaxLineupNum()) return false;
  const SActBuddyInfo* buddy = buddies->GetBuddyInfoByPos(static_cast<uint8_t>(place));
  const SActPlayerInfo* player = GetShownPlayer();
  if (buddy == nullptr || player == nullptr || picture == nullptr) return false;
  // Every place shows the player's own look, whichever companion stands
  // there; the figure is built anew on every redraw.
  if (gx::GxNode* old = picture->getChildByTag(kFigureTag)) picture->removeChild(old, true);
  const SActCharacterInfo& look = player->m_CharInfo;
  CSmPlayer* figure = CSmPlayer::create();
  if (figure == nullptr) return false;
  figure->BuildPlayer(look.m_Sex, look.m_ZhiYe, look.m_strName, look.m_ModelValue, false);
  picture->addChild(figure, 1, kFigureTag);
  // SetName and setName are two different methods, told apart only by the case of the first
  // letter. The first gets an empty text, the second the buddy's first text, so neither call
  // replaces the other.
  figure->SetName("");
  figure->setPosition(gx::GxPoint(picture->getContentSize().width / 2, kFigureFootY));
  figure->setName(buddy->m_strTexts[0]);
  return true;
}

// Goes through DrawEquipSlot with no item, so the strengthen dialog's grid is emptied along with
// the slots here.
void CSmUIRoleWnd::ClearEquipSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) DrawEquipSlot(nullptr, slot, 0);
}

// A null item draws the slot empty: no name, no item in the icon, the empty mark shown. An item
// without a name still gets its icon and hides the mark; only its label is blank.
bool CSmUIRoleWnd::DrawEquipSlot(SGLItemInfo* item, int slot, uint8_t quality) {
  if (slot < 0 || slot >= kSlotCount || m_pEquipGrid[slot] == nullptr) return false;
  CSmLabel* name = m_pEquipName[slot];
  // This writes to the caller's item. From RefreshEquipPanel that is the entry in the item
  // center's own list, from UpdateEquipSlot a local copy.
  if (item != nullptr) item->m_BetterThanEquipped = false;
  if (item != nullptr && !item->m_strName.empty()) {
    if (name != nullptr) name->setColor(GetQualityColor(quality));
    SetLabelText(name, "%s", item->m_strName.c_str());
  } else if (name != nullptr) {
    name->setString("");
  }
  SetItemIconInfo(m_pEquipGrid[slot], item, 0);
  SetNodeShown(m_pEquipGrid[slot]->getChildByTag(kEmptyMarkTag), item == nullptr);
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipStrongDlg.UpdateRoleEquipGrid(item, slot);
  return true;
}

// Redraws a single slot after a change. A change to a role that is not shown is skipped, since
// RefreshEquipPanel reads that role's list when it is turned to.
void CSmUIRoleWnd::UpdateEquipSlot(const SGLItemInfo& item, int roleIndex, bool removed) {
  if (roleIndex != m_nAttrIndex || !HasRole()) return;
  // The item is const here, but DrawEquipSlot resets a flag in the item it is given, hence the
  // copy.
  SGLItemInfo drawn = item;
  DrawEquipSlot(removed ? nullptr : &drawn, item.m_Pos, item.m_Quality);
}

// The two special slots are dealt with first. For the others a first tap shows the item's tip and
// a quick second tap on the same slot takes the item off.
void CSmUIRoleWnd::OnEquipGridClicked(gx::GxObject* sender) {
  auto* slotNode = dynamic_cast<gx::GxNode*>(sender);
  if (slotNode == nullptr) return;
  const int slot = GetNameIndex(slotNode);
  CSmUIBase* ui = GetUI();
  // While inspecting, this slot falls through and behaves like an ordinary equipment slot.
  if (slot == kFashionSlot && m_nCheckRoleInfo == 0) {
    // Whether the bag is showing is read before CloseDlg, while this window is still open, and
    // handed on as the back type.
    const bool bagShown = m_pWndPackage != nullptr && m_pWndPackage->isVisible();
    if (ui != nullptr) ui->m_FashionDressDlg.SetBackType(bagShown ? 1 : 0);
    CloseDlg();
    if (ui != nullptr) ui->m_FashionDressDlg.ShowDlg(true);
    return;
  }
  if (slot == kArtifactSlot) {
    if (ui != nullptr) {
      std::string tip = UTF8ToGB18030("神器系统即将来袭，要一起奋战呦！");
      ui->m_UIMessageTip.ShowTip(tip);
    }
    return;
  }
  gx::GxTimeValue now;
  gx::GxTime::getTimeOfDay(&now, nullptr);
  // Without a role the item is null, and the tap is handled like one on an empty slot.
  SGLItemInfo* item = HasRole() ? GetItemCenter()->GetItemByPos(slot, 1, GetCurPanel(), m_nAttrIndex) : nullptr;
  // Both the node and the time must match. Quick taps on slots A, B, A make no pair, because the
  // tap on B replaced the remembered node.
  const bool secondTap =
      slotNode == m_pEquipTapNode && gx::GxTime::elapsedMilliseconds(&m_tEquipTapTime, &now) < kDoubleTapMs;
  HideItemTips();
  if (secondTap) {
    // Forgetting the node makes a third quick tap count as a first one again, instead of pairing
    // with the second.
    m_pEquipTapNode = nullptr;
    if (item == nullptr) return;
    // Another player's item is only described: nothing names it in a request.
    if (m_nCheckRoleInfo != 0) {
      ShowItemTipAt(*item, slotNode);
      return;
    }
    // The take-off may change the list the item lies in.
    const SGLItemInfo chosen = *item;
    if (ui != nullptr) ui->m_ItemTips.TakeOffEquip(chosen);
    // TakeOffEquip works through the equipment tip and shows it on the way, so the tips hidden
    // above have to be hidden once more.
    HideItemTips();
    return;
  }
  // An empty slot is remembered as well; only the tip below depends on there being an item.
  m_pEquipTapNode = slotNode;
  m_tEquipTapTime = now;
  if (item != nullptr) {
    ShowItemTipAt(*item, slotNode);
    SetNodeShown(slotNode->getChildByTag(kEmptyMarkTag), false);
  }
}
