#pragma once

#include <cstdint>
#include <string>

// One fighter of a playback, taken from its companion record.
struct STempFightInfo {
  int32_t m_CurHP = 0;  // lowered by each damage, never below 0
  int32_t m_MaxHP = 0;
  std::string m_strName;       // UTF-8
  std::string m_strCardHead;   // card-head name; empty when the record's was not a plain name
  uint8_t m_Element = 0;       // five-element mark
  uint8_t m_Placement2 = 0;    // for the third-bout line-up

  // Current over maximum hit points for the blood bar; 0 for a maximum of
  // 0 or less.
  float BloodRatio() const {
    return m_MaxHP > 0 ? static_cast<float>(m_CurHP) / static_cast<float>(m_MaxHP) : 0.0f;
  }
};
