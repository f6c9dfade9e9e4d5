#pragma once

#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace gx::test {

using ParticleKeys = std::initializer_list<std::pair<const char*, std::string>>;

// A particle description as the property-list reader gives it: every value a
// string. Autoreleased.
inline GxDictionary* particleDictionary(ParticleKeys keys) {
  GxDictionary* dictionary = GxDictionary::create();
  for (const auto& [key, value] : keys) dictionary->setObject(GxString::create(value), key);
  return dictionary;
}

// The same as a property-list file.
inline std::string particlePlist(ParticleKeys keys) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : keys)
    text += " <key>" + std::string(key) + "</key><string>" + value + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

}  // namespace gx::test
