// The team room's chat: building, the rows of the team channel, sending text
// and emoticons.
#include "game/dialogs/missions/TeamRoomChat.h"

#include <algorithm>
#include <string>

#include "game/data/EscapeMarkup.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/missions/ChatLineSegments.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/ChatRowDrawer.h"
#include "game/dialogs/social/SendText.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr char kRowFont[] = "Arial";
// The tag of a play button whose row holds no voice line.
constexpr int kNoVoiceTag = -1;

// A text segment and a blank as a label at (x, 5) on root, in a box that
// holds them on one line; x grows by that line's width. Player text is
// escaped: it never opens a colour tag.
void DrawText(gx::GxNode* root, const std::string& text, gx::_gxColor3B colour, float& x) {
  gx::GxLabelTTF* label = gx::GxLabelTTF::create("Yellow Label", kRowFont, CChatRowDrawer::kFontSize);
  // Without a label x stays put, and the next segment is drawn in this one's place.
  if (label == nullptr) return;
  label->setColor(colour);
  label->setMultiQuad(true);
  label->setString((EscapeMarkup(text) + " ").c_str());
  // The content size is that of the string just set, so the text has to be set before the box is
  // fitted to it.
  label->setDimensions(label->getContentSize());
  label->setAnchorPoint(gx::GxPoint(0, 0));
  label->setPosition(gx::GxPoint(x, CChatRowDrawer::kLabelY));
  root->addChild(label);
  // The lower bound of 0 keeps the next segment from moving back over this one.
  x += static_cast<float>(std::max(label->getLineIndexOfChar(0), 0));
}

}  // namespace

// The one channel is used both for sending and for reading the rows.
CTeamRoomChat::CTeamRoomChat() : m_ChatChannel(CClientChat::kTeam) {}

CTeamRoomChat::~CTeamRoomChat() {
  // The object holds a reference to each effect it has; null means there is none to give back.
  if (m_pRecordEffect != nullptr) m_pRecordEffect->release();
  if (m_pDownloadEffect != nullptr) m_pDownloadEffect->release();
}

// Only the chat list is required. The input, the record button and the voice bind point may be
// absent from the page, which is why the later methods test m_pInput again.
bool CTeamRoomChat::Build(CSmUIXMLBase& page) {
  m_pInput = page.GetTextInput("chat_input");
  m_pVoiceBindPoint = page.GetMenuItem("pt_VoiceEffectBindPoint");
  if (m_pVoiceBindPoint != nullptr) m_pVoiceBindPoint->setVisible(false);
  if (gx::GxMenuItem* record = page.GetMenuItem("bt_Record")) {
    record->setTouchLister(this);
    record->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&CTeamRoomChat::OnRecordBegin));
    record->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&CTeamRoomChat::OnRecordEnd));
  }
  m_pChatList = page.GetScrollWindow("chat_text_wnd");
  if (m_pChatList == nullptr) return false;
  // Set before the first load, so that the rows are laid out in this direction from the start.
  m_pChatList->SetFillTopDown(false);
  m_pChatList->RefreshTableView(kRowCount, true, true);
  return true;
}

// The row count is fixed, however many lines the channel has. OnScrollWndScroll finds out for each
// row whether there is a line and leaves the rest blank.
void CTeamRoomChat::ReloadTeamList() {
  if (m_pChatList != nullptr) m_pChatList->RefreshTableView(kRowCount, true, true);
}

void CTeamRoomChat::OnSendClicked() {
  if (m_pInput == nullptr) return;
  const std::string text = m_pInput->GetText();
  // An empty input sends nothing; a text of blanks alone does go out.
  if (text.empty()) return;
  GetClientChatSystem()->SendChat(m_ChatChannel, text);
  m_pInput->SetText("");
}

void CTeamRoomChat::OnEmoticonClicked() {
  if (m_pPicker == nullptr) return;
  m_pPicker->setVisible(true);
  m_pPicker->SetTarget(CSmUIExpressionSelectDlg::kTeamRoom);
}

// Writes the face at the end of the input in the form that CutChatLineSegments cuts apart again:
// face 12 turns "hi" into "hi/12>", later drawn as the text "hi" and emoticon 12.
void CTeamRoomChat::InsertEmoticon() {
  if (m_pPicker == nullptr || m_pInput == nullptr) return;
  const int face = m_pPicker->GetSelectIndex();
  // The picker has no face selected.
  if (face == -1) return;
  m_pInput->SetText((std::string(m_pInput->GetText()) + FormatToString("/%d>", face)).c_str());
}

// Rows are reused, so everything a former line may have left is reset first: drawn labels,
// download mark and button tag. Only then is the line looked up, since a row without a line
// returns early and must be clean by that time.
void CTeamRoomChat::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  CSmUIXMLBase* root = row != nullptr ? row->GetWindow("DynimicRoot") : nullptr;
  if (root == nullptr) return;
  // The drawing below adds new children on each call; without this the old line would show through
  // the new one.
  root->removeAllChildrenWithCleanup(true);
  gx::GxMenuItem* button = row->GetMenuItem("bt_VoiceChat");
  gx::GxNode* mark = row->GetImage("pic_voiceDataDownloadedFlag");
  if (mark != nullptr) mark->setVisible(false);
  if (CSmMenu* menu = row->GetMenu(true)) menu->SetMoveSwallow(false);
  if (button != nullptr) button->setTag(kNoVoiceTag);
  SListChat line;
  if (!GetClientChatSystem()->GetChatByIndex(m_ChatChannel, static_cast<int>(index), line)) {
    // A row past the last line stays empty, without the voice controls a
    // former line of the reused row left.
    SetVoiceCtrlVisible(row, false);
    return;
  }
  // The pen position: each drawing call gets it by reference and moves it on, so the parts follow
  // each other from left to right.
  float x = 0;
  if (line.m_VoiceID == kNoVoiceID) {
    SetVoiceCtrlVisible(row, false);
    DrawSegments(root, line, x);
    return;
  }
  // A voice line is its text alone, then its play button, length and mark.
  DrawText(root, line.m_strText, line.m_Color, x);
  SetVoiceCtrlVisible(row, true);
  // Replaces the tag reset above with the ID of this line's voice.
  if (button != nullptr) button->setTag(static_cast<int>(line.m_VoiceID));
  CChatRowDrawer::LayoutVoicePart(line, x, button, row->FindWnd("lbl_VoiceChatTime"), mark);
}

// Covers the play button and the length only. The download mark is not switched here:
// OnScrollWndScroll hides it for each row and hands it to LayoutVoicePart for a voice line.
void CTeamRoomChat::SetVoiceCtrlVisible(CSmUIXMLBase* row, bool visible) {
  if (row == nullptr) return;
  if (gx::GxNode* button = row->GetMenuItem("bt_VoiceChat")) button->setVisible(visible);
  if (gx::GxNode* time = row->FindWnd("lbl_VoiceChatTime")) time->setVisible(visible);
}

// The line "hi/12>yo" becomes the label "hi ", emoticon 12 and the label "yo ", each starting at
// the x the one before left. A line that begins with "/12>" yields an empty text first, which
// DrawText draws as a single blank.
void CTeamRoomChat::DrawSegments(gx::GxNode* root, const SListChat& line, float& x) {
  for (const SChatInfo& segment : CutChatLineSegments(line.m_strText)) {
    if (segment.m_bExpression) {
      CChatRowDrawer::DrawEmoticon(root, segment.m_nExpression, x);
    } else {
      DrawText(root, segment.m_strText, line.m_Color, x);
    }
  }
}
