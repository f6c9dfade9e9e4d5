// Attack definition files.
#include "game/scene/animation/AttackDefinition.h"
#include "game/scene/animation/AttackFileCursor.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SAtAttack attack;
  CAtFileCursor in(data, size);
  const bool read = attack.Read(in);
  // A refusal always says why; what was read never claims more bytes than there are.
  if (read == in.Failed() || in.Pos() > size) __builtin_trap();
  for (const auto& [id, variant] : attack.m_Equips) {
    if (std::strlen(variant.m_szTexture) > 255) __builtin_trap();
  }
  return 0;
}
