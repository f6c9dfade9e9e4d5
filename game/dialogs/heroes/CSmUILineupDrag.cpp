// The line-up dialog's drags and refining. A drag takes a companion from a
// bench head or an open place; its drop decides the change, which is
// written into the own line-up at once and sent to the game server.
#include <utility>

#include "game/dialogs/heroes/CSmUILineup.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameStateHooks.h"
#include "game/ui/SkillIcon.h"
#include "gx/input/GxTouch.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/sprites/GxSprite.h"

namespace {

// Turns a drag into one pending change, m_Change, which holds the companion, the place it came
// from and the place it goes to. StartDrag fills in the first two and OnEndDrag the last;
// ApplyLineupChange then checks it, has MoveFromBench or MoveBetweenPlaces alter the own manager,
// redraws and sends it. The bench counts as place 255 at either end. Refining is separate: a
// question first, then a request for the selected companion.
constexpr int kDragImageZ = 35;
constexpr uint8_t kRefineOperation = 2;

}  // namespace

bool CSmUILineup::IsLineupTutorial() {
  const CSmUIBase* ui = GetUI();
  const int type = ui != nullptr ? ui->m_UINewHand.GetCurNewHandType() : -1;
  return type == 4 || type == 25;
}

void CSmUILineup::ClearChange() { m_Change = S_C_GS_GodLineupChange(); }

int CSmUILineup::PlaceOf(gx::GxNode* node) const {
  for (int p = 0; p < kPlaces; ++p) {
    if (node != nullptr && m_pPlaces[p] == node) return p;
  }
  return -1;
}

int CSmUILineup::BenchHeadOf(gx::GxNode* node) const {
  for (int i = 0; i < kBenchHeads; ++i) {
    if (node != nullptr && m_pBenchHeads[i] == node) return i;
  }
  return -1;
}

void CSmUILineup::SetDragImage(gx::GxNode* cardHead) {
  if (cardHead == nullptr) {
    if (m_pDragImage != nullptr) m_pDragImage->setVisible(false);
    if (m_pDragSource != nullptr) m_pDragSource->setVisible(true);
    m_pDragSource = nullptr;
    return;
  }
  // Created at the first drag and reused after that, so m_PlaceSize must be set by then. If
  // creation fails, nothing is hidden and the card head stays visible.
  if (m_pDragImage == nullptr) {
    m_pDragImage =
        gx::GxRenderTexture::create(static_cast<int>(m_PlaceSize.width), static_cast<int>(m_PlaceSize.height));
    if (m_pDragImage == nullptr) return;
    m_pDragImage->retain();
    addChild(m_pDragImage, kDragImageZ);
  }
  // The card head's window is drawn from the texture's origin, then put back.
  gx::GxNode* window = cardHead->getParent();
  const gx::GxPoint home = window->getPosition();
  m_pDragImage->beginWithClear(0, 0, 0, 0, 0, 0);
  window->setPosition(gx::GxPoint(0, 0));
  window->visit();
  window->setPosition(home);
  m_pDragImage->end();
  m_pDragImage->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  m_pDragImage->setVisible(true);
  m_pDragSource = cardHead;
  // Hidden only after visit, otherwise the snapshot would lack the card head. m_pDragSource
  // remembers it so that the null call can show it again.
  cardHead->setVisible(false);
}

void CSmUILineup::StartDrag(gx::GxNode* window, uint32_t buddyID, uint8_t source) {
  if (gx::GxSprite* head = FindCardHead(window)) SetDragImage(head);
  ShowBuddyDetail(buddyID);
  m_Change.m_BuddyID = buddyID;
  m_Change.m_FromPos = source;
}

void CSmUILineup::OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) {
  // A second drag begun while the picture is up would overwrite the pending change of the first.
  if (m_pDragImage != nullptr && m_pDragImage->isVisible()) return;
  if (const int head = BenchHeadOf(node); head >= 0) {
    if (m_BenchIDs[head] == kNoID) {
      ClearChange();
    } else {
      if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.StopDragGuide();
      StartDrag(node, m_BenchIDs[head], kBench);
    }
  } else if (const int place = PlaceOf(node); place >= 0) {
    if (m_PlaceIDs[place] == kNoID) {
      ClearChange();
    } else {
      StartDrag(node, m_PlaceIDs[place], static_cast<uint8_t>(place));
    }
  }
  if (m_pDragImage == nullptr) return;
  // The picture keeps the grabbed point of the window under the finger: its
  // centre lies as far from the finger as the window's centre did.
  const gx::GxPoint local = node->convertToNodeSpace(touch->getLocation());
  // With a window of 100 by 140 grabbed at (30, 100) the offset is (-20, 30), so PlaceDragImage
  // puts the centre at the finger's x + 20 and y - 30.
  m_DragOffset = gx::GxPoint(local.x - m_PlaceSize.width / 2, local.y - m_PlaceSize.height / 2);
  PlaceDragImage(touch);
}

void CSmUILineup::PlaceDragImage(gx::GxTouch* touch) {
  const gx::GxPoint at = convertToNodeSpace(touch->getLocation());
  m_pDragImage->setPosition(gx::GxPoint(at.x - m_DragOffset.x, at.y - m_DragOffset.y));
}

void CSmUILineup::OnMoveDrag(gx::GxNode*, gx::GxTouch* touch) {
  if (m_pDragImage != nullptr) PlaceDragImage(touch);
}

void CSmUILineup::OnEndDrag(gx::GxNode*, gx::GxTouch* touch) {
  const int place = PlaceOf(GetWndAtPoint(touch->getLocation(), nullptr));
  // Only an exact hit on a place window counts. A drop elsewhere becomes 255, so a bench drag
  // dropped off the places has equal ends and changes nothing.
  m_Change.m_ToPos = place >= 0 ? static_cast<uint8_t>(place) : kBench;
  ApplyLineupChange(false);
  m_Change.m_FromPos = kBench;
}

// A companion that already stands in the line-up is refused, so that this drop cannot put the same
// id on two places.
bool CSmUILineup::MoveFromBench() {
  CSmBuddyMng* own = GetMyBuddyMng();
  const uint32_t id = m_Change.m_BuddyID;
  if (own->GetLineupPos(id) != CSmBuddyMng::kNoPos) return false;
  const uint32_t self = GetGameStateHooks().GetSelfBuddyExcelID();
  // The player's own companion may not leave the line-up, so nothing may be dropped on its place.
  // An own id of kNoID skips the check.
  if (self != kNoID && own->GetBuddyIDByPos(m_Change.m_ToPos) == self) {
    if (CSmUIBase* ui = GetUI()) {
      std::string tip = UTF8ToGB18030("主角不能下阵！");
      ui->m_UIMessageTip.ShowTip(tip);
    }
    return false;
  }
  // The companion standing there goes back to the bench; the place keeps its
  // grid index.
  own->SetBuddy(m_Change.m_ToPos, id);
  GetGameStateHooks().SetLineupFreeNum(GetFreeLineupNum());
  return true;
}

// The pending companion must still stand on the from place, because a line-up from the server may
// have replaced the own one during the drag.
bool CSmUILineup::MoveBetweenPlaces() {
  CSmBuddyMng* own = GetMyBuddyMng();
  const uint8_t from = m_Change.m_FromPos;
  const uint8_t to = m_Change.m_ToPos;
  // Dragging a companion off the line-up does nothing.
  if (own->GetBuddyIDByPos(from) != m_Change.m_BuddyID || to == kBench) return false;
  // The from place is written first: the id on the target has to be read before the next line
  // overwrites it.
  own->SetBuddy(from, own->GetBuddyIDByPos(to));
  own->SetBuddy(to, m_Change.m_BuddyID);
  SGodLineupSInfo& lineup = own->GetLineupInfoW();
  // The grid indices are swapped too, so each companion keeps its own: with 7 at place 2 and 5 at
  // place 4, a drag from 2 to 4 leaves 5 at 2 and 7 at 4.
  std::swap(lineup.m_Pos[from], lineup.m_Pos[to]);
  return true;
}

void CSmUILineup::ApplyLineupChange(bool silent) {
  // Done before any of the returns below, so that a refused or empty drop also brings the card
  // head back.
  SetDragImage(nullptr);
  CSmBuddyMng* own = GetMyBuddyMng();
  if (own == nullptr) return;
  const uint8_t from = m_Change.m_FromPos;
  const uint8_t to = m_Change.m_ToPos;
  // A locked place (at or past the count) takes a drop like an open one: the
  // server decides.
  const auto valid = [](uint8_t pos) { return pos == kBench || pos < SGodLineupSInfo::kSlotCount; };
  if (from == to || m_Change.m_BuddyID == kNoID || !valid(from) || !valid(to)) return;
  if (!(from == kBench ? MoveFromBench() : MoveBetweenPlaces())) return;
  RefreshLineup();
  SendMsgClientToGameServer(NMSG_C_GS_GodLineupChange, m_Change, false);
  ClearChange();
  if (CSmUIBase* ui = GetUI(); !silent && ui != nullptr && IsLineupTutorial()) ui->m_UINewHand.ShowNextPoint();
}

void CSmUILineup::OnRefineBuddy() {
  if (m_SelectedBuddy == kNoID) return;
  if (m_SelectedBuddy == GetGameStateHooks().GetSelfBuddyExcelID()) {
    ShowMsgBox(UTF8ToGB18030("主角不能萃炼！"));
    return;
  }
  // The request goes out only from the callback, which keeps a bare pointer to the dialog; the
  // dialog must outlive the box.
  ShowMsgBox(UTF8ToGB18030("确实要萃炼该伙伴？萃炼后将删除伙伴，获得该伙伴对应五行属性的五行丹"), true,
               [this] { OnRefineConfirm(); });
}

void CSmUILineup::OnRefineConfirm() {
  S_C_GS_Buddy request;
  request.m_Operation = kRefineOperation;
  request.m_BuddyID = m_SelectedBuddy;
  SendMsgClientToGameServer(NMSG_C_GS_Buddy, request, false);
}
