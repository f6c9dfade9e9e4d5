#pragma once

#include <array>
#include <cstdint>
#include <span>

// The normal attacks of the professions, in combo order: a plain attack
// strikes its profession's next one and starts again after the last. Other
// professions have no combo.
inline std::span<const uint32_t> ProfessionComboSkills(int profession) {
  static constexpr std::array<uint32_t, 3> kFirst{9071, 9072, 9073};
  static constexpr std::array<uint32_t, 5> kSecond{9075, 9076, 9077, 9078, 9087};
  static constexpr std::array<uint32_t, 3> kThird{9079, 9080, 9081};
  switch (profession) {
    case 1: return kFirst;
    case 2: return kSecond;
    case 3: return kThird;
    default: return {};
  }
}
