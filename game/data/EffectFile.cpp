/*
 * Decodes the binary description of an effect into its list of parts. ReadEffectFile reads the
 * version first, because it decides the header length, the size of a part and the fields ReadPart
 * takes. The whole length is checked before any part is read, since EffectReader moves forward
 * without a bounds check of its own.
 */
#include "game/data/EffectFile.h"

#include <cstring>

namespace {

// Reads 32-bit little-endian values from a span whose length was checked first.
class EffectReader {
 public:
  explicit EffectReader(const unsigned char* data) : m_p(data) {}

  uint32_t Bits() {
    // Each byte is widened before the shift; otherwise a top byte of 0x80 or more would be shifted
    // into the sign bit of an int.
    const uint32_t value = static_cast<uint32_t>(m_p[0]) | static_cast<uint32_t>(m_p[1]) << 8 |
                           static_cast<uint32_t>(m_p[2]) << 16 | static_cast<uint32_t>(m_p[3]) << 24;
    m_p += 4;
    return value;
  }
  int32_t Int() { return static_cast<int32_t>(Bits()); }
  float Float() {
    const uint32_t bits = Bits();
    float value;
    // Copies the bit pattern; a cast would convert the integer's numeric value instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  const unsigned char* m_p;
};

// Must equal what ReadPart consumes: version 2 reads nine 4-byte values, which makes 36. A field
// added there needs its bytes added here.
size_t PartBytes(int32_t version) {
  if (version >= 6) return 52;
  if (version >= 4) return 48;
  if (version == 3) return 44;
  if (version == 2) return 36;
  if (version == 1) return 16;
  return 4;
}

SEffectPlistCtrl ReadPart(EffectReader& in, int32_t version) {
  SEffectPlistCtrl part;
  part.m_nPlistID = in.Int();
  if (version >= 1) part.m_fStartDelay = in.Float();
  // Version 2 put the life time between the delay and the position, so the version 1 fields are
  // read in two steps to keep file order.
  if (version >= 2) part.m_fLifeTime = in.Float();
  if (version >= 1) {
    part.m_nX = in.Int();
    part.m_nY = in.Int();
  }
  if (version >= 2) {
    part.m_nSpeedX = in.Int();
    part.m_nSpeedY = in.Int();
    part.m_nAccelerationX = in.Int();
    part.m_nAccelerationY = in.Int();
  }
  if (version >= 3) {
    part.m_fFadeInTime = in.Float();
    part.m_fFadeOutTime = in.Float();
  }
  if (version >= 4) part.m_fScale = in.Float();
  if (version >= 6) part.m_nAdditive = in.Int();
  return part;
}

bool Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

bool ReadEffectFile(const unsigned char* data, size_t size, SEffectElement& element, std::string* why) {
  if (!data || size < 4) return Refuse(why, "no version");
  EffectReader in(data);
  // A version below 1 reads as version 0: the header id, then parts of the
  // plist id only.
  const int32_t version = in.Int();
  const size_t header = version < 5 ? 12 : 8;
  if (size < header) return Refuse(why, "header cut short");
  if (version < 5) in.Int();  // the index's id wins
  const int32_t count = in.Int();
  if (count < 0) return Refuse(why, "negative part count");
  // Dividing avoids the overflow that count times part size could cause. A version 3 file of 100
  // bytes has room for (100 - 12) / 44 = 2 parts, and bytes left over are ignored.
  if (static_cast<size_t>(count) > (size - header) / PartBytes(version))
    return Refuse(why, "shorter than its part count says");
  element.m_Parts.reserve(element.m_Parts.size() + static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) element.m_Parts.push_back(ReadPart(in, version));
  return true;
}
