#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One part of an effect: a sprite-sheet animation or a particle system,
// placed, moved, faded and scaled over time by the effect player.
struct SEffectPlistCtrl {
  int32_t m_nPlistID = 0;   // key into the effect folder's plist index
  float m_fStartDelay = 0;  // seconds before the part shows
  float m_fLifeTime = 0;    // seconds it shows; 0: its animation decides
  int32_t m_nX = 0;         // start offset in points
  int32_t m_nY = 0;
  int32_t m_nSpeedX = 0;  // points per second
  int32_t m_nSpeedY = 0;
  int32_t m_nAccelerationX = 0;  // points per second squared
  int32_t m_nAccelerationY = 0;
  float m_fFadeInTime = 0;
  float m_fFadeOutTime = 0;
  float m_fScale = 1.0f;
  int32_t m_nAdditive = 0;  // 1 or more: drawn with additive blending
};

// One effect: its id and its parts in file order.
struct SEffectElement {
  int32_t m_nID = -1;
  std::vector<SEffectPlistCtrl> m_Parts;

  // Id -1, no parts.
  void Clear() {
    m_nID = -1;
    m_Parts.clear();
  }
};

// Reads an effect description file (32-bit little-endian values: version,
// the effect id below version 5, the part count, then the parts, each as long
// as its version carries fields: 4, 16, 36, 44, 48, 48 and 52 bytes for
// versions 0 to 6 and later; a version below 0 reads as 0) and appends its
// parts to the element; the id in the file is not used. False, appending
// nothing, with the reason in *why, for a negative count or a file shorter
// than its count says.
bool ReadEffectFile(const unsigned char* data, size_t size, SEffectElement& element, std::string* why);
