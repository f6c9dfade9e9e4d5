#pragma once

// A goods item as the server sends it (full form) and as the client writes it
// (short form: without the level byte).

#include <cstdint>
#include <string>

#include "game/protocol/tests/WireBytes.h"

namespace wire {

constexpr unsigned long long kGoodsItemID = 0xABCDEF1234ULL;

inline Bytes GoodsItem(uint8_t stack, const std::string& text, bool full = true) {
  const Bytes head = Cat({U8(2), U8(1), U8(0), U16(3), U32(4001), U32(0), U64(kGoodsItemID), U8(0), U8(0)});
  return Cat({head, full ? U8(0) : Bytes{}, Str("n"), Str(""), Str(""), Str(""), U32(7), U8(0), U8(0), U32(0), U16(0),
              U8(stack), U8(0), Str(text), U8(0)});
}

// Reads the server's full form through the read template and expects the
// record to write the short form.
template <class T>
T ReadsFullWritesShort(const Bytes& full, const Bytes& shortForm) {
  T record;
  EXPECT_TRUE(Read(record, full));
  EXPECT_EQ(Write(record), shortForm);
  return record;
}

}  // namespace wire
