/*
 * Turns reply text into a shared, read-only RapidJSON document and reads single members out of it
 * with lenient conversions. Both entry points go through one parse helper, which gives null unless
 * the root is an object, so a non-null result can be searched for members at once. The readers
 * answer a missing member or an unsuitable type with empty text or the caller's fallback.
 */
#include "account_kit/VelnorJson.h"

#include <cstdio>
#include <cstdlib>

namespace {

VelnorInfo parse(const char* text, size_t length, bool stopWhenDone) {
  auto document = std::make_shared<rapidjson::Document>();
  // Stopping at the end of the first complete value is what lets {"a":1} followed by padding bytes
  // parse; without the flag, trailing bytes other than white space are a parse error.
  if (stopWhenDone)
    document->Parse<rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseValidateEncodingFlag>(
        text, length);
  else
    document->Parse<rapidjson::kParseValidateEncodingFlag>(text, length);
  if (document->HasParseError() || !document->IsObject()) return nullptr;
  return document;
}

}  // namespace

VelnorInfo VelnorJson::objectFromFirstBrace(const std::string& text) {
  const size_t brace = text.find('{');
  if (brace == std::string::npos) return nullptr;
  return parse(text.data() + brace, text.size() - brace, true);
}

VelnorInfo VelnorJson::parseObject(const std::string& text) {
  return parse(text.data(), text.size(), false);
}

std::string VelnorJson::text(const rapidjson::Value& object, const char* key) {
  if (!object.IsObject()) return {};
  const auto member = object.FindMember(key);
  if (member == object.MemberEnd()) return {};
  const rapidjson::Value& value = member->value;
  if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
  if (value.IsInt64()) return std::to_string(value.GetInt64());
  // Reached only by integers above the signed 64-bit range, such as 9223372036854775808.
  if (value.IsUint64()) return std::to_string(value.GetUint64());
  if (value.IsDouble()) {
    char number[32];
    // %g keeps six significant digits: 2.0 gives "2" and 1234567.5 gives "1.23457e+06".
    std::snprintf(number, sizeof number, "%g", value.GetDouble());
    return number;
  }
  return {};
}

std::string VelnorJson::text(const VelnorInfo& info, const char* key) {
  return info ? text(*info, key) : std::string();
}

long long VelnorJson::integer(const rapidjson::Value& object, const char* key,
                              long long fallback) {
  if (!object.IsObject()) return fallback;
  const auto member = object.FindMember(key);
  if (member == object.MemberEnd()) return fallback;
  const rapidjson::Value& value = member->value;
  if (value.IsInt64()) return value.GetInt64();
  if (value.IsString()) {
    char* end = nullptr;
    const long long number = std::strtoll(value.GetString(), &end, 10);
    // At least one digit must be read and nothing may follow the number: "12" gives 12, while ""
    // and "12a" give the fallback.
    if (end != value.GetString() && *end == '\0') return number;
  }
  return fallback;
}
