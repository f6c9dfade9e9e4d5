/*
 * Reads and writes NPC offers, whose layout depends on a leading kind byte. A table built at
 * compile time maps the kind to a wire form, and SNpcTakeInfo::Serialize switches on that form to
 * pass numbers, text or nested records in order. The same switch serves both directions, so each
 * form is written down once. Numbers go through CSharedValues, which fits the different number
 * types into the record's 32-bit values. The two message records at the end carry lists of such
 * offers.
 */
#include "game/protocol/NpcOfferRecords.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "game/protocol/WireFields.h"

namespace {

// The wire forms of the offer kinds.
enum class EOffer : uint8_t {
  None,
  Task,          // ulong 0, uchar 1, description
  Talk,          // ulong 0, text, float 1, int 2
  Mission,       // chapter
  ByteLongLong,  // uchar 0, ulong 1, ulong 2
  Int,           // int 0
  Short,         // ushort 0
  ShortByte,     // ushort 0, uchar (byte 2 of value 0)
  IntByte,       // int 0, uchar 1
  Byte,          // uchar 0
  ByteLong,      // uchar 0, ulong 1
  LongLong,      // ulong 0, ulong 1
  LongLong4Int,  // ulong 0, ulong 1, int 2..5
  IntLong,       // int 0, ulong 1
  LongShort,     // ulong 0, ushort 1
  Long,          // ulong 0
  ByteADBC,      // uchar 0, ulong 1, ulong 4, ulong 2, ulong 3
  LongLongByte,  // ulong 0, ulong 1, uchar 2
  FourLong,      // ulong 0..3
  IntThenLong0,  // int 0, ulong 0 (the ulong is kept)
  Int1Long0,     // int 1, ulong 0
  Int2Long0,     // int 2, ulong 0
};

// Has one entry for each value of the uint8_t kind, so the lookup needs no bounds check. Entries
// that are not set stay None, the zero enumerator: kind 5, for example, has nothing after its kind
// byte.
struct SOfferTable {
  EOffer forms[256] = {};
  constexpr void Set(std::initializer_list<int> kinds, EOffer form) {
    for (int kind : kinds) {
      forms[kind] = form;
    }
  }
  constexpr void SetRange(int first, int last, EOffer form) {
    for (int kind = first; kind <= last; ++kind) {
      forms[kind] = form;
    }
  }
};

// The result initialises a constexpr constant, so a kind outside 0 to 255 here fails to compile
// instead of writing past the table. If a kind is set twice, the later call wins.
constexpr SOfferTable MakeOfferTable() {
  SOfferTable t;
  t.Set({2}, EOffer::Task);
  t.Set({3}, EOffer::Talk);
  t.Set({4}, EOffer::Mission);
  t.Set({6}, EOffer::ByteLongLong);
  t.Set({7, 8, 9, 63, 75, 87, 88}, EOffer::Int);
  t.SetRange(15, 19, EOffer::Int);
  t.SetRange(22, 44, EOffer::Int);
  t.SetRange(55, 58, EOffer::Int);
  t.Set({10, 12, 13, 14}, EOffer::Short);
  t.Set({11}, EOffer::ShortByte);
  t.Set({20, 21}, EOffer::IntByte);
  t.Set({46, 47, 54, 73, 74}, EOffer::Byte);
  t.Set({62}, EOffer::ByteLong);
  t.Set({64}, EOffer::LongLong);
  t.Set({65}, EOffer::LongLong4Int);
  t.Set({66, 76}, EOffer::IntLong);
  t.Set({67}, EOffer::LongShort);
  t.Set({77, 78, 79}, EOffer::Long);
  t.Set({81, 82, 83}, EOffer::ByteADBC);
  t.Set({84}, EOffer::LongLongByte);
  t.Set({89, 91}, EOffer::FourLong);
  t.Set({90, 93}, EOffer::IntThenLong0);
  t.Set({94}, EOffer::Int1Long0);
  t.Set({95, 96}, EOffer::Int2Long0);
  return t;
}

constexpr SOfferTable kOfferTable = MakeOfferTable();

// Passes a number of a given kind through the low bytes of a shared value.
class CSharedValues {
 public:
  // Holds both arguments by reference, so it must not outlive the record or the serializer.
  CSharedValues(CSerializer& ar, uint32_t (&values)[SNpcTakeInfo::kSharedCount]) : m_ar(ar), m_Values(values) {}

  void Long(int i) { SerializeValue(m_ar, m_Values[i]); }
  void Int(int i) {
    // The bits stay the same and only the type changes: a value of 0xFFFFFFFF is stored as -1, and
    // a loaded -1 becomes 0xFFFFFFFF again.
    int v = static_cast<int>(m_Values[i]);
    SerializeValue(m_ar, v);
    m_Values[i] = static_cast<uint32_t>(v);
  }
  void Float(int i) {
    // The shared value keeps the float's bit pattern, not its rounded number: 1.5 is held as
    // 0x3FC00000. Code that uses the value must turn it back with bit_cast, not with a plain cast.
    float v = std::bit_cast<float>(m_Values[i]);
    SerializeValue(m_ar, v);
    m_Values[i] = std::bit_cast<uint32_t>(v);
  }
  void Short(int i) { Part<uint16_t>(i, 0); }
  void Byte(int i, int shift = 0) { Part<uint8_t>(i, shift); }

 private:
  template <class T>
  void Part(int i, int shift) {
    constexpr uint32_t kMask = static_cast<T>(~T{});
    T v = static_cast<T>(m_Values[i] >> shift);
    SerializeValue(m_ar, v);
    // Replaces just the bits under the shifted mask. A value of 0xFFFFFFFF that receives the short
    // 5 becomes 0xFFFF0005, so whoever uses a narrow number must cut it to its width first.
    m_Values[i] = (m_Values[i] & ~(kMask << shift)) | (static_cast<uint32_t>(v) << shift);
  }

  CSerializer& m_ar;
  uint32_t (&m_Values)[SNpcTakeInfo::kSharedCount];
};

}  // namespace

// The constructor relies on this to fill m_Values, which has no initialiser of its own.
void SNpcTakeInfo::Clear() {
  m_Kind = 0;
  m_TaskInfo.Clear();
  m_Text.clear();
  std::copy(std::begin(kDefaultValues), std::end(kDefaultValues), m_Values);
}

void SNpcTakeInfo::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Kind);
  CSharedValues v(ar, m_Values);
  // When loading, the kind has just been read, so it has to come first on the wire. A kind that
  // has data but no table entry would leave its bytes to be taken for the next offer.
  switch (kOfferTable.forms[m_Kind]) {
    case EOffer::None:
      break;
    case EOffer::Task:
      v.Long(0);
      v.Byte(1);
      m_TaskInfo.Serialize(ar);
      break;
    case EOffer::Talk:
      v.Long(0);
      SerializeValue(ar, m_Text);
      v.Float(1);
      v.Int(2);
      break;
    case EOffer::Mission:
      m_Mission.Serialize(ar);
      break;
    case EOffer::ByteLongLong:
      v.Byte(0);
      v.Long(1);
      v.Long(2);
      break;
    case EOffer::Int:
      v.Int(0);
      break;
    case EOffer::Short:
      v.Short(0);
      break;
    case EOffer::ShortByte:
      v.Short(0);
      // Fills bits 16 to 23, above the short: 0x1234 and then byte 5 give 0x00051234 if the top
      // byte was 0.
      v.Byte(0, 16);
      break;
    case EOffer::IntByte:
      v.Int(0);
      v.Byte(1);
      break;
    case EOffer::Byte:
      v.Byte(0);
      break;
    case EOffer::ByteLong:
      v.Byte(0);
      v.Long(1);
      break;
    case EOffer::LongLong:
      v.Long(0);
      v.Long(1);
      break;
    case EOffer::LongLong4Int:
      v.Long(0);
      v.Long(1);
      for (int i = 2; i < kSharedCount; ++i) {
        v.Int(i);
      }
      break;
    case EOffer::IntLong:
      v.Int(0);
      v.Long(1);
      break;
    case EOffer::LongShort:
      v.Long(0);
      v.Short(1);
      break;
    case EOffer::Long:
      v.Long(0);
      break;
    case EOffer::ByteADBC:
      v.Byte(0);
      v.Long(1);
      // Value 4 travels before values 2 and 3; the wire order is not the index order here.
      v.Long(4);
      v.Long(2);
      v.Long(3);
      break;
    case EOffer::LongLongByte:
      v.Long(0);
      v.Long(1);
      v.Byte(2);
      break;
    case EOffer::FourLong:
      for (int i = 0; i < 4; ++i) {
        v.Long(i);
      }
      break;
    case EOffer::IntThenLong0:
      // Both numbers use value 0: storing sends it twice, and loading lets the second replace the
      // first.
      v.Int(0);
      v.Long(0);
      break;
    case EOffer::Int1Long0:
      v.Int(1);
      v.Long(0);
      break;
    case EOffer::Int2Long0:
      v.Int(2);
      v.Long(0);
      break;
  }
}

void SGS2CCanAcceptTask::Serialize(CSerializer& ar) {
  // Storing must keep the offers, since they are what gets written.
  if (!ar.IsStoring()) m_Offers.clear();
  SerializeList<int>(ar, m_Offers);
}

void SGS2CCNpcInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_NpcObjectID, m_bFlag);
  if (!ar.IsStoring()) m_Offers.clear();
  SerializeList<int>(ar, m_Offers);
}

// The pointer leads into m_Offers, so it is no longer valid once the offers are read again or the
// vector changes.
const SGodTaskMissionStruct* SGS2CCNpcInfo::GetFirstMission() const {
  for (const SNpcTakeInfo& offer : m_Offers) {
    if (offer.m_Kind == kMissionOffer) {
      return &offer.m_Mission;
    }
  }
  return nullptr;
}
