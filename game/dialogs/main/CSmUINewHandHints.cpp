// The guide's layout and hints: the drag and slide hints, the arrows and
// backups, the idle reminder and the menu lookups.
#include "game/dialogs/main/CSmUINewHand.h"

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeShown.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The guide's arrows, drag picture and idle countdown below share these values. Hint times are in
// seconds, while the idle values are counts of the one-second timer.
constexpr int kDragTextureZ = 130;
constexpr int kTaskArrowZ = 50;
constexpr float kHintMove = 2.0f;
constexpr float kHintWait = 1.0f;
constexpr float kSlideDistance = 20;
constexpr int kIdleStart = 3;
constexpr int kIdleLong = 10;
constexpr int kIdleLevel = 16;

// The value a table pairs with key, or 255.
template <size_t N>
uint8_t MappedValue(const std::pair<uint8_t, uint8_t> (&table)[N], uint8_t key) {
  // No match gives 255, the same value as kNoType. For example, type 16 in the top bar table gives
  // 2, and type 17 gives 255.
  for (const auto& [from, to] : table) {
    if (from == key) return to;
  }
  return 255;
}

gx::GxPoint WorldOrigin(gx::GxNode* node) { return node->convertToWorldSpace(gx::GxPoint(0, 0)); }

// Places the node at from, then moves it to to and waits, for ever.
void RunHint(gx::GxNode* node, const gx::GxPoint& from, const gx::GxPoint& to) {
  // Stopping first keeps a second call from stacking two endless movements on one node.
  node->stopAllActions();
  // One round lasts three seconds: an instant jump to the start, two seconds of movement and one
  // second of rest. The jump has to be inside the sequence, because the move has an absolute end
  // and from the second round on the node would already stand there.
  auto* once = static_cast<gx::GxActionInterval*>(gx::GxSequence::create(
      gx::GxPlace::create(from), gx::GxMoveTo::create(kHintMove, to), gx::GxDelayTime::create(kHintWait), nullptr));
  node->runAction(gx::GxRepeatForever::create(once));
}

}  // namespace

bool CSmUINewHand::BuildDlg() {
  if (!BuildByXml("ui_NewHand_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  for (size_t i = 0; i < m_pArrows.size(); ++i) {
    m_pArrows[i] = FindWnd("pic_Arrows_" + std::to_string(i));
    SetNodeShown(m_pArrows[i], false);
  }
  for (size_t i = 0; i < m_pBackups.size(); ++i) m_pBackups[i] = GetImage("pic_backup_" + std::to_string(i));
  CSmUIBase* ui = GetUI();
  // The task arrow belongs to the main screen's right window and not to this layout, so it is
  // found only if the main screen was built before the guide. Otherwise the pointer stays null and
  // the guide works without it.
  CSmUIXMLBase* right = ui != nullptr ? ui->m_UIMain.GetWindow("wnd_right") : nullptr;
  m_pTaskArrow = right != nullptr ? right->FindWnd("pic_Arrows_Task") : nullptr;
  if (m_pTaskArrow != nullptr) {
    m_pTaskArrow->setVisible(false);
    m_pTaskArrow->setZOrder(kTaskArrowZ);
  }
  m_pDragBody = GetImage("pic_DragBody");
  SetNodeShown(m_pDragBody, false);
  SetNodeShown(FindWnd("txt_bg"), false);
  if (gx::GxNode* text = GetLabel("txt_1")) text->setVisible(false);
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUINewHand::OnIdleTimer), 1.0f);
  // The guide's own layer stays visible, and its parts are shown and hidden one by one.
  setVisible(true);
  return true;
}

// Switches arrows and backups together. Whatever show says, a running drag hint ends here and the
// target index goes back to 0. The texture is kept for the next drag hint, and only the sprite
// pointer is dropped.
void CSmUINewHand::ShowGuideParts(bool show) {
  for (gx::GxNode* arrow : m_pArrows) SetNodeShown(arrow, show);
  for (gx::GxNode* backup : m_pBackups) SetNodeShown(backup, show);
  if (m_pDragSprite != nullptr) {
    m_pDragSprite->stopAllActions();
    m_pDragSprite->setVisible(false);
    m_pDragSprite = nullptr;
    m_pointIndex = 0;
  }
  SetNodeShown(m_pDragBody, false);
}

void CSmUINewHand::StopDragGuide() {
  // The pointer and the target index stay as they are, so the next ShowGuideParts still sees a
  // drag hint and resets the index.
  if (m_pDragSprite == nullptr) return;
  m_pDragSprite->stopAllActions();
  m_pDragSprite->setVisible(false);
}

// Shows a picture of the target at m_pointIndex gliding to the target after it. A completed hint
// uses up two targets: index 0 takes targets 0 and 1 and ends at 2. When a node is missing the
// index has moved by one only.
void CSmUINewHand::ShowDragHint() {
  if (m_curStep >= m_steps.size() || m_pointIndex + 1 >= m_steps[m_curStep].m_Targets.size()) return;
  // This may set m_pointIndex back to 0 after the range check above. The check still holds, since
  // a smaller index leaves at least as many targets ahead.
  ShowGuideParts(false);
  gx::GxNode* source = TargetNode(m_pointIndex);
  gx::GxNode* destination = TargetNode(m_pointIndex + 1);
  ++m_pointIndex;
  if (source == nullptr || destination == nullptr) return;
  gx::GxPoint from = WorldOrigin(source);
  gx::GxPoint to = WorldOrigin(destination);
  from.x -= g_ScreenOffset.x;
  to.x -= g_ScreenOffset.x;
  const gx::GxSize size = source->getContentSize();
  // Made once and reused by later drag hints, with three times the width and height of the first
  // source: a 60 by 60 control gives 180 by 180.
  if (m_pRenderTexture == nullptr) {
    m_pRenderTexture = gx::GxRenderTexture::create(static_cast<int>(size.width) * 3, static_cast<int>(size.height) * 3);
    if (m_pRenderTexture != nullptr) addChild(m_pRenderTexture, kDragTextureZ);
  }
  if (m_pRenderTexture == nullptr) return;
  // The source drawn a little above the hand that drags it.
  const gx::GxPoint place = source->getPosition();
  // The live control is moved only while it is drawn into the texture. Its place must be restored
  // after end(), or the real control would jump on the screen.
  source->setPosition(gx::GxPoint(0, 1.5f * size.height));
  m_pRenderTexture->beginWithClear(0, 0, 0, 0, 0, 0);
  source->visit();
  if (m_pDragBody != nullptr) {
    m_pDragBody->setVisible(true);
    m_pDragBody->visit();
  }
  m_pRenderTexture->end();
  source->setPosition(place);
  SetNodeShown(m_pDragBody, false);
  m_pDragSprite = m_pRenderTexture->getSprite();
  if (m_pDragSprite == nullptr) return;
  m_pDragSprite->setAnchorPoint(gx::GxPoint(0, 0.5f));
  m_pDragSprite->setVisible(true);
  RunHint(m_pDragSprite, from, to);
  ++m_pointIndex;
  for (gx::GxNode* arrow : m_pArrows) SetNodeShown(arrow, false);
}

// Moves the drag body itself, without a texture, 20 units to the right of the target and starts
// over: from (300, 40) to (320, 40). The index advances even when the target is not found, so the
// step does not stick on it.
void CSmUINewHand::ShowSlideHint() {
  if (m_curStep >= m_steps.size() || m_pointIndex >= m_steps[m_curStep].m_Targets.size()) return;
  ShowGuideParts(false);
  gx::GxNode* target = TargetNode(m_pointIndex);
  if (target != nullptr && m_pDragBody != nullptr) {
    const gx::GxPoint start = WorldOrigin(target);
    m_pDragBody->setVisible(true);
    RunHint(m_pDragBody, start, gx::GxPoint(start.x + kSlideDistance, start.y));
  }
  ++m_pointIndex;
  for (gx::GxNode* arrow : m_pArrows) SetNodeShown(arrow, false);
}

void CSmUINewHand::OnIdleTimer(float /*dt*/) {
  const CSmUIBase* ui = GetUI();
  // The countdown pauses while the top bar is hidden, and a negative count switches the reminder
  // off.
  if (ui == nullptr || !CSmUIBase::IsShown(ui->m_UIMainUp) || m_idleCount < 0) return;
  if (m_idleCount == 0) {
    // CheckIdleHint must come before ResetIdleCount: it may set a positive count, which
    // ResetIdleCount then turns into -1 from level 16 on.
    if (m_pTaskArrow == nullptr || !m_pTaskArrow->isVisible()) CheckIdleHint(true, false);
    ResetIdleCount(false);
  }
  // Also runs after a reset, so a count of 3 goes on as 2 and the next check follows three ticks
  // later.
  --m_idleCount;
}

void CSmUINewHand::ResetIdleCount(bool check) {
  if (ShowLevel() >= kIdleLevel) {
    m_idleCount = -1;
    return;
  }
  // Only raises the count: 1 becomes 3, but 7 stays 7. With check set, CheckIdleHint then puts it
  // at 3 in either case.
  m_idleCount = std::max(m_idleCount, kIdleStart);
  if (check) CheckIdleHint(false, false);
}

void CSmUINewHand::CheckIdleHint(bool show, bool longDelay) {
  CSmUIBase* ui = GetUI();
  const CSmScene* scene = GetScene();
  const bool specialMap = scene != nullptr && scene->GetMapID() == g_GameData.m_wSpecialMapID;
  bool due = show && ShowLevel() < kIdleLevel && ui != nullptr && CSmUIBase::IsShown(ui->m_UIMainUp) &&
             CSmUIBase::IsShown(ui->m_UIMain) && !ui->IsAnyBgDlgVisible() && !specialMap;
  // A visible arrow means that a step is being shown, and the reminder must not compete with it.
  for (gx::GxNode* arrow : m_pArrows) due = due && !(arrow != nullptr && arrow->isVisible());
  if (due) {
    setVisible(true);
    return;
  }
  // Also reached with show false, which is how callers take the reminder away and restart the
  // countdown at 3 or 10.
  SetNodeShown(m_pTaskArrow, false);
  m_idleCount = longDelay ? kIdleLong : kIdleStart;
}

uint8_t CSmUINewHand::GetTopBarMenuIndex(uint8_t type) {
  constexpr std::pair<uint8_t, uint8_t> kTable[] = {{8, 4}, {16, 2}, {26, 3}, {36, 5}};
  return MappedValue(kTable, type);
}

uint8_t CSmUINewHand::GetMainMenuIndex(uint8_t type) {
  constexpr std::pair<uint8_t, uint8_t> kTable[] = {{30, 2}, {31, 1}};
  return MappedValue(kTable, type);
}

uint8_t CSmUINewHand::GetMainMenu2Index(uint8_t type) {
  constexpr std::pair<uint8_t, uint8_t> kTable[] = {{38, 1}, {39, 2}, {40, 3}, {41, 4},
                                                    {42, 5}, {43, 6}, {44, 7}, {45, 0}};
  return MappedValue(kTable, type);
}

// Not the inverse of GetTopBarMenuIndex: type 16 gives index 2, but index 2 gives type 4. The two
// main menu pairs are inverses of each other, so a new entry there belongs in both tables.
uint8_t CSmUINewHand::GetTopBarMenuType(uint8_t index) {
  constexpr std::pair<uint8_t, uint8_t> kTable[] = {{0, 7}, {2, 4}, {3, 19}, {4, 0}, {5, 20}};
  return MappedValue(kTable, index);
}

uint8_t CSmUINewHand::GetMainMenuType(uint8_t index) {
  constexpr std::pair<uint8_t, uint8_t> kTable[] = {{1, 31}, {2, 30}};
  return MappedValue(kTable, index);
}

uint8_t CSmUINewHand::GetMainMenu2Type(uint8_t index) {
  constexpr std::pair<uint8_t, uint8_t> kTable[] = {{0, 45}, {1, 38}, {2, 39}, {3, 40},
                                                    {4, 41}, {5, 42}, {6, 43}, {7, 44}};
  return MappedValue(kTable, index);
}
