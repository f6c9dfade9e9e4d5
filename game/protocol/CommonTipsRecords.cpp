/*
 * Serializes a tip with four kinds of parameter maps, sending only those that hold something. One
 * mask byte describes all eight maps: each value map owns an even bit and its companion the next
 * one. Writing derives the mask from the maps, reading takes it from the stream, and both then
 * walk the pairs in the same order.
 */
#include "game/protocol/CommonTipsRecords.h"

#include "game/protocol/WireFields.h"

namespace {

// Presence bits of one value map (bit) and its companion (bit + 1).
template <class TMap>
uint8_t PairMask(const TMap& values, const std::map<uint8_t, uint8_t>& companion, int bit) {
  // Companion entries without any values are not announced, and so not sent.
  if (values.empty()) {
    return 0;
  }
  // For bit 4 with both maps filled this gives 16 + 32 = 48; without a companion, 16.
  return static_cast<uint8_t>((1u << bit) | (companion.empty() ? 0u : 1u << (bit + 1)));
}

// A companion is read only inside a present value map.
template <class TMap>
void SerializePair(CSerializer& ar, uint8_t mask, int bit, TMap& values, std::map<uint8_t, uint8_t>& companion) {
  // An absent value map is left untouched on reading, and its companion bit is ignored.
  if ((mask & (1u << bit)) == 0) {
    return;
  }
  SerializeMap<uint8_t>(ar, values);
  if ((mask & (1u << (bit + 1))) != 0) {
    SerializeMap<uint8_t>(ar, companion);
  }
}

}  // namespace

void SCommonTipsInfo::Clear() {
  m_TipKind = 255;
  m_TextID = 0xFFFFFFFF;
  m_Mask = 0;
  m_Byte2 = 0;
  m_TextParams.clear();
  m_TextParamsEx.clear();
  m_TextIDParams.clear();
  m_TextIDParamsEx.clear();
  m_NumParams.clear();
  m_NumParamsEx.clear();
  m_FloatParams.clear();
  m_FloatParamsEx.clear();
}

void SCommonTipsInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TipKind, m_TextID, m_Byte2);
  if (ar.IsStoring()) {
    // The mask must be current before it is sent. Text values alone give 1 and numbers with
    // companions 48, so the byte is 49.
    m_Mask = static_cast<uint8_t>(PairMask(m_TextParams, m_TextParamsEx, 0) | PairMask(m_TextIDParams, m_TextIDParamsEx, 2) |
                                  PairMask(m_NumParams, m_NumParamsEx, 4) | PairMask(m_FloatParams, m_FloatParamsEx, 6));
  }
  SerializeFields(ar, m_Mask);
  SerializePair(ar, m_Mask, 0, m_TextParams, m_TextParamsEx);
  SerializePair(ar, m_Mask, 2, m_TextIDParams, m_TextIDParamsEx);
  SerializePair(ar, m_Mask, 4, m_NumParams, m_NumParamsEx);
  SerializePair(ar, m_Mask, 6, m_FloatParams, m_FloatParamsEx);
}
