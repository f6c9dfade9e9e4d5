// The fashion-dress dialog's list: the dresses by VIP level, the cells, a
// touched dress put on or previewed, and the bonus the VIP level gives.
#include <iterator>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/role/ListCells.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/IconParts.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/SoundPlaying.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr float kIconScale = 0.8f;
constexpr int kRefreshSoundSlot = 2;  // 103
// Bonus kind for each label, in the order of kDressBonusLabels and not in numeric order: the last
// label, "lab_ming", takes kind 0. Moving an entry here alone would put a value under the wrong
// label.
constexpr int32_t kBonusKinds[] = {1, 3, 7, 8, 5, 6, 0};
// Name colours go by cell position, not by the dress's VIP level.
const gx::_gxColor3B kCellColours[CSmFashionDressDlg::kCellCount] = {
    {255, 255, 255}, {91, 232, 87}, {86, 101, 249}, {255, 30, 247}, {255, 123, 17}};
const gx::_gxColor3B kReachedColour = {255, 255, 255};
const gx::_gxColor3B kOutOfReachColour = {127, 127, 127};
const gx::_gxColor3B kCurrentCaptionColour = {154, 181, 249};
const gx::_gxColor3B kTrialCaptionColour = {226, 39, 39};

int PlayerVipLevel() { return g_GameData.m_sVipInfo.m_VipLevel; }

// Null both without a scene and when the scene's self player is not a CSmPlayer, so callers need a
// single check.
CSmPlayer* SelfFigure() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmPlayer*>(scene->GetSelfPlayer()) : nullptr;
}

// Each dialog window of a list cell.
template <class Visit>
void ForEachCellWindow(gx::GxNode* cell, Visit visit) {
  // A null cell is accepted, which lets RefreshDressInfo pass on the result of cellAtIndex
  // unchecked.
  gx::GxArray* children = cell != nullptr ? cell->getChildren() : nullptr;
  if (children == nullptr) return;
  for (gx::GxObject* child : *children) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) visit(window);
  }
}

}  // namespace

void CSmFashionDressDlg::BuildDressList() {
  // Cleared before the figure check, so without an own figure the list ends up empty instead of
  // keeping the dresses of an earlier call.
  m_DressList.clear();
  CSmPlayer* self = SelfFigure();
  if (self == nullptr) return;
  for (const auto& [id, dress] : GetFashionDressTable().GetMap()) {
    // The level is the key and emplace does not overwrite: if two dresses of the profession both
    // need level 3, the one met first stays and the other is not listed.
    if (dress.m_nProfession == self->GetProfession()) m_DressList.emplace(dress.m_nVipLevel, id);
  }
}

int CSmFashionDressDlg::GetDressIdAt(unsigned n) const {
  if (n >= m_DressList.size()) return 0;
  // Counts along the map's ascending levels: with dresses at levels 0, 3 and 6, n = 1 gives the
  // level 3 dress. The check above keeps the step from running past the end.
  return std::next(m_DressList.begin(), static_cast<std::ptrdiff_t>(n))->second;
}

int CSmFashionDressDlg::GetBestDressId() const {
  int best = 0;
  for (const auto& [vipLevel, id] : m_DressList) {
    // Levels ascend, so the first one out of reach ends the search. With dresses at 0, 3 and 6 and
    // a player at level 4, the loop passes 0 and 3, stops at 6 and returns the level 3 dress.
    if (vipLevel > PlayerVipLevel()) break;
    best = id;
  }
  return best;
}

void CSmFashionDressDlg::SetDressIcon(gx::GxNode* node, const SExcelFashionDress& dress) {
  SGLItemInfo record;
  // The dress is drawn through the ordinary item icon, so a temporary item record is made up for
  // it. Clear comes first, as just the kind, icon and level are filled in afterwards.
  record.Clear();
  record.m_Kind = kItemKind_Goods;
  record.m_Icon = static_cast<uint32_t>(dress.m_nItemValues[0]);
  record.m_Level = static_cast<uint8_t>(dress.m_nItemValues[1]);
  SetItemIconInfo(node, &record, 0);
}

void CSmFashionDressDlg::SetAttrLabel(CSmLabel* label, const SExcelFashionDress& dress, int32_t kind) {
  SetTTFLabelText(label, "+%d", dress.GetBonus(kind));
}

void CSmFashionDressDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  // Besides being the scroll callback, this is called by RefreshDressInfo to redraw cells in
  // place, so a row may still show an earlier state and both outcomes below set the name and icon
  // again.
  if (row == nullptr || m_DressList.empty()) return;
  CSmLabel* name = row->GetLabel("lab_mingcheng");
  gx::GxMenuItem* icon = row->GetMenuItem("gol1");
  if (icon != nullptr) {
    icon->setEnabled(false);
    icon->setScale(kIconScale);
  }
  // Compares with m_SelectedIndex, which must therefore be updated before the cells are redrawn.
  if (gx::GxNode* mark = row->FindWnd("lin_2")) mark->setVisible(static_cast<int>(index) == m_SelectedIndex);
  // A cell past the profession's dresses stays empty.
  SExcelFashionDress dress;
  if (index >= m_DressList.size() || !GetFashionDress(GetDressIdAt(index), dress)) {
    SetTTFLabelText(name, "%s", "");
    if (icon != nullptr) SetItemIconInfo(icon, nullptr, 0);
    return;
  }
  if (name != nullptr) {
    // The text returned by GetTextByID lives until this call ends, so its c_str() must not be kept
    // for later.
    SetTTFLabelText(name, "%s", GetTextByID(static_cast<uint32_t>(dress.m_nDescText)).c_str());
    if (index < static_cast<unsigned>(kCellCount)) name->setColor(kCellColours[index]);
  }
  if (icon == nullptr) return;
  SetDressIcon(icon, dress);
  // The picture is looked up after SetDressIcon has set the icon. A dress that needs level 3 is
  // tinted white at VIP 3 and grey at VIP 2.
  if (auto* picture = dynamic_cast<gx::GxRGBAProtocol*>(icon->getChildByTag(kIconPictureTag))) {
    picture->setColor(PlayerVipLevel() >= dress.m_nVipLevel ? kReachedColour : kOutOfReachColour);
  }
}

void CSmFashionDressDlg::tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) {
  if (!isVisible() || cell == nullptr) return;
  int row = -1;
  bool touched = false;
  // The first window holding "gol1" decides the row, and the flag keeps later windows of the cell
  // from changing it. If none is found, row stays -1 and the touch is dropped.
  ForEachCellWindow(cell, [&](CSmUIXMLBase* window) {
    if (touched || window->GetMenuItem("gol1") == nullptr) return;
    ListCellOf(window, row);
    touched = true;
  });
  // Only a cell that holds a dress of the table acts.
  if (row < 0 || static_cast<size_t>(row) >= m_DressList.size()) return;
  const int id = GetDressIdAt(static_cast<unsigned>(row));
  SExcelFashionDress dress;
  if (!GetFashionDress(id, dress)) return;
  // Selected before the VIP check, so a dress out of reach is still previewed by the refresh at
  // the end; the request and the change of the own figure are left out for it.
  m_SelectedIndex = row;
  m_SelectedDressId = id;
  if (PlayerVipLevel() >= dress.m_nVipLevel) {
    // The local record changes without waiting for a reply, so the next ShowDlg already starts on
    // this dress.
    if (SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo()) player->m_CharInfo.m_ModelValue = id;
    SCC2GS_Item_ChangeFashionDress request;
    request.m_FashionID = id;
    SendMsgClientToGameServer(NMSG_C_GS_Item_ChangeFashionDress, request, false);
    if (CSmPlayer* self = SelfFigure()) self->ChangeFashionDress(id, false);
  }
  RefreshDressInfo();
}

void CSmFashionDressDlg::RefreshDressInfo() {
  if (SelfFigure() == nullptr) return;
  // Rebuilt ahead of the cells, because OnScrollWndScroll and GetBestDressId both read the list.
  BuildDressList();
  const int vipLevel = PlayerVipLevel();
  SExcelFashionDress dress;
  GetFashionDress(m_SelectedDressId, dress);
  CSmTableView* table = m_pListWnd != nullptr ? m_pListWnd->GetTableView() : nullptr;
  for (unsigned row = 0; table != nullptr && row < static_cast<unsigned>(kCellCount); ++row) {
    ForEachCellWindow(table->cellAtIndex(row), [&](CSmUIXMLBase* window) { OnScrollWndScroll(window, row); });
  }
  if (m_pFigureNode != nullptr) ShowRoleFigure();
  if (m_pCaption != nullptr) {
    // For a player at VIP 4, a dress needing 3 gets the current-bonus caption, and one needing 6
    // gets the trial caption with 6 in it.
    const bool reached = vipLevel >= dress.m_nVipLevel;
    m_pCaption->setColor(reached ? kCurrentCaptionColour : kTrialCaptionColour);
    m_pCaption->setString(reached ? "当前时装属性加成:"
                                  : FormatToString("VIP%d级时装属性加成(试用不享有加成):", dress.m_nVipLevel).c_str());
  }
  // Below the VIP level the bonus is that of the best dress it allows.
  if (dress.m_nVipLevel < vipLevel) GetFashionDress(GetBestDressId(), dress);
  // With dresses at levels 0, 3 and 6 and a player at level 4, choosing the level 0 dress shows
  // the level 3 bonus, while choosing the level 6 dress shows that dress's own values under the
  // trial caption.
  for (size_t i = 0; i < m_pBonusLabels.size(); ++i) {
    if (m_pBonusLabels[i] != nullptr) SetAttrLabel(m_pBonusLabels[i], dress, kBonusKinds[i]);
  }
  // Plays on every refresh that gets past the figure check, so on opening the dialog as well as on
  // a touch.
  PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kRefreshSoundSlot]);
}
