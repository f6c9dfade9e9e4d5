/*
 * Reads an attack definition from one cursor that is handed down from the definition to its
 * actions and their events, then to its equipment variants. Fields carry no marks in the file, so
 * the order of the reads is the format, and a version number at the head of each record decides
 * which fields follow. Fields an older version lacks keep their defaults. A failure stays in the
 * cursor, so several reads may go unchecked until the next test.
 */
#include "game/scene/animation/AttackDefinition.h"

#include "game/scene/animation/AttackFileCursor.h"

namespace {

// Smallest records the counts of a file announce: an action with its type and
// no event, an event without and with its last six parameters, a variant
// without lights.
constexpr size_t kMinActionBytes = 5 * 4;
constexpr size_t kShortEventBytes = 7 * 4;
constexpr size_t kLongEventBytes = 13 * 4;
// Version, id, the 256-byte texture name, then effect id, x, y and scale: 280 bytes.
constexpr size_t kMinVariantBytes = 2 * 4 + 256 + 4 * 4;

}  // namespace

bool SAtActionInfo::Read(CAtFileCursor& in) {
  int32_t version = 0;
  int32_t count = 0;
  if (!in.Int(version, "action version") || !in.Int(m_nReserved, "action") ||
      !in.Int(m_nPlistID, "action sheet") || !in.Int(count, "event count"))
    return false;
  // Checked before the reserve, so a damaged count cannot ask for more memory than the file could
  // fill: with 104 bytes left, version 1 allows two events of 52 bytes and refuses three.
  if (!in.Count(count, version >= 1 ? kLongEventBytes : kShortEventBytes, "event count")) return false;
  m_Events.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    SAtActionEventInfo event;
    in.Int(event.m_nFrame, "event");
    in.Int(event.m_nType, "event");
    in.Int(event.m_nID, "event");
    const int params = version >= 1 ? 10 : 4;
    for (int p = 0; p < params; ++p) in.Float(event.m_fParam[p], "event");
    if (in.Failed()) return false;
    m_Events.push_back(event);
  }
  return true;
}

bool SAtChangeEquipInfo::Read(CAtFileCursor& in) {
  int32_t version = 0;
  in.Int(version, "variant version");
  in.Int(m_nID, "variant");
  in.Name(m_szTexture, "variant texture");
  in.Int(m_nEffectID, "variant effect");
  in.Int(m_nEffectX, "variant effect");
  in.Int(m_nEffectY, "variant effect");
  in.Float(m_fEffectScale, "variant effect");
  if (version >= 1) {
    for (SAtEquipLight& light : m_Lights) {
      in.Name(light.m_szBone, "light bone");
      in.Name(light.m_szFile, "light file");
      in.Int(light.m_nType, "light");
      // Version 1 lights have no value in the file and keep 1.0; at version 0 all five lights stay
      // at type 0.
      if (version >= 2) in.Float(light.m_fValue, "light value");
      in.KeepPlainFileName(light.m_szFile);
    }
  }
  in.KeepPlainFileName(m_szTexture);
  return !in.Failed();
}

void SAtAttack::Clear() { *this = SAtAttack(); }

const SAtActionInfo* SAtAttack::GetActionInfo(int32_t type) const {
  const auto found = m_Actions.find(type);
  return found == m_Actions.end() ? nullptr : &found->second;
}

bool SAtAttack::Read(CAtFileCursor& in) {
  int32_t version = 0;
  if (!in.Int(version, "version")) return false;
  // Only version 0 files hold the id; for later ones m_nID stays as it was, -1 in a fresh record.
  if (version == 0) in.Int(m_nID, "id");
  if (version >= 2) in.Int(m_nArmatureID, "armature export");
  if (version >= 3) in.Float(m_fScale, "scale");
  if (version >= 4) in.Int(m_nWidth, "width");
  // Height and head x (version 6) come before flip (version 5) in the file.
  if (version >= 6) {
    in.Int(m_nHeight, "height");
    in.Int(m_nHeadX, "head x");
  }
  if (version >= 5) in.Int(m_nFlip, "flip");
  int32_t count = 0;
  // A failure in one of the unchecked header reads above also ends here, since the cursor then
  // refuses this read too.
  if (!in.Int(count, "action count") || !in.Count(count, kMinActionBytes, "action count")) return false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t type = 0;
    SAtActionInfo action;
    if (!in.Int(type, "action type") || !action.Read(in)) return false;
    m_Actions.emplace(type, std::move(action));
  }
  if (version < 7) return true;
  if (!in.Int(count, "variant count") || !in.Count(count, kMinVariantBytes, "variant count")) return false;
  for (int32_t i = 0; i < count; ++i) {
    SAtChangeEquipInfo variant;
    if (!variant.Read(in)) return false;
    m_Equips.emplace(variant.m_nID, variant);
  }
  return true;
}
