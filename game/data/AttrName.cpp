/*
 * Looks an attribute kind up in a table of GBK names.
 */
#include "game/data/AttrName.h"

const char* GetAttrID_Def(uint32_t kind) {
  static const char* const kNames[] = {
      "\xC9\xFA\xC3\xFC",  // 生命
      "\xB9\xA5\xBB\xF7",  // 攻击
      "\xB9\xA5\xBB\xF7",
      "\xB7\xC0\xD3\xF9",  // 防御
      "\xB7\xC0\xD3\xF9",
      "\xB1\xA9\xBB\xF7",  // 暴击
      "\xC8\xCD\xD0\xD4",  // 韧性
      "\xC3\xFC\xD6\xD0",  // 命中
      "\xC9\xC1\xB1\xDC",  // 闪避
      "\xCB\xD9\xB6\xC8",  // 速度
      "\xC6\xF8\xCA\xC6",  // 气势
  };
  // The kind is unsigned, so one bound suffices: 10 gives the last name, 11 gives "".
  return kind < sizeof kNames / sizeof kNames[0] ? kNames[kind] : "";
}
