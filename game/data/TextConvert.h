#pragma once

#include <cstddef>
#include <string>

// Conversions between the encodings of the game: GBK (GB18030) in the tables
// and the program's own texts, UTF-8 for the labels, UCS-2LE for the story
// dialogue. A conversion is all or nothing: an invalid or cut byte sequence,
// or a result above 9,999 bytes, gives an empty result and logs "iconv error!".

// Converts input with iconv into output, which it zeroes first and of which it
// fills at most outputSize - 1 bytes, so the result is always zero-terminated.
// 0 on success; -1 on failure (logged).
int CodeConvert(const char* fromCode, const char* toCode, const char* input, size_t inputLength,
                char* output, size_t outputSize);

std::string GB18030ToUTF8(const std::string& text);
std::string UTF8ToGB18030(const std::string& text);

// True when the text is well-formed UTF-8 (no overlong form, surrogate or
// code point above U+10FFFF); GBK text with characters beyond ASCII
// seldom is.
bool IsUTF8(const std::string& text);

// The story dialogue's packed wide text: each wide character carries four bytes
// of UCS-2LE, that is two code units (the last one padded with a zero unit).
// A result ends at the first zero wide character, a narrow result at the
// first zero byte.
std::wstring UTF8ToUCS2LE(const std::string& text);
std::string UCS2LEToGB2312(const std::wstring& text);
std::wstring GB2312ToUCS2LE(const std::string& text);

// The value of the hexadecimal digits (either case) at the end of text; the
// first other character from the end stops the walk ("x1A" gives 26, "1G" 0).
int HexStringToInt(const std::string& text);
