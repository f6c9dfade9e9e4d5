#pragma once

#include <string>
#include <vector>

// One measured word of a chat text: a run of single-byte characters, one
// space or one multi-byte character, as the chat window's labels split it.
struct SChatWord {
  std::string m_strText;
  float m_fWidth = 0;  // points
};

// Measures the words of a one-line chat text. The words cover the text, in
// order, byte for byte.
class CChatTextMeasurer {
 public:
  virtual ~CChatTextMeasurer() = default;
  virtual std::vector<SChatWord> MeasureWords(const std::string& text) = 0;
};

// The words as a system-font label in "Arial" 24 lays them out (FreeType
// through the platform image), measured without drawing a texture.
class CLabelChatMeasurer : public CChatTextMeasurer {
 public:
  std::vector<SChatWord> MeasureWords(const std::string& text) override;
};
