/*
 * Fills, reads back and serialises a record of six typed value lists. Callers append through the
 * Add methods, and Serialize derives the presence byte from the lists that are not empty, so it
 * need not be set before storing. On reading, that byte decides which lists follow, in a fixed
 * order. The Get methods then copy single values out by position.
 */
#include "game/protocol/SimpleComMsg.h"

#include <utility>

#include "game/protocol/WireFields.h"
#include "gx/platform/GxLog.h"

namespace {

template <class T>
bool AddValue(std::vector<T>& list, T value) {
  // The test comes before the push: with 20 values held, the 21st is refused and the list stays as
  // it was.
  if (list.size() >= SSimpleComMsg::kMaxValues) {
    gx::GxLog("SSimpleComMsg: a list holds at most %d values", static_cast<int>(SSimpleComMsg::kMaxValues));
    return false;
  }
  list.push_back(std::move(value));
  return true;
}

template <class T>
bool GetValue(const std::vector<T>& list, int pos, T& out) {
  // Position 0 must fail here, as pos - 1 would otherwise index before the first value. With two
  // values held, pos 2 gives list[1], while 0 and 3 fail.
  if (pos <= 0 || static_cast<size_t>(pos) > list.size()) {
    return false;
  }
  out = list[pos - 1];
  return true;
}

// One list when its presence bit is set. False when the record ends here: a
// count above the most a list holds stops the reading (the lists after it
// stay empty), as does a failed read.
template <class T>
bool SerializeParamList(CSerializer& ar, uint8_t mask, int bit, std::vector<T>& list) {
  return (mask & (1u << bit)) == 0 || SerializeListOrEnd<uint8_t>(ar, list, SSimpleComMsg::kMaxValues);
}

}  // namespace

void SSimpleComMsg::Clear() {
  m_Mask = 0;
  m_IntList.clear();
  m_FloatList.clear();
  m_StringList.clear();
  m_LongLongList.clear();
  m_ULongList.clear();
  m_DoubleList.clear();
}

void SSimpleComMsg::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    // Ints and strings alone give 1 | 4 = 5.
    m_Mask = static_cast<uint8_t>((!m_IntList.empty() ? 1 : 0) | (!m_FloatList.empty() ? 2 : 0) |
                                  (!m_StringList.empty() ? 4 : 0) | (!m_LongLongList.empty() ? 8 : 0) |
                                  (!m_ULongList.empty() ? 16 : 0) | (!m_DoubleList.empty() ? 32 : 0));
    ar << m_Mask;
  } else {
    ar >> m_Mask;
    // Clear also zeroes m_Mask, so the byte just read is set aside and put back; without that,
    // every list would look absent below.
    const uint8_t mask = m_Mask;
    Clear();
    m_Mask = mask;
  }
  // The order of this chain is the wire order. An absent list returns true and so lets the next
  // one run: mask 5 handles the ints, passes over the floats and goes on to the strings.
  SerializeParamList(ar, m_Mask, 0, m_IntList) && SerializeParamList(ar, m_Mask, 1, m_FloatList) &&
      SerializeParamList(ar, m_Mask, 2, m_StringList) && SerializeParamList(ar, m_Mask, 3, m_LongLongList) &&
      SerializeParamList(ar, m_Mask, 4, m_ULongList) && SerializeParamList(ar, m_Mask, 5, m_DoubleList);
}

bool SSimpleComMsg::AddInt(int value) { return AddValue(m_IntList, value); }
bool SSimpleComMsg::AddFloat(float value) { return AddValue(m_FloatList, value); }
bool SSimpleComMsg::AddString(const std::string& value) { return AddValue(m_StringList, value); }
bool SSimpleComMsg::AddLongLong(long long value) { return AddValue(m_LongLongList, value); }
bool SSimpleComMsg::AddULong(uint32_t value) { return AddValue(m_ULongList, value); }

bool SSimpleComMsg::GetInt(int pos, int& out) const { return GetValue(m_IntList, pos, out); }
bool SSimpleComMsg::GetFloat(int pos, float& out) const { return GetValue(m_FloatList, pos, out); }
bool SSimpleComMsg::GetString(int pos, std::string& out) const { return GetValue(m_StringList, pos, out); }
bool SSimpleComMsg::GetLongLong(int pos, long long& out) const { return GetValue(m_LongLongList, pos, out); }
bool SSimpleComMsg::GetULong(int pos, uint32_t& out) const { return GetValue(m_ULongList, pos, out); }
