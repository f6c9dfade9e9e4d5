// The battle screen's fighter rows as the playback uses them: slots, labels
// and marks by side and index, and where the rows stand and slide in.
#include <algorithm>
#include <array>
#include <vector>

#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/ui/GUIImage.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

namespace {

// Half a slot's width: a row is centred on the middle of its slots.
constexpr int kHalfSlot = 60;
// The rows rest this far from the bottom and (with a slot's height) the top.
constexpr float kRowMargin = 40;
constexpr float kUpperRowDrop = 40 + 168;
// Out of the screen: the lower row this far below, the upper this far above.
constexpr float kOffscreen = 200;
// The slide-in: one slot every stagger seconds, each taking the slide time,
// its first share moving and the rest scaling back.
constexpr float kStagger = 0.3f;
constexpr float kBattleRowSlideTime = 0.5f;
constexpr float kMoveShare = 0.7f;
constexpr float kSlideStartScale = 1.1f;

bool IsValid(uint8_t side, int index) { return side <= 1 && index >= 0 && index < CSmUIBattle::kSlotsPerSide; }

// The places from the middle outwards: mid, mid + 1, mid - 1, mid + 2 ...
// for n slots, only those from 0 to 5.
std::vector<int> SlideOrder(int n) {
  int place = n / 2 - (n % 2 == 0 ? 1 : 0);
  std::vector<int> order;
  const auto take = [&order](int p) {
    if (p >= 0 && p < CSmUIBattle::kSlotsPerSide) order.push_back(p);
  };
  take(place);
  int sign = 1;
  for (int k = 1; k < n; ++k, sign = -sign) {
    place += k * sign;
    take(place);
  }
  return order;
}

int CountVisible(const std::array<CSmUIBattleSub*, CSmUIBattle::kSlotsPerSide>& row) {
  return static_cast<int>(std::count_if(row.begin(), row.end(), [](CSmUIBattleSub* s) { return s && s->isVisible(); }));
}

}  // namespace

CSmUIBattleSub* CSmUIBattle::GetFighterSlot(uint8_t side, int index) const {
  if (!IsValid(side, index)) return nullptr;
  return side == 0 ? m_LowerSlots[index] : m_UpperSlots[index];
}

gx::GxLabelBMFont* CSmUIBattle::GetNumberLabel(uint8_t side, int index) const {
  if (!IsValid(side, index)) return nullptr;
  return side == 0 ? m_NumbersA[index] : m_NumbersB[index];
}

gx::GxSprite* CSmUIBattle::GetHitMark(uint8_t side, int index, uint8_t kind) const {
  const char* image = kind == 1 ? kCritMark : kind == 0 ? kDodgeMark : nullptr;
  if (!image || !IsValid(side, index)) return nullptr;
  gx::GxSprite* mark = side == 0 ? m_HitMarksA[index] : m_HitMarksB[index];
  gx::GxSpriteFrame* frame = GetGUIImageFrame(image);
  if (!mark || !frame) return nullptr;
  mark->setDisplayFrame(frame);
  return mark;
}

void CSmUIBattle::ShowFighterSlot(uint8_t side, int index) {
  CSmUIBattleSub* slot = GetFighterSlot(side, index);
  if (!slot) return;
  slot->setVisible(true);
  if (side == 0 && slot->GetFightObj()) slot->GetFightObj()->setVisible(true);
}

void CSmUIBattle::ArrangeSlots(int count) {
  // A record gives at most six fighters a side.
  count = std::min(count, kSlotsPerSide);
  const int x0 = static_cast<int>(Width() / 2) - count / 2 * kSlotStep + (count % 2 == 0 ? kSlotStep / 2 : 0) -
                 kHalfSlot;
  struct SRow {
    const Row<CSmUIBattleSub>& slots;
    const Row<gx::GxLabelBMFont>& labels;
    const Row<gx::GxSprite>& marks;
    float y;
  } rows[] = {{m_UpperSlots, m_NumbersB, m_HitMarksB, Height() - kUpperRowDrop},
              {m_LowerSlots, m_NumbersA, m_HitMarksA, kRowMargin}};
  for (int i = 0; i < count; ++i) {
    for (const SRow& row : rows) {
      CSmUIBattleSub* slot = row.slots[i];
      if (!slot || !slot->isVisible()) continue;
      slot->setPosition(gx::GxPoint(static_cast<float>(x0 + i * kSlotStep), row.y));
      PlaceNumberAndMark(slot, row.labels[i], row.marks[i]);
    }
  }
}

void CSmUIBattle::PlaceSlotsOffscreen() {
  for (int i = 0; i < kSlotsPerSide; ++i) {
    if (CSmUIBattleSub* upper = m_UpperSlots[i]; upper && upper->isVisible()) {
      upper->setPosition(gx::GxPoint(upper->getPositionX(), Height() + kOffscreen - upper->getContentSize().height));
    }
    if (CSmUIBattleSub* lower = m_LowerSlots[i]; lower && lower->isVisible()) {
      lower->setPosition(gx::GxPoint(lower->getPositionX(), -kOffscreen));
    }
  }
}

void CSmUIBattle::SlideInSlots(float timeFactor) {
  const int n = std::max(CountVisible(m_LowerSlots), CountVisible(m_UpperSlots));
  const std::vector<int> order = SlideOrder(n);
  for (size_t j = 0; j < order.size(); ++j) {
    const int place = order[j];
    const struct {
      CSmUIBattleSub* slot;
      float y;
    } rows[] = {{m_UpperSlots[place], Height() - kUpperRowDrop}, {m_LowerSlots[place], kRowMargin}};
    for (const auto& row : rows) {
      if (!row.slot || !row.slot->isVisible()) continue;
      const gx::GxPoint rest(row.slot->getPositionX(), row.y);
      row.slot->setScale(kSlideStartScale);
      row.slot->runAction(gx::GxSequence::create(
          gx::GxDelayTime::create(static_cast<float>(j) * kStagger * timeFactor),
          gx::GxMoveTo::create(kBattleRowSlideTime * kMoveShare * timeFactor, rest),
          gx::GxScaleTo::create(kBattleRowSlideTime * (1 - kMoveShare) * timeFactor, 1.0f)));
      row.slot->SetHomePos(static_cast<int>(rest.x), static_cast<int>(rest.y));
    }
  }
}
