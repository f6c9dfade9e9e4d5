#pragma once

#include <cstdarg>
#include <string>

#include "gx/base/GxObject.h"

namespace gx {

// A reference-counted byte string.
class GxString : public GxObject {
 public:
  GxString() = default;
  explicit GxString(const char* text);
  explicit GxString(std::string text);

  // All autoreleased. createWithData copies the bytes up to the first NUL
  // (null for null bytes); createWithFormat is printf-style.
  static GxString* create(const std::string& text);
  static GxString* createWithData(const unsigned char* bytes, unsigned long length);
  static GxString* createWithFormat(const char* format, ...)
      __attribute__((format(printf, 1, 2)));
  // The file's bytes (read through the shared file utilities) up to the first
  // NUL, autoreleased; null when the file cannot be read.
  static GxString* createWithContentsOfFile(const char* path);

  // Replaces the text with the formatted one, however long; false (text
  // unchanged) when formatting fails.
  bool initWithFormatAndValist(const char* format, va_list args)
      __attribute__((format(printf, 2, 0)));

  const char* getCString() const { return m_sString.c_str(); }
  // The leading decimal integer (0 when there is none).
  int intValue() const;
  // The leading floating-point number (0 when there is none).
  float floatValue() const;
  // False for "", "0" and "false"; true for any other text.
  bool boolValue() const;

  // True for a GxString with the same text.
  bool isEqual(const GxObject* other) const override;
  GxObject* copyWithZone(GxZone* zone) override;

 private:
  std::string m_sString;
};

}  // namespace gx
