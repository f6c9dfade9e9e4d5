/*
 * Keeps a single slot with the held stage and the address that marks its kind. Hold empties the
 * slot before it calls make, so if make throws, nothing is held and no kind matches.
 */
#include "bench/BenchStage.h"

namespace {

struct SHeldSlot {
  std::unique_ptr<benchstage::SHeld> m_pStage;
  const void* m_pKind = nullptr;
};

SHeldSlot& HeldSlot() {
  static SHeldSlot slot;
  return slot;
}

}  // namespace

namespace benchstage {

SHeld* Held(const void* kind) {
  SHeldSlot& slot = HeldSlot();
  return slot.m_pKind == kind ? slot.m_pStage.get() : nullptr;
}

SHeld* Hold(std::unique_ptr<SHeld> (*make)(), const void* kind) {
  EndBenchStage();
  SHeldSlot& slot = HeldSlot();
  slot.m_pStage = make();
  slot.m_pKind = kind;
  return slot.m_pStage.get();
}

}  // namespace benchstage

void EndBenchStage() {
  SHeldSlot& slot = HeldSlot();
  slot.m_pStage.reset();
  slot.m_pKind = nullptr;
}
