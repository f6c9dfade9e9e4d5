#include "gx/text/GxTextMarkup.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace gx {

namespace {

using Colour = std::array<unsigned char, 4>;

enum class Tag { None, Colour, Close, Indent, Break };

// Bytes a tag takes, counted from its "[": the text may end sooner.
constexpr size_t kColourTagLength = 16;
constexpr size_t kCloseTagLength = 8;
constexpr size_t kIndentTagLength = 7;
constexpr size_t kBreakTagLength = 4;

const char kIdeographicSpace[] = "\xE3\x80\x80";

bool startsWithAt(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && text.compare(at, prefix.size(), prefix) == 0;
}

// The first bytes that make a "[" a tag.
struct STagOpener {
  std::string_view bytes;
  Tag tag;
};
constexpr STagOpener kTagOpeners[] = {
    {"[color", Tag::Colour}, {"[/", Tag::Close}, {"[begin", Tag::Indent}, {"[br", Tag::Break}};

// The tag starting at text[at] (a "["), recognised by its first bytes.
Tag tagAt(std::string_view text, size_t at) {
  for (const STagOpener& opener : kTagOpeners) {
    if (startsWithAt(text, at, opener.bytes)) return opener.tag;
  }
  return Tag::None;
}

size_t tagLength(Tag tag) {
  switch (tag) {
    case Tag::Colour:
      return kColourTagLength;
    case Tag::Close:
      return kCloseTagLength;
    case Tag::Indent:
      return kIndentTagLength;
    case Tag::Break:
      return kBreakTagLength;
    case Tag::None:
      break;
  }
  return 1;
}

// Bytes to skip for the tag at text[at]: its length, cut at the text's end.
size_t skipLength(std::string_view text, size_t at, Tag tag) {
  return std::min(tagLength(tag), text.size() - at);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// "[color" and one more byte, then red, green, blue and alpha as two
// hexadecimal digits each; a digit past the text's end reads as 0.
Colour readColour(std::string_view text, size_t at) {
  Colour colour{};
  for (size_t channel = 0; channel < 4; ++channel) {
    int value = 0;
    for (size_t digit = 0; digit < 2; ++digit) {
      const size_t position = at + 7 + channel * 2 + digit;
      value = value * 16 + (position < text.size() ? hexDigit(text[position]) : 0);
    }
    colour[channel] = static_cast<unsigned char>(value);
  }
  return colour;
}

// Byte length of the character whose first byte is lead, cut at the text's end.
size_t characterLength(unsigned char lead, size_t remaining) {
  const size_t length = lead >= 0xFC ? 6 : lead >= 0xF8 ? 5 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return std::min(length, remaining);
}

class Splitter {
 public:
  Splitter(std::string_view text, bool markup, GxTextSplit split, _gxColor3B base)
      : m_text(text),
        m_markup(markup),
        m_perCharacter(split == GxTextSplit::Characters),
        m_base{base.r, base.g, base.b, 255},
        m_current(m_base) {}

  std::vector<GxTextRecord> run() {
    size_t i = 0;
    while (i < m_text.size()) i = step(i);
    flush();
    return std::move(m_records);
  }

 private:
  // Handles the character or tag at text[i]; returns where the next starts.
  size_t step(size_t i) {
    const unsigned char byte = static_cast<unsigned char>(m_text[i]);
    if (byte >= 0xC0) {
      const size_t length = characterLength(byte, m_text.size() - i);
      flush();
      emit(std::string(m_text.substr(i, length)), m_counter, m_current, static_cast<int>(length));
      m_counter += static_cast<unsigned>(length);
      m_open = false;
      return i + length;
    }
    if (byte == '\n') {
      // The second half of a CR LF whose CR broke the line already.
      if (m_afterCarriageReturn) {
        m_afterCarriageReturn = false;
      } else {
        lineBreak("\n", 1);
      }
      return i + 1;
    }
    if (byte == '\r' && newlineFollows(i)) {
      lineBreak("\r\n", 2);
      m_afterCarriageReturn = true;
      return i + 1;
    }
    if (byte == '[' && m_markup) {
      const Tag tag = tagAt(m_text, i);
      if (tag != Tag::None) {
        markupTag(tag, i);
        return i + skipLength(m_text, i, tag);
      }
    }
    if (byte == ']') {
      append(']');
      emitPending(m_counter, m_current);
      ++m_counter;
      m_open = false;
      return i + 1;
    }
    if (byte == ' ') {
      flush();
      emit(" ", m_counter, m_current, 1);
      ++m_counter;
      m_open = false;
      return i + 1;
    }
    append(static_cast<char>(byte));
    ++m_counter;
    if (m_perCharacter && byte != '[') emitPending(pendingStart(), m_current);
    return i + 1;
  }

  // Whether the text as drawn goes on with LF after the CR at text[at]: colour
  // tags between them are dropped from it.
  bool newlineFollows(size_t at) const {
    size_t next = at + 1;
    while (m_markup && next < m_text.size() && m_text[next] == '[') {
      const Tag tag = tagAt(m_text, next);
      if (tag != Tag::Colour && tag != Tag::Close) break;
      next += skipLength(m_text, next, tag);
    }
    return next < m_text.size() && m_text[next] == '\n';
  }

  void markupTag(Tag tag, size_t at) {
    switch (tag) {
      case Tag::Colour:
        flush();
        m_stack.push_back(readColour(m_text, at));
        m_current = m_stack.back();
        break;
      case Tag::Close: {
        // Words before the tag keep the colour it closes.
        const Colour closing = m_current;
        if (!m_stack.empty()) m_stack.pop_back();
        m_current = m_stack.empty() ? m_base : m_stack.back();
        emitPending(pendingStart(), closing);
        break;
      }
      case Tag::Indent:
        // Drawn as an ideographic space, a character of its own.
        flush();
        emit(kIdeographicSpace, m_counter, m_current, 3);
        m_counter += 4;
        m_open = false;
        break;
      case Tag::Break:
        lineBreak("[br]", kBreakTagLength);
        break;
      case Tag::None:
        break;
    }
  }

  void lineBreak(std::string_view text, size_t counted) {
    flush();
    emit(std::string(text), m_counter, m_current, 1);
    m_records.back().lineBreak = true;
    m_counter += static_cast<unsigned>(counted);
    m_open = false;
  }

  void append(char c) {
    // A word cut by a tag goes on in the text as drawn.
    if (m_pending.empty()) m_pendingJoined = m_open && !m_perCharacter;
    m_pending += c;
    m_open = true;
  }

  unsigned pendingStart() const { return m_counter - static_cast<unsigned>(m_pending.size()); }

  void flush() { emitPending(pendingStart(), m_current); }

  void emitPending(unsigned start, const Colour& colour) {
    if (m_pending.empty()) return;
    emit(std::move(m_pending), start, colour, 1);
    m_records.back().joined = m_pendingJoined;
    m_pending.clear();
  }

  void emit(std::string text, unsigned start, const Colour& colour, int kind) {
    GxTextRecord& record = m_records.emplace_back();
    record.text = std::move(text);
    record.start = start;
    std::copy(colour.begin(), colour.end(), record.colour);
    record.kind = kind;
  }

  std::string_view m_text;
  bool m_markup;
  bool m_perCharacter;
  Colour m_base;
  Colour m_current;
  std::vector<Colour> m_stack;
  std::vector<GxTextRecord> m_records;
  std::string m_pending;
  bool m_pendingJoined = false;
  bool m_afterCarriageReturn = false;
  // The last character drawn belongs to a word that may still go on.
  bool m_open = false;
  unsigned m_counter = 0;
};

}  // namespace

bool gxHasMarkup(std::string_view text) {
  return text.find("[color") != std::string_view::npos ||
         text.find("[begin") != std::string_view::npos ||
         text.find("[br") != std::string_view::npos;
}

bool gxMayOpenTag(std::string_view text, size_t at) {
  if (at >= text.size() || text[at] != '[') return false;
  const std::string_view rest = text.substr(at);
  return std::any_of(std::begin(kTagOpeners), std::end(kTagOpeners), [rest](const STagOpener& opener) {
    return rest.size() >= opener.bytes.size() ? rest.starts_with(opener.bytes) : opener.bytes.starts_with(rest);
  });
}

std::string gxStripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0xC0) {
      // A multi-byte character is copied whole, as the splitter reads it.
      const size_t length = characterLength(byte, text.size() - i);
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    const Tag tag = byte == '[' ? tagAt(text, i) : Tag::None;
    if (tag == Tag::None) {
      out += text[i++];
      continue;
    }
    if (tag == Tag::Indent) out += kIdeographicSpace;
    if (tag == Tag::Break) out += "\r\n";
    i += skipLength(text, i, tag);
  }
  return out;
}

std::vector<GxTextRecord> gxSplitMarkup(std::string_view text, GxTextSplit split,
                                        _gxColor3B base) {
  return Splitter(text, true, split, base).run();
}

GxTextBlock gxLayOutMarkup(std::string_view text, GxTextSplit split, _gxColor3B base,
                           GxTextMeasurer& measurer, float boxWidth, float boxHeight,
                           int horizontal, int vertical, std::vector<GxTextRecord>* records) {
  *records = gxSplitMarkup(text, split, base);
  gxMeasureRecords(*records, measurer);
  gxBreakLines(*records, boxWidth);
  return gxPlaceLines(*records, boxWidth, boxHeight, horizontal, vertical);
}

std::vector<GxTextRecord> gxSplitPlainText(std::string_view text) {
  return Splitter(text, false, GxTextSplit::Words, {255, 255, 255}).run();
}

}  // namespace gx
