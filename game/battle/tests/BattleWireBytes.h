#pragma once

// Golden bytes of the battle messages, written by hand.

#include <initializer_list>
#include <string>

#include "game/protocol/tests/WireBytes.h"

namespace battlewire {

using namespace wire;

// A companion record of kind 1 as a fighter travels: card head, GB18030 name,
// hit points as attribute 0, element and placement bytes.
inline Bytes FighterBytes(const std::string& cardHead, const std::string& name, int hp, uint8_t element) {
  Bytes attrs = I32(hp);
  for (int i = 1; i < 26; ++i) attrs = Cat({attrs, I32(i)});
  return Cat({U8(1), U32(77), Str(cardHead), Str(name), Str(""), U16(12), I64(500), I64(900), attrs, U8(3),
              U8(element), U8(4), I32(1), I32(2), I32(3), I32(4), I32(5), I32(6)});
}

inline Bytes FlagBytes(std::initializer_list<uint32_t> words) {
  Bytes out = U8(static_cast<uint8_t>(words.size()));
  for (uint32_t word : words) out = Cat({out, U32(word)});
  return out;
}

// 35216: two bouts; bout 1 with one round of one action hitting two targets,
// bout 2 empty with leavers; the third bout follows.
inline Bytes InTotalBytes() {
  const Bytes action = Cat({U8(2), U8(9), U32(200), FlagBytes({0b010}),                // attack
                            I32(2),                                                  // two targets
                            U8(0), U8(9), I32(120), FlagBytes({0b01100}),            // killed, critical
                            U8(3), U8(9), I32(0), FlagBytes({}),                     // plain, no words
                            U8(0)});                                                 // attacker side
  const Bytes bout1 = Cat({U8(0), U8(0), U8(1), U8(1), I32(1), action});
  const Bytes bout2 = Cat({U8(1), U8(0), U8(2), U8(1), U8(5), U8(0)});
  return Cat({U8(2), U8(1), bout1, U8(2), bout2, U8(1), U8(6)});
}

inline Bytes ResultBytes() {
  return Cat({U8(1), U8(1), I32(300), I32(40), I32(5), I32(60), U8(3), U8(0),  // stage result, no items
              I32(7), I32(2),                                                   // arena
              U8(2), U8(3), U8(4), U8(5),                                       // dead war
              U32(1201), U8(1)});                                               // stage id, no-show
}

}  // namespace battlewire
