/*
 * Builds the byte image of an attack definition file as strings, so a test can describe a figure
 * as records and feed the loader the matching file. AttackBytes writes the header fields its
 * version has, then hands actions and variants down to the record builders, which append events,
 * lights and fixed-width names. File, action and variant versions are separate arguments, so old
 * and new layouts can be mixed.
 */
#pragma once

#include "game/data/tests/ResourceFileBytes.h"
#include "game/scene/animation/AttackDefinition.h"

#include <string>

// The bytes of attack definition files, written from records for fixtures.

inline std::string NameBytes(const char* name) {
  // A name of 256 bytes or more is cut to 256 and fills the field with no terminating zero; "abc"
  // becomes 3 characters and 253 zeros.
  std::string bytes(name, std::string(name).size() < 256 ? std::string(name).size() : 256);
  bytes.resize(256, '\0');
  return bytes;
}

// An event carries no version of its own: the action's version decides between four parameters (0)
// and ten (1 and up).
inline std::string EventBytes(const SAtActionEventInfo& e, int actionVersion) {
  std::string bytes = Int32Bytes(e.m_nFrame) + Int32Bytes(e.m_nType) + Int32Bytes(e.m_nID);
  for (int p = 0; p < (actionVersion >= 1 ? 10 : 4); ++p) bytes += FloatBytes(e.m_fParam[p]);
  return bytes;
}

inline std::string ActionBytes(int32_t type, const SAtActionInfo& a, int actionVersion) {
  std::string bytes = Int32Bytes(type) + Int32Bytes(actionVersion) + Int32Bytes(a.m_nReserved) +
                      Int32Bytes(a.m_nPlistID) + Int32Bytes(static_cast<int32_t>(a.m_Events.size()));
  for (const SAtActionEventInfo& e : a.m_Events) bytes += EventBytes(e, actionVersion);
  return bytes;
}

// Version 0 ends at the effect scale, 1 adds the lights, and 2 adds a value after each light's
// type. No light count is written, so reader and writer must agree on the number.
inline std::string VariantBytes(const SAtChangeEquipInfo& v, int variantVersion) {
  std::string bytes = Int32Bytes(variantVersion) + Int32Bytes(v.m_nID) + NameBytes(v.m_szTexture) +
                      Int32Bytes(v.m_nEffectID) + Int32Bytes(v.m_nEffectX) + Int32Bytes(v.m_nEffectY) +
                      FloatBytes(v.m_fEffectScale);
  if (variantVersion >= 1) {
    for (const SAtEquipLight& light : v.m_Lights) {
      bytes += NameBytes(light.m_szBone) + NameBytes(light.m_szFile) + Int32Bytes(light.m_nType);
      if (variantVersion >= 2) bytes += FloatBytes(light.m_fValue);
    }
  }
  return bytes;
}

// A whole file of that version; the header id (version 0) is fileId. Actions
// and variants are written in map order, each with its own record version.
inline std::string AttackBytes(const SAtAttack& a, int version, int actionVersion = 1, int variantVersion = 2,
                               int32_t fileId = 0) {
  std::string bytes = Int32Bytes(version);
  if (version == 0) bytes += Int32Bytes(fileId);
  if (version >= 2) bytes += Int32Bytes(a.m_nArmatureID);
  if (version >= 3) bytes += FloatBytes(a.m_fScale);
  if (version >= 4) bytes += Int32Bytes(a.m_nWidth);
  // Fields do not follow version order: a version 5 file has width then flip, while version 6 puts
  // height and head x between them.
  if (version >= 6) bytes += Int32Bytes(a.m_nHeight) + Int32Bytes(a.m_nHeadX);
  if (version >= 5) bytes += Int32Bytes(a.m_nFlip);
  bytes += Int32Bytes(static_cast<int32_t>(a.m_Actions.size()));
  for (const auto& [type, action] : a.m_Actions) bytes += ActionBytes(type, action, actionVersion);
  // Below version 7 the variants in the record are dropped without notice.
  if (version >= 7) {
    bytes += Int32Bytes(static_cast<int32_t>(a.m_Equips.size()));
    // The map key is not written; the id in the file is the variant's own m_nID, which the fixture
    // has to set.
    for (const auto& [id, variant] : a.m_Equips) bytes += VariantBytes(variant, variantVersion);
  }
  return bytes;
}
