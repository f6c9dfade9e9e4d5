#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>

// A reply's JSON object as handed to delegates (null: no information).
using VelnorInfo = std::shared_ptr<const rapidjson::Document>;

// Reading the account service's JSON replies.
class VelnorJson {
 public:
  // The object that starts at the text's first "{"; whatever follows it (the
  // padding of a decrypted reply) is ignored. Null when none parses or when a
  // string in it is not UTF-8.
  static VelnorInfo objectFromFirstBrace(const std::string& text);
  // The whole text as one object (white space around it allowed); else null.
  static VelnorInfo parseObject(const std::string& text);
  // A member as text: a string as it is, a number in decimal; empty when the
  // member is missing or of another kind.
  static std::string text(const rapidjson::Value& object, const char* key);
  static std::string text(const VelnorInfo& info, const char* key);
  // A member as an integer: an integer, or a string holding one; else fallback.
  static long long integer(const rapidjson::Value& object, const char* key, long long fallback);
};
