/*
 * Shows two kinds of rising notice. Queued ones wait in m_Queue until OnTick takes one each 0.2 s,
 * gives it the next slot of a ring of ten and has ShowTip build its image and label anew. Combat
 * power bypasses the queue: ShowFightPower reuses one image and label per direction, resets
 * m_Digits and m_PowerChange, and runs a repeated action that calls RollNumber, which reads both.
 * Both kinds end hidden but still in the tree, so visibility tells whether a notice is still
 * rising.
 */
#include "game/battle/playback/CSmSceneNotifyTips.h"

#include "game/battle/playback/CVisibleTo.h"
#include "game/battle/playback/TipActions.h"
#include "game/data/TextFormat.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxMoveByEx.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

using namespace gx;

namespace {

constexpr char kImageFolder[] = "Images/god_res/other/";
constexpr float kTickSeconds = 0.2f;
constexpr float kLabelWidth = 300.0f;
constexpr int kAlignLeft = 0;
constexpr float kLabelScale = 0.6f;
constexpr float kRiseSeconds = 1.5f;
const GxPoint kRise(0.0f, 100.0f);
const GxPoint kJump(0.0f, 30.0f);
constexpr float kRollStep = 0.05f;

// Rises with an eased move, then hides.
GxActionInterval* RiseOut(bool easeIn, float hideSeconds) {
  GxActionInterval* move = GxMoveByEx::create(kRiseSeconds, kRise);
  GxActionInterval* eased = easeIn ? static_cast<GxActionInterval*>(GxEaseExponentialIn::create(move))
                                   : static_cast<GxActionInterval*>(GxEaseExponentialOut::create(move));
  return TipSequence(eased, CVisibleTo::create(hideSeconds, false));
}

void StopAndRemove(GxNode* parent, GxNode* child) {
  child->stopAllActions();
  parent->removeChild(child, true);
}

// Stopped and hidden, when it exists and is in the tree.
void Silence(GxNode* node) {
  if (!node || !node->getParent()) return;
  node->stopAllActions();
  node->setVisible(false);
}

}  // namespace

CSmSceneNotifyTips::CSmSceneNotifyTips() {
  ResetSlots();
  schedule(gxSelector(&CSmSceneNotifyTips::OnTick), kTickSeconds);
}

// The tick is taken back here too: a root that never entered the tree
// never cleans it up.
CSmSceneNotifyTips::~CSmSceneNotifyTips() { unschedule(gxSelector(&CSmSceneNotifyTips::OnTick)); }

void CSmSceneNotifyTips::ResetSlots() { m_Slots.assign(kSlotCount, STipNumTable()); }

// The queue has no upper limit: a burst of 25 notices takes about 5 s to start in full.
void CSmSceneNotifyTips::QueueTip(const std::string& image, const std::string& font, long long value) {
  SNotiyTipInfo tip;
  tip.m_strImage = image;
  tip.m_strFont = font;
  tip.m_Value = value;
  m_Queue.push_back(std::move(tip));
}

void CSmSceneNotifyTips::OnTick(float) {
  if (m_Queue.empty()) return;
  // Copied before pop_front, which destroys the entry in the list.
  const SNotiyTipInfo tip = m_Queue.front();
  m_Queue.pop_front();
  ShowTip(tip, NextSlot());
}

STipNumTable& CSmSceneNotifyTips::NextSlot() {
  // The counter runs on while the index wraps: count 12 gives slot 2. It is raised afterwards, so
  // ShowTip finds the newest slot at the counter minus 1.
  STipNumTable& slot = m_Slots[static_cast<size_t>(m_SlotCounter % kSlotCount)];
  ++m_SlotCounter;
  return slot;
}

void CSmSceneNotifyTips::ShowTip(const SNotiyTipInfo& tip, STipNumTable& slot) {
  // A slot comes round again after 10 ticks, about 2 s, while a rise lasts 1.5 s, so the old pair
  // is normally hidden by the time it is removed.
  if (slot.m_pImage) {
    StopAndRemove(this, slot.m_pImage);
    slot.m_pImage = nullptr;
  }
  GxSprite* image = GxSprite::create(FormatToString("%s%s", kImageFolder, tip.m_strImage.c_str()).c_str());
  if (!image) return;
  if (slot.m_pLabel) {
    StopAndRemove(this, slot.m_pLabel);
    slot.m_pLabel = nullptr;
  }
  const std::string font = std::string(kTipFontFolder) + tip.m_strFont;
  GxLabelBMFont* label =
      GxLabelBMFont::create(FormatToString("%lld", tip.m_Value).c_str(), font.c_str(), kLabelWidth, kAlignLeft);
  // Without its number the notice is dropped whole: the image is never added.
  if (!label) return;
  addChild(image, 0);
  addChild(label, 0);
  slot.m_pImage = image;
  slot.m_pLabel = label;
  label->setScale(kLabelScale);
  const GxSize win = TipWinSize();
  const GxPoint origin(win.width / 2 - 40, win.height / 2 - 50);
  label->setPosition(origin);
  image->setPosition(GxPoint(origin.x - image->getContentSize().width + 50, origin.y));
  image->runAction(RiseOut(false, 0.01f));
  label->runAction(RiseOut(false, 0.01f));
  // The older notices still rising jump up at once, the oldest first.
  const int newest = (m_SlotCounter - 1) % kSlotCount;
  // With the counter at 13 the newest slot is 2 and the loop visits 3 to 9, then 0 and 1. Empty
  // slots and notices already hidden at the end of their rise are passed over.
  for (int i = 1; i < kSlotCount; ++i) {
    STipNumTable& older = m_Slots[static_cast<size_t>((newest + i) % kSlotCount)];
    if (!older.m_pImage || !older.m_pLabel || !older.m_pImage->isVisible() || !older.m_pLabel->isVisible()) continue;
    older.m_pImage->runAction(GxMoveByEx::create(0.0f, kJump));
    older.m_pLabel->runAction(GxMoveByEx::create(0.0f, kJump));
  }
}

void CSmSceneNotifyTips::ShowFightPowerUp(long long change) { ShowFightPower(true, change); }

void CSmSceneNotifyTips::ShowFightPowerDown(long long change) { ShowFightPower(false, change); }

void CSmSceneNotifyTips::ShowFightPower(bool up, long long change) {
  // All four nodes are stilled first, so a rise and a fall do not show together and no earlier
  // roll goes on changing the digits that both directions share.
  for (GxNode* node : {static_cast<GxNode*>(m_pPowerUpLabel), static_cast<GxNode*>(m_pPowerDownLabel),
                       static_cast<GxNode*>(m_pPowerUpImage), static_cast<GxNode*>(m_pPowerDownImage)}) {
    Silence(node);
  }
  GxSprite*& image = up ? m_pPowerUpImage : m_pPowerDownImage;
  GxLabelBMFont*& label = up ? m_pPowerUpLabel : m_pPowerDownLabel;
  if (!image) {
    image = GxSprite::create(FormatToString("%s%s", kImageFolder, up ? "ZhanDouJia.png" : "ZhanDouJian.png").c_str());
    if (image) addChild(image, 0);
  }
  if (!label) {
    const std::string font = std::string(kTipFontFolder) + (up ? "ui_fight_fu_1.fnt" : "ui_fight_fu_3.fnt");
    label = GxLabelBMFont::create("", font.c_str(), kLabelWidth, kAlignLeft);
    if (!label) return;
    addChild(label, 0);
  }
  label->setScale(kLabelScale);
  const GxSize win = TipWinSize();
  const GxPoint origin(win.width / 2 - 40, win.height / 2 - 80);
  label->setPosition(origin);
  label->setAnchorPoint(GxPoint(0.5f, 0.5f));
  m_Digits.fill(0);
  m_PowerChange = change;
  label->setVisible(true);
  GxActionInterval* roll =
      TipSequence(GxDelayTime::create(kRollStep), GxCallFunc::create(this, gxSelector(&CSmSceneNotifyTips::RollNumber)));
  // A digit needs at most 9 steps from 0, so 10 steps of 0.05 s reach the full number in about
  // half a second, within the 1.5 s rise that runs beside it.
  label->runAction(GxRepeat::create(roll, kDigitCount));
  label->runAction(RiseOut(true, 0.1f));
  if (image) {
    image->setPosition(GxPoint(origin.x - label->getContentSize().width - 50, origin.y));
    image->setVisible(true);
    image->runAction(RiseOut(true, 0.1f));
  }
}

void CSmSceneNotifyTips::RollNumber() {
  // In 64 bits: 10^10 and the size of the most negative change outgrow an int.
  const unsigned long long size = m_PowerChange < 0 ? 0ULL - static_cast<unsigned long long>(m_PowerChange)
                                                    : static_cast<unsigned long long>(m_PowerChange);
  unsigned long long power = 1;
  std::string text;
  int highest = -1;
  for (int i = 0; i < kDigitCount; ++i) {
    // Takes decimal digit i of the size. For a change of 305 the targets are 5, 0 and 3, and the
    // steps show 101, 202, 303, 304, 305. Digits beyond the tenth are left out.
    const int target = static_cast<int>((size % (power * 10)) / power);
    if (m_Digits[static_cast<size_t>(i)] < target) ++m_Digits[static_cast<size_t>(i)];
    if (m_Digits[static_cast<size_t>(i)] != 0) highest = i;
    power *= 10;
  }
  for (int i = highest; i >= 0; --i) text += FormatToString("%d", m_Digits[static_cast<size_t>(i)]);
  // The sign picks the label, so ShowFightPowerUp needs a change of 0 or more and
  // ShowFightPowerDown a negative one. A change of 0 leaves the text empty.
  GxLabelBMFont* label = m_PowerChange >= 0 && m_pPowerUpLabel ? m_pPowerUpLabel : m_pPowerDownLabel;
  if (label) label->setString(text.c_str());
}

void CSmSceneNotifyTips::cleanup() {
  // Takes the pointer by reference to null the member too, so the next ShowFightPower makes the
  // node anew.
  auto drop = [this](auto*& child) {
    if (child) removeChild(child, true);
    child = nullptr;
  };
  drop(m_pPowerUpLabel);
  drop(m_pPowerDownLabel);
  drop(m_pPowerUpImage);
  drop(m_pPowerDownImage);
  m_PowerChange = 0;
  m_SlotCounter = 0;
  ResetSlots();
  GxNode::cleanup();
}
