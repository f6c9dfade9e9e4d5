// The chat window's rows: each line laid out once into a cached node of
// labels, link labels and emoticons, re-attached to whichever cell shows it;
// the voice controls of voice lines; and the touch ranges of the links.
#include <cmath>

#include "game/data/TextFormat.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/ChatRuns.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/dialogs/social/SendText.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr char kFontName[] = "Arial";
constexpr float kVoiceTimeX = 43;
constexpr float kVoiceMarkX = 100;
constexpr float kEmoticonScale = 0.5f;

// x grows in whole points.
void Advance(float& x, float width) { x = std::trunc(x + width); }

}  // namespace

SChatControlInfo* CChatTotalDlg::FindLineControl(int lineID) {
  for (SChatControlInfo& control : m_LineControls) {
    if (control.m_nLineID == lineID) return &control;
  }
  return nullptr;
}

void CChatTotalDlg::RemoveLineControl(int lineID) {
  for (auto control = m_LineControls.begin(); control != m_LineControls.end(); ++control) {
    if (control->m_nLineID != lineID) continue;
    if (gx::GxNode* node = control->m_pNode) {
      if (node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
      node->removeAllChildrenWithCleanup(true);
      node->release();
    }
    m_LineControls.erase(control);
    m_LinkCtrlMap.erase(lineID);  // the ranges go with the node they were drawn on
    return;
  }
}

void CChatTotalDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr) return;
  gx::GxMenuItem* touchButton = cell->GetMenuItem("bt_kong");
  CSmUIXMLBase* root = cell->GetWindow("DynimicRoot");
  if (touchButton == nullptr || root == nullptr) return;
  touchButton->setTouchLister(this);
  touchButton->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&CChatTotalDlg::OnLineTouchBegan));
  root->removeAllChildrenWithCleanup(false);
  gx::GxMenuItem* voiceButton = cell->GetMenuItem("bt_VoiceChat");
  gx::GxNode* timeLabel = cell->FindWnd("lbl_VoiceChatTime");
  gx::GxNode* mark = cell->GetImage("pic_voiceDataDownloadedFlag");
  if (mark != nullptr) mark->setVisible(false);
  touchButton->setEnableAction(false);
  if (m_pChatList != nullptr) {
    if (CSmMenu* menu = cell->GetMenu(true)) menu->SetMoveSwallow(false);
  }
  SListChat line;
  if (!GetClientChatSystem()->GetChatByIndex(m_nCurTab, static_cast<int>(index), line)) return;
  m_LineOfButton[touchButton] = line.m_nLineID;
  if (SChatControlInfo* cached = FindLineControl(line.m_nLineID)) {
    if (cached->m_pNode->getParent() != nullptr) cached->m_pNode->removeFromParentAndCleanup(false);
    root->addChild(cached->m_pNode);
    LayoutVoiceControls(line, cached->m_fWidth, touchButton, voiceButton, timeLabel, mark);
    return;
  }
  float x = 0;
  if (voiceButton != nullptr) m_VoiceOfButton[voiceButton] = kNoVoiceID;
  gx::GxNode* node = BuildLineNode(line, voiceButton, x);
  LayoutVoiceControls(line, x, touchButton, voiceButton, timeLabel, mark);
  m_LineControls.push_back({node, line.m_nLineID, x});
  root->addChild(node);
}

gx::GxNode* CChatTotalDlg::BuildLineNode(const SListChat& line, gx::GxMenuItem*, float& x) {
  CSmUIXMLBase* node = CSmUIXMLBase::create();
  node->retain();
  if (line.m_VoiceID != kNoVoiceID) {
    DrawLabel(node, line.m_strText, line.m_Color, x);
    return node;
  }
  for (const SChatInfo& run : CutChatRuns(line.m_strText)) {
    if (run.m_bExpression) {
      DrawEmoticon(node, run.m_nExpression, x);
    } else {
      DrawTextRun(node, line, run.m_strText, x);
    }
  }
  return node;
}

void CChatTotalDlg::DrawTextRun(gx::GxNode* node, const SListChat& line, const std::string& run, float& x) {
  int linkIndex = 0;
  for (const SChatToken& token : SplitLinkTokens(run)) {
    if (token.m_bLink) {
      DrawLink(node, line, token.m_nLinkID, linkIndex, x);
    } else {
      DrawLabel(node, token.m_strText, line.m_Color, x);
    }
  }
}

void CChatTotalDlg::DrawLink(gx::GxNode* node, const SListChat& line, int linkID, int& linkIndex, float& x) {
  const SExpressionInfo* link = linkID >= 0 ? GetClientChatSystem()->FindExpression(linkID) : nullptr;
  if (link == nullptr) return;
  gx::GxMenuItem* item = gx::GxMenuItem::create();
  float width = 0;
  gx::GxLabelTTF* label = DrawLabel(item, LinkLabel(*link), LinkColour(link->m_nLinkType, line.m_Color), width);
  if (label == nullptr) return;
  label->setPosition(gx::GxPoint(0, 0));
  item->setAnchorPoint(gx::GxPoint(0, 0));
  item->setContentSize(gx::GxSize(width, label->getContentSize().height));
  item->setPosition(gx::GxPoint(x, kLabelY));
  node->addChild(item);
  m_LinkCtrlMap[line.m_nLineID].push_back({x, x + width, LinkText(*link), linkIndex++, link->m_nValue});
  Advance(x, width);
}

void CChatTotalDlg::DrawEmoticon(gx::GxNode* node, int number, float& x) {
  SmGUIImage* image = GetImagesetMng()->GetImage(CSmUIExpressionSelectDlg::GetExpressionImageName(number));
  if (image == nullptr || image->m_pTexture == nullptr) return;
  const gx::GxRect inner(image->m_Pos.x + 1, image->m_Pos.y + 1, image->m_Size.width - 2, image->m_Size.height - 2);
  gx::GxSprite* sprite = gx::GxSprite::createWithTexture(image->m_pTexture, inner);
  if (sprite == nullptr) return;
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  sprite->setPosition(gx::GxPoint(x, 0));
  sprite->setScale(kEmoticonScale);
  node->addChild(sprite);
  Advance(x, kEmoticonAdvance);
}

gx::GxLabelTTF* CChatTotalDlg::DrawLabel(gx::GxNode* parent, const std::string& text, gx::_gxColor3B colour, float& x) {
  // Plain text: a row's own characters never act as colour markup.
  gx::GxLabelTTF* label = gx::GxLabelTTF::create("", kFontName, kFontSize);
  if (label == nullptr) return nullptr;
  label->setString(text.c_str());
  label->setAnchorPoint(gx::GxPoint(0, 0));
  label->setColor(colour);
  label->setPosition(gx::GxPoint(x, kLabelY));
  parent->addChild(label);
  Advance(x, MeasureWidth(text));
  return label;
}

float CChatTotalDlg::MeasureWidth(const std::string& text) {
  float width = 0;
  for (const SChatWord& word : m_pMeasurer->MeasureWords(text)) width += word.m_fWidth;
  return width;
}

void CChatTotalDlg::LayoutVoiceControls(const SListChat& line, float x, gx::GxMenuItem* touchButton,
                                        gx::GxMenuItem* voiceButton, gx::GxNode* timeLabel, gx::GxNode* mark) {
  const bool voice = line.m_VoiceID != kNoVoiceID;
  if (touchButton != nullptr) touchButton->setContentSize(gx::GxSize(voice ? x : kTextRowWidth, kRowHeight));
  if (!voice) {
    for (gx::GxNode* control : {static_cast<gx::GxNode*>(voiceButton), timeLabel, mark}) {
      if (control != nullptr) control->setVisible(false);
    }
    return;
  }
  if (voiceButton != nullptr) {
    voiceButton->setVisible(true);
    voiceButton->setPositionX(x);
    m_VoiceOfButton[voiceButton] = line.m_VoiceID;
  }
  if (timeLabel != nullptr) {
    timeLabel->setVisible(true);
    timeLabel->setPositionX(x + kVoiceTimeX);
    if (auto* text = dynamic_cast<gx::GxLabelProtocol*>(timeLabel)) {
      text->setString(FormatToString("%.1f", line.m_dVoiceTime / 1000).c_str());
    }
  }
  if (mark != nullptr) {
    mark->setPositionX(x + kVoiceMarkX);
    mark->setVisible(!GetClientChatSystem()->IsHaveVoiceData(line.m_VoiceID));
  }
}
