// The summon dialog's requests with their refusals (silver, free summons,
// bag room, VIP rights, ingots), and the bag's drags: a soul dropped on an
// empty cell moves there, a tap shows its tip.
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"

#include <initializer_list>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/SoulIcon.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// May be null; the callers below then count the player's silver and ingots as 0.
const SActPlayerInfo* SummonerInfo() { return GetSceneHooks().GetPlayerInfo(); }

bool HasVipRight(int right) { return g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[right] != 0; }

// The values go into the message in the order given; an empty list, as lighting level 4 uses,
// sends the message without any value.
void SendSimple(uint16_t id, std::initializer_list<int> values) {
  SSimpleComMsg request;
  for (int value : values) request.AddInt(value);
  SendMsgClientToGameServer(id, request, false);
}

}  // namespace

// The box's OK looks the UI up again when it is pressed, so nothing of this dialog has to live as
// long as the box.
void CSmUIMingGeZhaoHun::ShowVipRefusal() {
  ShowMsgBox(UTF8ToGB18030("VIP权限不足，无法使用该功能，是否前往提升VIP等级?"), true,
               [] {
                 if (CSmUIBase* ui = GetUI()) ui->m_UIMissionSelDlg.OnGoVipOK();
               });
}

// The level counts from 1, the cost index from 0. A free summon left skips only the silver check;
// the bag check below holds for free and paid summons alike.
bool CSmUIMingGeZhaoHun::RefuseSummon(int level) const {
  const SMingGeData& data = g_GameData.m_MingGeData;
  if (g_GameData.m_sVipInfo.GetLeftCount(kFreeSummonCounter) == 0) {
    const SActPlayerInfo* player = SummonerInfo();
    const long long silver = player != nullptr ? player->GetMoney() : 0;
    if (silver < GetSummonCost(level - 1)) {
      ShowMsgBox(UTF8ToGB18030("银两不足，无法招魂。是否前往财神到进行招财?"), true, [] {
        if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnZhaoCaiClicked();
      });
      return true;
    }
  }
  if (static_cast<long long>(data.m_SoulBag.size()) == data.m_BagSize) {
    ShowMsgBox(UTF8ToGB18030("魂魄背包已满！无法招魂"));
    return true;
  }
  return false;
}

// A null sender, or one that is none of the level buttons, counts as level 1; the button at index
// 3 gives level 4.
void CSmUIMingGeZhaoHun::OnSummonClicked(gx::GxObject* sender) {
  int level = 1;
  for (int i = 0; i < kLevels; ++i) {
    if (sender != nullptr && sender == static_cast<gx::GxObject*>(m_pLevelButtons[i])) level = i + 1;
  }
  if (RefuseSummon(level)) return;
  // Clears the soul of the last summon before the request goes out, so the old one is not taken
  // for the new answer. A refused summon leaves it in place.
  SetIconLevelName(m_pSummoned, nullptr, true, true);
  SendSimple(NMSG_C_GS_MINGGE_Summon, {level});
}

// The checks run in the order VIP right, free lighting or ingots, already lit, and the first one
// that fails ends the press with its own box.
void CSmUIMingGeZhaoHun::OnLightLevel4Clicked() {
  if (!HasVipRight(kLightRight)) {
    ShowVipRefusal();
    return;
  }
  if (g_GameData.m_sVipInfo.GetLeftCount(kFreeLightCounter) == 0) {
    const SActPlayerInfo* player = SummonerInfo();
    if ((player != nullptr ? player->GetPoint() : 0) < GetLightCost()) {
      ShowMsgBox(UTF8ToGB18030("您的元宝不够，前去购买？"), true, [] {
        if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnAddMoneyPointClicked();
      });
      return;
    }
  }
  // The index counts from 0, so 3 is level 4.
  if (g_GameData.m_MingGeData.IsSummonLevelOpen(3)) {
    ShowMsgBox(UTF8ToGB18030("当前4级聚魂已点亮"));
    return;
  }
  SendSimple(NMSG_C_GS_MINGGE_LightLevel4, {});
}

void CSmUIMingGeZhaoHun::OnBatchSummonClicked() {
  if (!HasVipRight(m_nBatchMode == 0 ? kBatch10Right : kBatch100Right)) {
    ShowVipRefusal();
    return;
  }
  // The loop runs to its end, so the highest visible level button decides: with levels 1 and 3
  // visible it is 3. The level serves only the checks here; the request carries just the batch
  // mode.
  int level = 1;
  for (int i = 0; i < kLevels; ++i) {
    if (m_pLevelButtons[i] != nullptr && m_pLevelButtons[i]->isVisible()) level = i + 1;
  }
  if (RefuseSummon(level)) return;
  SendSimple(NMSG_C_GS_MINGGE_BatchSummon, {m_nBatchMode});
}

void CSmUIMingGeZhaoHun::OnSortClicked() {
  SCC2GS_Item_PanelSort sort;
  sort.m_Panel = kBagPanel;
  SendMsgClientToGameServer(NMSG_C_GS_Item_PanelSort, sort, false);
}

// The null check keeps a null node from matching a cell that was not found in the layout; -1 means
// the node is no bag cell.
int CSmUIMingGeZhaoHun::BagCellOf(gx::GxNode* node) const {
  for (int i = 0; i < kSoulBagCells; ++i) {
    if (node != nullptr && m_pBagCells[i] == node) return i;
  }
  return -1;
}

void CSmUIMingGeZhaoHun::OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) {
  // While one soul is being dragged, a second drag is ignored, so the first cell's hidden icon is
  // not lost track of.
  if (m_DragIcon.IsShown()) return;
  const int from = BagCellOf(node);
  const SGLItemInfo* soul = from >= 0 ? FindBagSoulAt(SoulBagPos(from)) : nullptr;
  if (soul == nullptr) return;
  m_DragIcon.Begin(GetRootWnd(), node, node->getChildByTag(kSoulEffectTag), *soul);
  m_DragIcon.Move(touch);
}

void CSmUIMingGeZhaoHun::OnMoveDrag(gx::GxNode*, gx::GxTouch* touch) { m_DragIcon.Move(touch); }

void CSmUIMingGeZhaoHun::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent*) {
  // The tip is hidden before the drag ends, because a tap shows it again from within OnEndDrag.
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
  if (m_pDragNode == nullptr) return;
  gx::GxNode* node = m_pDragNode;
  m_pDragNode = nullptr;
  OnEndDrag(node, touch);
}

void CSmUIMingGeZhaoHun::OnEndDrag(gx::GxNode* dragged, gx::GxTouch* touch) {
  // Runs before the checks below, so the cell gets its icon and labels back however the drop turns
  // out.
  m_DragIcon.End();
  const int from = BagCellOf(dragged);
  if (from < 0) return;
  const SGLItemInfo* soul = FindBagSoulAt(SoulBagPos(from));
  if (soul == nullptr) return;
  gx::GxNode* under = GetDragNodeAt(touch->getLocation());
  // Released over the cell it started from: this is a tap, not a move.
  if (under == dragged) {
    if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.ShowMingGeTipAt(*soul, m_TipPos);
    return;
  }
  const int to = BagCellOf(under);
  if (to < 0) return;
  const uint16_t target = SoulBagPos(to);
  if (FindBagSoulAt(target) != nullptr) {
    if (soul->m_SoulLevel >= soul->m_SoulMaxLevel) ShowMsgBox(UTF8ToGB18030("操作失败！该魂魄已到最大等级，无法吞噬"));
    return;
  }
  // The last page can reach past the bag's size. With a size of 12, page 2 covers positions 9 to
  // 17, and a drop on 12 or higher is ignored.
  if (target >= g_GameData.m_MingGeData.m_BagSize) return;
  SCC2GS_Item_MovePos request;
  SItemMovePosInfo& info = request.m_Info;
  info.m_ItemID = soul->m_ItemID;
  info.m_SrcPanel = kBagPanel;
  info.m_SrcPos = soul->m_Pos;
  info.m_DstPanel = kBagPanel;
  info.m_DstPos = target;
  info.m_RoleGridIndex = 0;
  SendMsgClientToGameServer(NMSG_C_GS_Item_MovePos, request, false);
  // A copy, because soul points into the bag's own vector and must not be relied on once the bag
  // changes. The move is shown at once, without waiting for the server.
  SGLItemInfo moved = *soul;
  moved.m_Pos = target;
  DelMingGeItem(moved, kBagPanel, -1);
  AddMingGeItem(moved, kBagPanel, -1);
}
