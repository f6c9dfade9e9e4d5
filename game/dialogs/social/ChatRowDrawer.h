#pragma once

#include <string>
#include <vector>

#include "game/state/ChatLineRecords.h"
#include "gx/base/GxColor.h"

class CChatTextMeasurer;
namespace gx {
class GxLabelTTF;
class GxNode;
}  // namespace gx

// One cached row node.
struct SChatControlInfo {
  gx::GxNode* m_pNode = nullptr;  // retained
  int m_nLineID = -1;
  float m_fWidth = 0;  // where the voice controls start
};

// The row nodes of a chat display, one per line id in the order they were
// made; each node is retained until its line is dropped or the cache goes.
class CChatRowCache {
 public:
  CChatRowCache() = default;
  CChatRowCache(const CChatRowCache&) = delete;
  CChatRowCache& operator=(const CChatRowCache&) = delete;
  ~CChatRowCache();

  // The first entry of the line; null when none.
  SChatControlInfo* Find(int lineID);
  void Add(gx::GxNode* node, int lineID, float width) { m_Controls.push_back({node, lineID, width}); }
  // Takes the line's node off its parent, empties and releases it; false
  // when the line has none.
  bool Remove(int lineID);
  const std::vector<SChatControlInfo>& Get() const { return m_Controls; }

 private:
  std::vector<SChatControlInfo> m_Controls;
};

// Draws chat rows as the chat window and the main screen's chat strip show
// them: one retained node per row holding its labels ("Arial" 24, plain text:
// a row's characters never act as markup), its links in their quality's
// colour and its emoticons at half size, laid left to right from x = 0.
class CChatRowDrawer {
 public:
  static constexpr float kFontSize = 24;
  static constexpr float kLabelY = 5;
  static constexpr float kEmoticonAdvance = 34;  // a 68-point image at half size
  static constexpr float kVoiceTimeX = 43;
  static constexpr float kVoiceMarkX = 100;

  // The display a row is drawn for. The chat window's rows close up where a
  // face has no picture and start each piece on a whole point; the main
  // screen's strip keeps a missing face's place and adds the widths as they
  // are.
  enum class EDisplay { kChatWindow, kMainStrip };

  explicit CChatRowDrawer(CChatTextMeasurer& measurer, EDisplay display = EDisplay::kChatWindow)
      : m_Measurer(measurer), m_eDisplay(display) {}

  // A new retained node of the row; x ends past its last piece. A voice
  // row is its text alone. links, when given, gets the touch range of each
  // link drawn.
  gx::GxNode* Build(const SListChat& line, float& x, std::vector<SLinkCtrlInfo>* links);

  // The voice part of a row whose pieces end at x: the button there, the
  // clip's length in seconds 43 points on and, 100 points on, the mark of a
  // clip not yet fetched. A text row hides all three. Null parts are skipped.
  static void LayoutVoicePart(const SListChat& line, float x, gx::GxNode* button, gx::GxNode* timeLabel,
                              gx::GxNode* mark);
  // Emoticon number at x on the node at half size, its image's edge cut
  // off; x grows by 34. A face without an image draws nothing, and x grows
  // only on the main screen's strip.
  static void DrawEmoticon(gx::GxNode* node, int number, float& x, EDisplay display = EDisplay::kChatWindow);

 private:
  void DrawTextRun(gx::GxNode* node, const SListChat& line, const std::string& run, float& x,
                   std::vector<SLinkCtrlInfo>* links);
  void DrawLink(gx::GxNode* node, const SListChat& line, int linkID, int& linkIndex, float& x,
                std::vector<SLinkCtrlInfo>* links);
  // A label of the text at x; x grows by its width.
  void DrawLabel(gx::GxNode* parent, const std::string& text, gx::_gxColor3B colour, float& x);
  // A label of the text at x and its width (the sum of its words'); null
  // when none can be made.
  gx::GxLabelTTF* PlaceLabel(gx::GxNode* parent, const std::string& text, gx::_gxColor3B colour, float x,
                             float& width);
  float MeasureWidth(const std::string& text);
  // x grows by the width, to a whole point in the chat window.
  static void Advance(float& x, float width, EDisplay display);

  CChatTextMeasurer& m_Measurer;
  EDisplay m_eDisplay;
};
