/*
 * Turns one chat line into a node of labels, links and emoticons, and keeps such nodes by line id
 * for reuse. Build cuts the text into runs and passes a shared x through the drawing methods; each
 * places its piece at x and then moves x on through Advance. The final x is where LayoutVoicePart
 * puts the voice controls, and the retain taken in Build is given up by CChatRowCache when the
 * line or the cache goes.
 */
#include "game/dialogs/social/ChatRowDrawer.h"

#include <cmath>

#include "game/data/TextFormat.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/ChatRuns.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/dialogs/social/SendText.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr char kFontName[] = "Arial";
constexpr float kEmoticonScale = 0.5f;

}  // namespace

// Unlike Remove, this neither detaches nor empties the nodes; it only gives up the cache's
// reference to each.
CChatRowCache::~CChatRowCache() {
  for (SChatControlInfo& control : m_Controls) {
    if (control.m_pNode != nullptr) control.m_pNode->release();
  }
}

// The pointer returned goes into the vector, so a later Add or Remove can invalidate it.
SChatControlInfo* CChatRowCache::Find(int lineID) {
  for (SChatControlInfo& control : m_Controls) {
    if (control.m_nLineID == lineID) return &control;
  }
  return nullptr;
}

bool CChatRowCache::Remove(int lineID) {
  for (auto control = m_Controls.begin(); control != m_Controls.end(); ++control) {
    if (control->m_nLineID != lineID) continue;
    if (gx::GxNode* node = control->m_pNode) {
      if (node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
      node->removeAllChildrenWithCleanup(true);
      // Release comes last: the cache's reference keeps the node alive while it is detached and
      // emptied.
      node->release();
    }
    m_Controls.erase(control);
    return true;
  }
  return false;
}

gx::GxNode* CChatRowDrawer::Build(const SListChat& line, float& x, std::vector<SLinkCtrlInfo>* links) {
  CSmUIXMLBase* node = CSmUIXMLBase::create();
  node->retain();
  // A voice line's text is not cut into runs, so emoticon codes and link markers in it are drawn
  // as plain characters, and links gets no entries.
  if (line.m_VoiceID != kNoVoiceID) {
    DrawLabel(node, line.m_strText, line.m_Color, x);
    return node;
  }
  for (const SChatInfo& run : CutChatRuns(line.m_strText)) {
    if (run.m_bExpression) {
      DrawEmoticon(node, run.m_nExpression, x, m_eDisplay);
    } else {
      DrawTextRun(node, line, run.m_strText, x, links);
    }
  }
  return node;
}

void CChatRowDrawer::DrawTextRun(gx::GxNode* node, const SListChat& line, const std::string& run, float& x,
                                 std::vector<SLinkCtrlInfo>* links) {
  int linkIndex = 0;
  for (const SChatToken& token : SplitLinkTokens(run)) {
    if (token.m_bLink) {
      DrawLink(node, line, token.m_nLinkID, linkIndex, x, links);
    } else {
      DrawLabel(node, token.m_strText, line.m_Color, x);
    }
  }
}

void CChatRowDrawer::DrawLink(gx::GxNode* node, const SListChat& line, int linkID, int& linkIndex, float& x,
                              std::vector<SLinkCtrlInfo>* links) {
  // A token without a valid id, or whose id the chat system does not know, draws nothing and
  // leaves x alone, so the next piece closes up.
  const SExpressionInfo* link = linkID >= 0 ? GetClientChatSystem()->FindExpression(linkID) : nullptr;
  if (link == nullptr) return;
  gx::GxMenuItem* item = gx::GxMenuItem::create();
  // The link keeps its label's fractional width, whatever x does.
  float width = 0;
  gx::GxLabelTTF* label = PlaceLabel(item, LinkLabel(*link), LinkColour(link->m_nLinkType, line.m_Color), 0, width);
  if (label == nullptr) return;
  // PlaceLabel put the label at kLabelY, but the item itself is set at that height below; without
  // this reset the link would sit 5 points higher than the plain text beside it.
  label->setPosition(gx::GxPoint(0, 0));
  item->setAnchorPoint(gx::GxPoint(0, 0));
  item->setContentSize(gx::GxSize(width, label->getContentSize().height));
  item->setPosition(gx::GxPoint(x, kLabelY));
  node->addChild(item);
  // Must run before Advance, while x is still the link's left edge. With x 100 and width 57.6 the
  // range is 100 to 157.6, although the next piece in the chat window starts at 157.
  if (links != nullptr) links->push_back({x, x + width, LinkText(*link), linkIndex++, link->m_nValue});
  Advance(x, width, m_eDisplay);
}

void CChatRowDrawer::DrawEmoticon(gx::GxNode* node, int number, float& x, EDisplay display) {
  SmGUIImage* image = GetImagesetMng()->GetImage(CSmUIExpressionSelectDlg::GetExpressionImageName(number));
  gx::GxSprite* sprite = nullptr;
  if (image != nullptr && image->m_pTexture != nullptr) {
    // Starts one unit in and takes two off each dimension: a 68 by 68 image gives its inner 66 by
    // 66, drawn 33 wide at half scale within an advance of 34.
    const gx::GxRect inner(image->m_Pos.x + 1, image->m_Pos.y + 1, image->m_Size.width - 2, image->m_Size.height - 2);
    sprite = gx::GxSprite::createWithTexture(image->m_pTexture, inner);
  }
  if (sprite == nullptr) {
    if (display == EDisplay::kMainStrip) Advance(x, kEmoticonAdvance, display);
    return;
  }
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  sprite->setPosition(gx::GxPoint(x, 0));
  sprite->setScale(kEmoticonScale);
  node->addChild(sprite);
  Advance(x, kEmoticonAdvance, display);
}

void CChatRowDrawer::DrawLabel(gx::GxNode* parent, const std::string& text, gx::_gxColor3B colour, float& x) {
  float width = 0;
  if (PlaceLabel(parent, text, colour, x, width) != nullptr) Advance(x, width, m_eDisplay);
}

gx::GxLabelTTF* CChatRowDrawer::PlaceLabel(gx::GxNode* parent, const std::string& text, gx::_gxColor3B colour,
                                           float x, float& width) {
  gx::GxLabelTTF* label = gx::GxLabelTTF::create("", kFontName, kFontSize);
  if (label == nullptr) return nullptr;
  label->setString(text.c_str());
  label->setAnchorPoint(gx::GxPoint(0, 0));
  label->setColor(colour);
  label->setPosition(gx::GxPoint(x, kLabelY));
  parent->addChild(label);
  // The width comes from the measurer, not from the label's content size, because BuildChatLines
  // cuts rows by the same word widths. It is written only on success, so callers set it to 0
  // first.
  width = MeasureWidth(text);
  return label;
}

float CChatRowDrawer::MeasureWidth(const std::string& text) {
  float width = 0;
  for (const SChatWord& word : m_Measurer.MeasureWords(text)) width += word.m_fWidth;
  return width;
}

void CChatRowDrawer::Advance(float& x, float width, EDisplay display) {
  x += width;
  // The fraction is dropped after each piece rather than once at the end: two pieces of 10.6 from
  // x = 0 end at 20, where the main strip reaches 21.2.
  if (display == EDisplay::kChatWindow) x = std::trunc(x);
}

void CChatRowDrawer::LayoutVoicePart(const SListChat& line, float x, gx::GxNode* button, gx::GxNode* timeLabel,
                                     gx::GxNode* mark) {
  if (line.m_VoiceID == kNoVoiceID) {
    for (gx::GxNode* control : {button, timeLabel, mark}) {
      if (control != nullptr) control->setVisible(false);
    }
    return;
  }
  if (button != nullptr) {
    button->setVisible(true);
    button->setPositionX(x);
  }
  if (timeLabel != nullptr) {
    timeLabel->setVisible(true);
    timeLabel->setPositionX(x + kVoiceTimeX);
    // A node that is not a label is still shown and moved; only its text is left alone.
    if (auto* text = dynamic_cast<gx::GxLabelProtocol*>(timeLabel)) {
      // The stored time is divided by 1000 and shown with one decimal, so 3260 reads "3.3".
      text->setString(FormatToString("%.1f", line.m_dVoiceTime / 1000).c_str());
    }
  }
  if (mark != nullptr) {
    mark->setPositionX(x + kVoiceMarkX);
    // Asked anew at each layout, so the mark of a clip fetched later goes away only when the row
    // is laid out again.
    mark->setVisible(!GetClientChatSystem()->IsHaveVoiceData(line.m_VoiceID));
  }
}
