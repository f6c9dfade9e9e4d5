#pragma once

#include <cstdint>

// The display name (GBK) of an attribute kind: 0 "生命", 1 and 2 "攻击", 3
// and 4 "防御", 5 "暴击", 6 "韧性", 7 "命中", 8 "闪避", 9 "速度", 10 "气势";
// "" for any other kind.
const char* GetAttrID_Def(uint32_t kind);
