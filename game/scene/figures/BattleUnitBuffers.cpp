// Buffers of a battle unit: the timed status effects with their attach-state
// flags, ticks, expiry and display.
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/base/GxGrowAhead.h"

#include <cstddef>

namespace {

constexpr int kFlagRooted = 3;
constexpr int kFlagKeepQueues1 = 53;
constexpr int kFlagNoBufferControl = 54;
constexpr int kRootType = 111;
constexpr int kBurstType = 165;
constexpr int kClearsFlag32Type = 200;
constexpr int kFlag32 = 32;
constexpr int kDisplaySlots = 4;

// The records of buffers that left a list, and records made ahead, kept for
// the next buffers any unit adds and for the copies of a frame's ticks: a
// fight whose units together hold about as many buffers as before allocates
// none, however they pass between units.
// Never destroyed, so that a unit destroyed at exit still hands its records
// back.
CSmBattleUnit::BufferList& SpareBuffers() {
  static auto* spare = new CSmBattleUnit::BufferList();
  return *spare;
}

// Before a record is taken: one made when none is spare, and while more than
// three quarters of those made are taken, one more ahead, up to twice as
// many as were made (gx::GxGrowAhead), so that a busier fight than any before
// finds records made and no frame makes many.
void MakeSpareBuffers() {
  static std::size_t made = 0;
  static gx::GxGrowAhead growth;
  if (SpareBuffers().empty()) {
    SpareBuffers().emplace_back();
    ++made;
  }
  const std::size_t inUse = made - SpareBuffers().size() + 1;  // once the next is taken
  if (growth.missing(inUse, made) > 0) {
    SpareBuffers().emplace_back();
    ++made;
  }
}

// The display row of a buffer's effect row, or null.
const SSkillEffectShapeInfo* DisplayOf(const SBattleUnitBuffer_SwordSoul& buffer) {
  return buffer.m_pEffectInfo ? FindSkillEffectShapeInfo(static_cast<uint32_t>(buffer.m_pEffectInfo->m_nShapeID))
                              : nullptr;
}

// Column 7 to 21 of a display row.
int DisplayColumn(const SSkillEffectShapeInfo& d, int column) {
  if (column >= 7 && column <= 14) {
    const int k = column - 7;
    return k % 2 == 0 ? d.m_FirstOf4[k / 2] : d.m_SecondOf4[k / 2];
  }
  return column >= 15 && column <= 21 ? d.m_Values15To21[column - 15] : -1;
}
int DisplayEffect(const SSkillEffectShapeInfo& d, int slot) { return DisplayColumn(d, 7 + slot); }
int DisplayAttachPoint(const SSkillEffectShapeInfo& d, int slot) { return DisplayColumn(d, 11 + slot); }
int DisplayFlash(const SSkillEffectShapeInfo& d) { return DisplayColumn(d, 17); }
int DisplayAction(const SSkillEffectShapeInfo& d) { return DisplayColumn(d, 21); }

}  // namespace

int CSmBattleUnit::AttachFlagOfBufferType(int type) {
  if (type >= 103 && type <= 106) return type - 79;  // 24-27
  if (type >= 108 && type <= 111) return type - 108;  // 0-3
  if (type >= 112 && type <= 125) return type - 108;  // 4-17
  switch (type) {
    case 127: return 28;
    case 130: return 29;
    case 131: return 23;
    case 132: return 18;
    case 134: return 30;
    case 136: return 31;
    case 137: return 33;
    case 151: return 43;
    default: break;
  }
  if (type >= 139 && type <= 142) return type - 120;  // 19-22
  if (type >= 143 && type <= 146) return type - 109;  // 34-37
  if (type >= 152 && type <= 155) return type - 113;  // 39-42
  if (type == 156 || type == 157) return type - 112;  // 44, 45
  if (type == 159 || type == 160) return type - 113;  // 46, 47
  if (type >= 165 && type <= 168) return type - 117;  // 48-51
  if (type >= 172 && type <= 177) return type - 120;  // 52-57
  return -1;
}

gx::GxPoint CSmBattleUnit::GetAttachPoint(int kind) const {
  if (!m_pAttackPlayer) return gx::GxPoint(0, 0);
  const float h = m_pAttackPlayer->GetContentSize().height;
  gx::GxPoint point(0, 0);
  if (kind == 0) {
    point = gx::GxPoint(0, h / 2);
  } else if (kind == 16) {
    point = m_pAttackPlayer->GetHeadPosition();
  } else if (kind >= 19 && kind <= 24) {
    point = gx::GxPoint(0, h / 2 + 30.0f * (kind - 18));
  } else if (kind >= 25 && kind <= 29) {
    point = gx::GxPoint(0, h / 2 - 30.0f * (kind - 24));
  }
  if (m_nDirection == 0) point.x = -point.x;
  return point;
}

void CSmBattleUnit::AddBufferByID(uint32_t id) {
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = id;
  buffer.m_pEffectInfo = FindSkillEffectInfo(id);
  buffer.m_Level = 1;
  buffer.m_CasterID = GetCRID();
  GetBattleUnitHooks().AddBuffer(*this, buffer);
}

void CSmBattleUnit::AddBufferToList(const SBattleUnitBuffer_SwordSoul& buffer, int) {
  if (buffer.m_BufferID == UINT32_MAX) return;
  SBattleUnitBuffer_SwordSoul added = buffer;
  if (!added.m_pEffectInfo) added.m_pEffectInfo = FindSkillEffectInfo(added.m_BufferID);
  if (!added.m_pEffectInfo || !DisplayOf(added)) return;
  if (!ApplyBufferEffect(added)) return;
  MakeSpareBuffers();
  m_Buffers.splice(m_Buffers.end(), SpareBuffers(), SpareBuffers().begin());
  m_Buffers.back() = added;
}

bool CSmBattleUnit::ApplyBufferEffect(SBattleUnitBuffer_SwordSoul& buffer) {
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  const int type = row.m_nEffectKind;
  if (type == kRootType) {
    if (IsHaveAttachStateFlag(kFlagRooted)) return false;
    SetAttachStateFlag(kFlagRooted);
    ChangeAction(OBJ_ACTION_IDLE, true);
    if (!IsHaveAttachStateFlag(kFlagKeepQueues1) && !IsHaveAttachStateFlag(kFlagNoBufferControl)) ClearSkillQueues();
  } else if (const int flag = AttachFlagOfBufferType(type); flag >= 0) {
    SetAttachStateFlag(flag);
  }
  if (!IsHaveAttachStateFlag(kFlagNoBufferControl) && !m_PosControl.IsOpen(0) && row.m_nValue21 != UINT32_MAX &&
      row.m_nValue22 != UINT32_MAX) {
    m_PosControl.m_Ids[SPosControlMng::kTargetTag] = static_cast<int32_t>(buffer.m_CasterID);
    StartPosControl(row.m_nValue21, row.m_nValue22);
  }
  ShowBufferDisplay(buffer);
  return true;
}

void CSmBattleUnit::RemoveBufferEffects(const SBattleUnitBuffer_SwordSoul& buffer, int) {
  CBattleUnitHooks& hooks = GetBattleUnitHooks();
  if (buffer.m_pEffectInfo) {
    const int type = buffer.m_pEffectInfo->m_nEffectKind;
    // A flag is set or clear: the buffer clears it even when another buffer
    // of its type remains. Flags 56 and 57 stay once set.
    const int flag = AttachFlagOfBufferType(type);
    if (flag >= 0 && flag != 56 && flag != 57) DelAttachStateFlag(flag);
    if (type == kClearsFlag32Type) DelAttachStateFlag(kFlag32);
    if (type == kBurstType) hooks.BurstBullets(*this, buffer);
  }
  hooks.OnBufferRemoved(*this, buffer);
  HideBufferDisplay(buffer);
}

bool CSmBattleUnit::HasBuffer(uint32_t id) const { return CountBuffer(id) > 0; }

int CSmBattleUnit::CountBuffer(uint32_t id) const {
  int count = 0;
  for (const SBattleUnitBuffer_SwordSoul& buffer : m_Buffers) count += buffer.m_BufferID == id;
  return count;
}

template <class Match>
void CSmBattleUnit::RemoveBuffersWhere(Match match, int count) {
  int removed = 0;
  for (auto it = m_Buffers.begin(); it != m_Buffers.end() && (count < 1 || removed < count);) {
    if (!match(*it)) {
      ++it;
      continue;
    }
    // Taken out first: the removal's work may change the list.
    const SBattleUnitBuffer_SwordSoul buffer = *it;
    SpareBuffers().splice(SpareBuffers().end(), m_Buffers, it++);
    RemoveBufferEffects(buffer);
    ++removed;
  }
}

void CSmBattleUnit::RemoveBufferByID(uint32_t id, int count) {
  RemoveBuffersWhere([id](const SBattleUnitBuffer_SwordSoul& b) { return b.m_BufferID == id; }, count);
}

void CSmBattleUnit::RemoveBufferByType(int category, int count) {
  RemoveBuffersWhere(
      [category](const SBattleUnitBuffer_SwordSoul& b) {
        return b.m_pEffectInfo && b.m_pEffectInfo->m_nCategory == category;
      },
      count);
}

void CSmBattleUnit::RemoveBuffersOnEvent() {
  m_Buffers.remove_if([](const SBattleUnitBuffer_SwordSoul& b) { return !b.m_pEffectInfo; });
  // Column 15 of the effect row: removed by an event.
  RemoveBuffersWhere([](const SBattleUnitBuffer_SwordSoul& b) { return b.m_pEffectInfo->m_Values14To18[1] != 0; },
                     0);
}

void CSmBattleUnit::RemoveAllBuffers() {
  BufferList buffers;
  buffers.swap(m_Buffers);
  for (const SBattleUnitBuffer_SwordSoul& buffer : buffers) {
    if (buffer.m_pEffectInfo) RemoveBufferEffects(buffer);
  }
  SpareBuffers().splice(SpareBuffers().end(), buffers);
}

void CSmBattleUnit::UpdateBuffers(float dt) {
  if (m_Buffers.empty()) return;
  // The buffers that expire leave the list for `expired`, and a copy of each
  // that ticks goes to `ticks`, in the list's order, dealt with after the
  // walk; the copies are spare records, so that a frame of many ticks on one
  // unit allocates no more than the fight's records need.
  BufferList expired;
  BufferList ticks;
  for (auto it = m_Buffers.begin(); it != m_Buffers.end();) {
    if (!it->m_pEffectInfo) {
      ++it;
      continue;
    }
    const float duration = it->m_pEffectInfo->m_fDuration;
    const float interval = it->m_pEffectInfo->m_fTickInterval;
    if (duration > 0 && it->m_fElapsed > duration) {
      expired.splice(expired.end(), m_Buffers, it++);
      continue;
    }
    it->m_fElapsed += dt;
    if (interval > 0 && static_cast<float>(it->m_TickCount + 1) * interval < it->m_fElapsed) {
      MakeSpareBuffers();
      ticks.splice(ticks.end(), SpareBuffers(), SpareBuffers().begin());
      ticks.back() = *it;
      ++it->m_TickCount;
    }
    ++it;
  }
  for (const SBattleUnitBuffer_SwordSoul& buffer : expired) RemoveBufferEffects(buffer);
  for (const SBattleUnitBuffer_SwordSoul& buffer : ticks) GetBattleUnitHooks().UpdateBufferTick(*this, buffer);
  SpareBuffers().splice(SpareBuffers().end(), expired);
  SpareBuffers().splice(SpareBuffers().end(), ticks);
  for (auto& [id, effect] : m_BufferEffects) {
    if (!effect->IsPlay()) effect->Play(0, false, 1);
  }
}

void CSmBattleUnit::ShowBufferDisplay(const SBattleUnitBuffer_SwordSoul& buffer) {
  const SSkillEffectShapeInfo* display = DisplayOf(buffer);
  if (!display) return;
  for (int slot = 0; slot < kDisplaySlots; ++slot) {
    const int effectId = DisplayEffect(*display, slot);
    if (effectId == -1 || m_BufferEffects.count(effectId)) continue;
    CAtEffectPlayer* effect = CAtEffectPlayer::create();
    // An effect that cannot be built shows nothing and is not kept.
    if (!effect->Build(effectId)) continue;
    addChild(effect, 0);
    effect->setPosition(GetAttachPoint(DisplayAttachPoint(*display, slot)));
    effect->Play(0, false, 1);
    effect->retain();
    m_BufferEffects[effectId] = effect;
  }
  if (DisplayFlash(*display) != -1 && m_pAttackPlayer) {
    m_pAttackPlayer->SetColorEffect(true, gx::_gxColor4B{200, 200, 0, 100}, 0.2f, 1.01f);
  }
  if (const int action = DisplayAction(*display); action != -1) ChangeAction(action, true);
}

void CSmBattleUnit::HideBufferDisplay(const SBattleUnitBuffer_SwordSoul& buffer) {
  const SSkillEffectShapeInfo* display = DisplayOf(buffer);
  if (!display) return;
  // The buffer takes its effects and its flash off, also those another
  // buffer of the list shows.
  for (int slot = 0; slot < kDisplaySlots; ++slot) {
    const auto found = m_BufferEffects.find(DisplayEffect(*display, slot));
    if (found == m_BufferEffects.end()) continue;
    CAtEffectPlayer* effect = found->second;
    m_BufferEffects.erase(found);
    removeChild(effect, true);
    effect->release();
  }
  if (DisplayFlash(*display) != -1 && m_pAttackPlayer) {
    m_pAttackPlayer->SetColorEffect(false, gx::_gxColor4B{0, 0, 0, 0}, 0.1f, 1.0f);
  }
}

void CSmBattleUnit::GiveBackBuffers() { SpareBuffers().splice(SpareBuffers().end(), m_Buffers); }

void CSmBattleUnit::DropBufferEffects() {
  for (auto& [id, effect] : m_BufferEffects) {
    removeChild(effect, true);
    effect->release();
  }
  m_BufferEffects.clear();
}
