/*
 * Builds string objects from text, raw bytes, formats and files, and reads numbers and flags back
 * out of them. The static creators hand out autoreleased strings; file loading goes through
 * createWithData, and formatting through initWithFormatAndValist.
 */
#include "gx/base/GxString.h"

#include "gx/platform/GxFileUtils.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace gx {

GxString::GxString(const char* text) : m_sString(text) {}

GxString::GxString(std::string text) : m_sString(std::move(text)) {}

GxString* GxString::create(const std::string& text) {
  auto* string = new GxString(text);
  string->autorelease();
  return string;
}

GxString* GxString::createWithData(const unsigned char* bytes, unsigned long length) {
  if (!bytes) {
    return nullptr;
  }
  const auto* text = reinterpret_cast<const char*>(bytes);
  // strnlen stops at length, so the bytes need no terminating NUL.
  return create(std::string(text, strnlen(text, length)));
}

GxString* GxString::createWithFormat(const char* format, ...) {
  auto* string = new GxString();
  string->autorelease();
  va_list args;
  va_start(args, format);
  string->initWithFormatAndValist(format, args);
  va_end(args);
  return string;
}

bool GxString::initWithFormatAndValist(const char* format, va_list args) {
  // Most texts fit the stack buffer; longer ones are formatted a second time
  // into a string of their exact size.
  char small[512];
  va_list again;
  // The first vsnprintf uses up args, so the second pass needs a copy of its own.
  va_copy(again, args);
  const int length = std::vsnprintf(small, sizeof small, format, args);
  bool ok = length >= 0;
  // The returned length leaves out the NUL: 511 characters still fit the 512 bytes, while 512 need
  // the second pass.
  if (ok && static_cast<size_t>(length) < sizeof small) {
    m_sString.assign(small, length);
  } else if (ok) {
    std::string text(length, '\0');
    // The size counts the terminator, which lands on the NUL that the string already keeps behind
    // its last character.
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    m_sString = std::move(text);
  }
  va_end(again);
  return ok;
}

int GxString::intValue() const {
  const long value = std::strtol(m_sString.c_str(), nullptr, 10);
  // Where long is wider than int, "3000000000" gives INT_MAX instead of a wrapped number.
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

float GxString::floatValue() const {
  return static_cast<float>(std::strtod(m_sString.c_str(), nullptr));
}

bool GxString::boolValue() const {
  return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

bool GxString::isEqual(const GxObject* other) const {
  // The cast gives null for a null pointer or an object of another class, and both compare as
  // unequal.
  const auto* string = dynamic_cast<const GxString*>(other);
  return string && string->m_sString == m_sString;
}

GxObject* GxString::copyWithZone(GxZone*) { return new GxString(m_sString.c_str()); }

GxString* GxString::createWithContentsOfFile(const char* path) {
  unsigned long size = 0;
  // Owns the file buffer until return; createWithData has copied the text by then.
  std::unique_ptr<unsigned char[]> data(
      GxFileUtils::sharedFileUtils()->getFileData(path, "rb", &size));
  return data ? createWithData(data.get(), size) : nullptr;
}

}  // namespace gx
