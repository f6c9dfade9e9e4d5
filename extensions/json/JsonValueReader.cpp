/*
 * Looks up a key, an index or both in a parsed JSON tree and hands back the value in the type
 * asked for, or the caller's default. The typed getters reach their value through member and
 * element, which pass a null on, so nested lookups need no check in between. The reader keeps no
 * state, and the pointers it returns for values it found point into the caller's document.
 */
#include "extensions/json/JsonValueReader.h"

#include <cmath>
#include <limits>

#include "rapidjson/document.h"

namespace gx::extension {

namespace {

const JsonValue* nonNull(const JsonValue* v) { return v && !v->IsNull() ? v : nullptr; }

// The type is tested first because rapidjson's FindMember requires an object.
const JsonValue* member(const JsonValue* value, const char* key) {
  if (!value || !key || !value->IsObject()) return nullptr;
  auto it = value->FindMember(key);
  return it == value->MemberEnd() ? nullptr : nonNull(&it->value);
}

// A negative index is refused before the cast to the unsigned SizeType.
const JsonValue* element(const JsonValue* array, int index) {
  if (!array || !array->IsArray() || index < 0 ||
      static_cast<rapidjson::SizeType>(index) >= array->Size())
    return nullptr;
  return nonNull(&(*array)[static_cast<rapidjson::SizeType>(index)]);
}

}  // namespace

JsonValueReader& JsonValueReader::sharedReader() {
  static JsonValueReader reader;
  return reader;
}

const JsonValue* JsonValueReader::getSubDictionary(const JsonValue* value, const char* key) const {
  return member(value, key);
}

const JsonValue* JsonValueReader::getSubDictionary(const JsonValue* value, const char* key,
                                                   int index) const {
  return element(member(value, key), index);
}

const JsonValue* JsonValueReader::getSubDictionary(const JsonValue* value, int index) const {
  return element(value, index);
}

int JsonValueReader::getIntValue(const JsonValue* value, const char* key, int def) const {
  const JsonValue* v = member(value, key);
  if (!v || !v->IsNumber()) return def;
  // Whole numbers in range return here exactly; 5.0 is stored as a double and takes the path
  // below.
  if (v->IsInt()) return v->GetInt();
  // A number written with a fraction or out of range: keep it when it fits.
  double d = v->GetDouble();
  // Casting a double outside int's range is undefined behaviour, so the range is tested first: 3e9
  // gives the default.
  if (!std::isfinite(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return def;
  // The cast cuts towards zero: 3.9 reads as 3 and -3.9 as -3.
  return static_cast<int>(d);
}

float JsonValueReader::getFloatValue(const JsonValue* value, const char* key, float def) const {
  const JsonValue* v = member(value, key);
  return v && v->IsNumber() ? static_cast<float>(v->GetDouble()) : def;
}

bool JsonValueReader::getBooleanValue(const JsonValue* value, const char* key, bool def) const {
  const JsonValue* v = member(value, key);
  // There is no conversion: the number 1 or the text "true" gives the default.
  return v && v->IsBool() ? v->GetBool() : def;
}

const char* JsonValueReader::getStringValue(const JsonValue* value, const char* key,
                                            const char* def) const {
  const JsonValue* v = member(value, key);
  return v && v->IsString() ? v->GetString() : def;
}

int JsonValueReader::getArrayCount(const JsonValue* value, const char* key, int def) const {
  const JsonValue* v = member(value, key);
  // An empty array gives 0, not the default.
  return v && v->IsArray() ? static_cast<int>(v->Size()) : def;
}

const char* JsonValueReader::getStringValueFromArray(const JsonValue* value, const char* key,
                                                     int index, const char* def) const {
  const JsonValue* v = element(member(value, key), index);
  return v && v->IsString() ? v->GetString() : def;
}

// Asks for the key alone, so a key holding JSON null counts as present here while getSubDictionary
// returns null for it.
bool JsonValueReader::checkObjectExist(const JsonValue* value, const char* key) const {
  return value && key && value->IsObject() && value->HasMember(key);
}

}  // namespace gx::extension
