#pragma once

#include <cstddef>

#include "rapidjson/fwd.h"

namespace gx::extension {

using JsonValue = rapidjson::Value;

// Typed reads from a parsed JSON value. A null value pointer, a JSON null, a
// missing key or a value of the wrong type reads as the default (or null).
class JsonValueReader {
 public:
  static JsonValueReader& sharedReader();

  // value[key], value[key][index], value[index]; null when absent or null.
  const JsonValue* getSubDictionary(const JsonValue* value, const char* key) const;
  const JsonValue* getSubDictionary(const JsonValue* value, const char* key, int index) const;
  const JsonValue* getSubDictionary(const JsonValue* value, int index) const;

  int getIntValue(const JsonValue* value, const char* key, int def) const;
  float getFloatValue(const JsonValue* value, const char* key, float def) const;
  bool getBooleanValue(const JsonValue* value, const char* key, bool def) const;
  // The text lives as long as the document.
  const char* getStringValue(const JsonValue* value, const char* key, const char* def) const;
  int getArrayCount(const JsonValue* value, const char* key, int def) const;
  const char* getStringValueFromArray(const JsonValue* value, const char* key, int index,
                                      const char* def) const;
  bool checkObjectExist(const JsonValue* value, const char* key) const;
};

}  // namespace gx::extension
