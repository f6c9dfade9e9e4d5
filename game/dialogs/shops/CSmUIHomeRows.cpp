// The home's rows: how a row shows its slot, the growth bars' and the
// countdowns' timers, and the pets' speech bubble.
#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/shops/CSmUIHome.h"
#include "game/dialogs/shops/KeptEffect.h"
#include "game/dialogs/shops/ShopImages.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/NodeShown.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr int kEmptySlotEffect = 100;
constexpr int kPlantingEffect = 101;
constexpr float kEffectScale = 0.8f;
const gx::GxPoint kEffectPosition(12, 20);
const gx::GxPoint kFigurePosition(70, -50);
constexpr float kFigureScale = 0.8f;
constexpr int kSpeakButtonZOrder = 10;
constexpr int kPlantingZOrder = 100;

// The figure (attack-index id) and the name of a pet kind.
int PetFigure(int kind) {
  switch (kind) {
    case 1:
      return 70;
    case 2:
      return 67;
    case 3:
      return 66;
    default:
      // A kind without a figure gives -1, and PetName gives it an empty name.
      return -1;
  }
}

const char* PetName(int kind) {
  static const char* const kNames[] = {"海马", "蝙蝠", "老虎"};
  return kind >= 1 && kind <= 3 ? kNames[kind - 1] : "";
}

void SetZOrder(gx::GxNode* node, int zOrder) {
  if (node != nullptr) node->_setZOrder(zOrder);
}

CAtEffectPlayer* PlayEffect(int effect, int zOrder, gx::GxNode* on) {
  CAtEffectPlayer* player = CreateEffectOnNodeAttachFirst(kEffectPosition, zOrder, effect, on);
  if (player != nullptr) player->setScale(kEffectScale);
  return player;
}

}  // namespace

void CSmUIHome::KeepRow(int index, CSmUIXMLBase* row) {
  SRowWidgets& widgets = m_Rows[index];
  // The new row is retained before the old one is released. When the list hands back the same
  // window, the reference already held is kept and the count does not move.
  if (widgets.m_pRow != row) {
    row->retain();
    if (widgets.m_pRow != nullptr) widgets.m_pRow->release();
  }
  // Clears the pointers into the previous window and also m_GrowthText. Without that, DrawGrowth
  // could find its text unchanged and skip a reused label that still shows another row's growth.
  widgets = SRowWidgets();
  widgets.m_pRow = row;
}

// Fills one cell for one slot, in one of three states: locked when m_bFlag is false, empty when
// the pet kind is -1, otherwise holding a pet. Each state sets the visibility of all the buttons,
// since the cell may come from a row in another state.
void CSmUIHome::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr || index >= static_cast<unsigned>(kRows)) return;
  const int i = static_cast<int>(index);
  KeepRow(i, row);
  // The list hands out its cells again for other rows: their captions
  // follow the home's visibility, and what a row does not show is cleared.
  RefreshLabelTree(row, isVisible());
  SRowWidgets& widgets = m_Rows[i];
  gx::GxLabelBMFont* level = row->GetLabelBMFont("lab_level");
  gx::GxNode* open = row->GetImage("pic_Open");
  gx::GxMenuItem* wang = row->GetMenuItem("bt_Wang");
  gx::GxMenuItem* release = row->GetMenuItem("bt_ChengNian");
  gx::GxMenuItem* feed = row->GetMenuItem("bt_WeiShi");
  gx::GxMenuItem* plant = row->GetMenuItem("bt_Plant");
  gx::GxMenuItem* speak = row->GetMenuItem("bt_PetSpeek");
  gx::GxMenuItem* harvest = row->GetMenuItem("bt_harvest");
  CSmLabel* name = row->GetLabel("lab_ChongWu_name");
  SetZOrder(row->FindWnd("wnd_bg"), 0);
  widgets.m_pFeedButton = feed;
  SetZOrder(speak, 0);
  // The growth and countdown widgets are bound after this check, so in a row that lacks a needed
  // widget they stay null, as KeepRow left them.
  if (level == nullptr || open == nullptr || wang == nullptr || release == nullptr || feed == nullptr ||
      plant == nullptr || harvest == nullptr) {
    return;
  }
  widgets.m_pGrowthBar = row->GetImageZoom("line_Exp_bg");
  widgets.m_pGrowthFrame = row->GetImage("pic_Exp_Container");
  SetZOrder(widgets.m_pGrowthFrame, 1);
  SetZOrder(widgets.m_pGrowthBar, 2);
  SetZOrder(wang, 0);
  SetZOrder(speak, kSpeakButtonZOrder);
  widgets.m_pGrowthLabel = row->GetLabel("lab_PetExp");
  widgets.m_pCountdownLabel = row->GetLabel("lab_time");
  widgets.m_pCountdownBg = row->GetImage("pic_time_bg");
  // Stands until UpdateCountdowns writes the next second. A countdown at 0 is skipped there, so
  // its row keeps these zeros.
  SetTTFLabelText(widgets.m_pCountdownLabel, "%s", "00:00:00");
  for (gx::GxMenuItem* button : {plant, feed, release, speak, harvest}) {
    // The tag is how a click finds its slot: the handlers in CSmUIHome.cpp read it back as row
    // index and slot number.
    if (button != nullptr) button->setTag(i);
  }
  // Dropped before the state is known; only the empty state below makes it anew. A slot that has
  // just been planted thus loses its empty-slot effect.
  DropKeptEffect(m_pSlotEffects[i]);
  const SHomePetInfo& pet = m_Pets[i];
  if (!pet.m_bFlag) {
    SetNodeShown(speak, false);
    SetNodeShown(level, true);
    SetNodeShown(open, true);
    for (gx::GxNode* node : {wang, release, feed, plant, harvest}) SetNodeShown(node, false);
    ShowGrowthWidgets(i, false);
    ShowCountdownWidgets(i, false);
    SetTTFLabelText(name, "%s", "");
    // A locked slot shows the number from its own record, and no button of the row is left to
    // click.
    SetLabelBMFontText(level, "%d", pet.m_Value5);
    return;
  }
  if (m_nPlantedSlot == i && m_bPlantedEffectPending) {
    // An effect still kept from an earlier planting is dropped first, as the array holds one per
    // row. Clearing the flag afterwards makes the effect play once, not again at each refill.
    DropKeptEffect(m_pPlantEffects[i]);
    m_pPlantEffects[i] = KeepEffect(PlayEffect(kPlantingEffect, kPlantingZOrder, wang));
    m_bPlantedEffectPending = false;
  } else {
    FollowPlantingEffect(i, wang);
  }
  SetNodeShown(level, false);
  SetNodeShown(open, false);
  if (pet.m_PetKind == -1) {
    SetNodeShown(speak, false);
    ShowGrowthWidgets(i, false);
    ShowCountdownWidgets(i, false);
    SetNodeShown(release, false);
    SetTTFLabelText(name, "%s", "");
    SetNodeShown(wang, true);
    // The empty-slot effect hangs on this button, so it is shown here but takes no clicks.
    wang->setEnabled(false);
    SetNodeShown(feed, false);
    SetNodeShown(plant, true);
    SetNodeShown(harvest, false);
    m_pSlotEffects[i] = KeepEffect(PlayEffect(kEmptySlotEffect, 0, wang));
    return;
  }
  SetNodeShown(speak, true);
  // Harvest and feed are never shown together, in line with the checks in OnHarvestClicked and
  // OnFeedClicked.
  SetNodeShown(harvest, m_bHarvestReady[i]);
  SetNodeShown(feed, !m_bHarvestReady[i]);
  SetNodeShown(release, true);
  SetNodeShown(plant, false);
  SetNodeShown(wang, true);
  ShowGrowthWidgets(i, true);
  ShowCountdownWidgets(i, true);
  // Draws the present value at once; a row whose bar is at rest gets no call from the timer.
  DrawGrowth(i);
  ReplacePetFigure(i, speak, pet.m_PetKind);
  SetTTFLabelText(name, "%s", UTF8ToGB18030(PetName(pet.m_PetKind)).c_str());
}

// The figure is made anew at each fill, because the pet kind or the cell's button may have
// changed. The old one is detached and its reference released before the pointer is cleared.
void CSmUIHome::ReplacePetFigure(int index, gx::GxNode* speakButton, int kind) {
  if (CAtAttackPlayer*& old = m_pPetFigures[index]; old != nullptr) {
    old->removeFromParentAndCleanup(true);
    old->release();
    old = nullptr;
  }
  // Without a button to stand on there is no figure, and the entry stays null for the destructor
  // and the next fill.
  if (speakButton == nullptr) return;
  CAtAttackPlayer* figure = CAtAttackPlayer::create();
  figure->Build(PetFigure(kind), true);
  figure->PlayAction(0, 1, true);
  figure->setPosition(kFigurePosition);
  figure->setScale(kFigureScale);
  speakButton->addChild(figure, 0);
  // The extra reference keeps m_pPetFigures valid even if the cell drops its children. It is given
  // back at the next replacement or in the destructor.
  figure->retain();
  m_pPetFigures[index] = figure;
}

void CSmUIHome::FollowPlantingEffect(int index, gx::GxNode* wang) {
  CAtEffectPlayer*& effect = m_pPlantEffects[index];
  if (effect == nullptr) return;
  // A played-out effect has left its button.
  if (effect->getParent() == nullptr) {
    effect->release();
    effect = nullptr;
    return;
  }
  // The list lays its rows out again in other cells: the effect goes on
  // playing on its row.
  if (effect->getParent() == wang) return;
  // Detached without cleanup, as cleanup would stop the effect's running actions. The reference
  // held in m_pPlantEffects keeps it alive between the two parents, and the same z-order puts it
  // back on its layer.
  effect->removeFromParentAndCleanup(false);
  wang->addChild(effect, kPlantingZOrder);
}

void CSmUIHome::ShowGrowthWidgets(int index, bool shown) {
  const SRowWidgets& widgets = m_Rows[index];
  SetNodeShown(widgets.m_pGrowthBar, shown);
  SetNodeShown(widgets.m_pGrowthLabel, shown);
  SetNodeShown(widgets.m_pGrowthFrame, shown);
}

void CSmUIHome::ShowCountdownWidgets(int index, bool shown) {
  SetNodeShown(m_Rows[index].m_pCountdownLabel, shown);
  SetNodeShown(m_Rows[index].m_pCountdownBg, shown);
}

void CSmUIHome::UpdateGrowthBars(float dt) {
  // The bars run hidden too: a home shown again shows them where they are.
  for (int i = 0; i < kRows; ++i) {
    SHomeGrowth& growth = m_Growth[i];
    if (!growth.m_bAnimating) continue;
    const SRowWidgets& widgets = m_Rows[i];
    if (growth.Tick(dt)) {
      // Compares the recorded growth, not the value the bar shows: 99 of 100 is not ready, 100 of
      // 100 is.
      m_bHarvestReady[i] = m_Pets[i].m_Growth >= m_Pets[i].m_GrowthTarget;
      if (m_bHarvestReady[i] && widgets.m_pFeedButton != nullptr) {
        SetWindowInsetImage(widgets.m_pFeedButton, "set:NewCommon_19 image:img_buttonText_harvest",
                            gx::GxPoint(0.5f, 0.5f));
      }
    }
    DrawGrowth(i);
  }
}

// Called by the timer for moving bars and by the row code for a fresh cell. The label shows whole
// numbers cut off, so 49.9 of 100 reads "49/100", while the bar is set from the ratio at each
// call.
void CSmUIHome::DrawGrowth(int index) {
  const SHomeGrowth& growth = m_Growth[index];
  SRowWidgets& widgets = m_Rows[index];
  const std::string text =
      FormatToString("%d/%d", static_cast<int>(growth.m_fShown), static_cast<int>(growth.m_fMaximum));
  // Set only when it changes: a label redrawn a hundred times a second
  // costs a text render each time.
  if (widgets.m_pGrowthLabel != nullptr && text != widgets.m_GrowthText) {
    SetLabelText(widgets.m_pGrowthLabel, "%s", text.c_str());
    widgets.m_GrowthText = text;
  }
  if (widgets.m_pGrowthBar != nullptr) widgets.m_pGrowthBar->setZoomScale(growth.Ratio());
}

std::string CSmUIHome::CountdownText(float seconds) {
  // Hours are cut off first, then minutes from what is left: 3725 seconds give 1 hour, 125 left
  // give 2 minutes, 5 remain, so "01:02:05". Hours are not wrapped into days: 360000 seconds read
  // "100:00:00".
  const int hours = static_cast<int>(seconds / 3600);
  const int minutes = static_cast<int>((seconds - static_cast<float>(hours) * 3600) / 60);
  const int rest = static_cast<int>(seconds - static_cast<float>(hours) * 3600 - static_cast<float>(minutes) * 60);
  return FormatToString("%02d:%02d:%02d", hours, minutes, rest);
}

void CSmUIHome::UpdateCountdowns(float /*dt*/) {
  for (int i = 0; i < kRows; ++i) {
    if (m_fCountdown[i] <= 0) continue;
    // Takes one second per call whatever time has passed, so it is right only while the timer runs
    // at kCountdownTick. A countdown of 1 becomes 0, is written as "00:00:00" and is skipped from
    // then on.
    m_fCountdown[i] -= 1;
    SetTTFLabelText(m_Rows[i].m_pCountdownLabel, "%s", CountdownText(m_fCountdown[i]).c_str());
  }
}

void CSmUIHome::OnPetSpeakClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr || m_pSpeechBubble == nullptr) return;
  SetTTFLabelText(m_pSpeechLabel, "%s", PickSpeechText().c_str());
  // Ends the sequence of an earlier click; its delayed HideSpeechBubble would otherwise close the
  // new bubble too soon.
  m_pSpeechBubble->stopAllActions();
  m_pSpeechBubble->setVisible(false);
  const gx::GxPoint world = button->convertToWorldSpace(button->getPosition());
  // Starts 100 below its resting place, and the move at the end raises it by 100 in 0.2 seconds.
  // For a world point of (300, 400) it starts at (180, 300) and rests at (180, 400).
  m_pSpeechBubble->setPosition(gx::GxPoint(world.x - 120, world.y - 100));
  m_pSpeechBubble->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  m_pSpeechBubble->setScale(0);
  m_pSpeechBubble->setVisible(true);
  // Growing takes 0.2 seconds and the wait 3, so the bubble begins to close 3.2 seconds after the
  // click. The closing nullptr ends the argument list.
  m_pSpeechBubble->runAction(gx::GxSequence::create(
      gx::GxScaleTo::create(0.2f, 1.0f), gx::GxDelayTime::create(3.0f),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIHome::HideSpeechBubble)), nullptr));
  m_pSpeechBubble->runAction(gx::GxMoveBy::create(0.2f, gx::GxPoint(0, 100)));
}

void CSmUIHome::HideSpeechBubble() {
  if (m_pSpeechBubble == nullptr) return;
  // The bubble shrinks to scale 0 but stays marked visible. The next click resets its actions,
  // place and scale, so nothing needs to be restored here.
  m_pSpeechBubble->runAction(gx::GxScaleTo::create(0.4f, 0.0f));
  m_pSpeechBubble->runAction(gx::GxMoveBy::create(0.2f, gx::GxPoint(0, -100)));
}
