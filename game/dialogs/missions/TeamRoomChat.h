#pragma once

#include <cstdint>

#include "gx/base/GxObject.h"

class CAtEffectPlayer;
class CSmEditBox;
class CSmUIExpressionSelectDlg;
class CSmUIXMLBase;
class CSmUIXMLScrollBase;
struct SListChat;
namespace gx {
class GxMenuItem;
class GxNode;
class GxTouch;
}  // namespace gx

// The team room's chat: the team channel's lines in the page's list
// "chat_text_wnd" (99 rows, newest at the bottom), text with emoticons sent
// from "chat_input", voice clips recorded while "bt_Record" is held and
// played from a row's "bt_VoiceChat". The chat manager has the UI root's
// team room reload its list whenever team lines arrive.
//
// The page (the team room) owns it and builds it with its layout (Build).
// Button handlers belong to the page, so the page forwards these:
//   "bt_send" -> OnSendClicked, "bt_biaoqing" -> OnEmoticonClicked,
//   "bt_VoiceChat" (with the sender) -> OnVoiceChatClicked,
//   its OnScrollWndScroll -> OnScrollWndScroll,
//   its InsertEmoticon (the emoticon picker's target 1) -> InsertEmoticon.
// "bt_Record" reports its touches to this object directly.
class CTeamRoomChat : public gx::GxObject {
 public:
  static constexpr int kRowCount = 99;
  static constexpr int kRecordEffect = 177;
  static constexpr int kDownloadEffect = 204;
  // Clips of up to a second are dropped.
  static constexpr int32_t kMinVoiceMs = 1000;

  CTeamRoomChat();
  ~CTeamRoomChat() override;
  CTeamRoomChat(const CTeamRoomChat&) = delete;
  CTeamRoomChat& operator=(const CTeamRoomChat&) = delete;

  // Looks up the chat controls of the built page, hides the voice bind
  // point and sets the list to 99 rows. False without the list.
  bool Build(CSmUIXMLBase& page);
  // The picker bt_biaoqing opens; null for none.
  void SetEmoticonPicker(CSmUIExpressionSelectDlg* picker) { m_pPicker = picker; }
  // Lays out the list's rows again; nothing before the build.
  void ReloadTeamList();

  void OnSendClicked();
  void OnEmoticonClicked();
  // The picker's chosen face appended to the input as "/n>".
  void InsertEmoticon();
  void OnRecordBegin(gx::GxTouch* touch);
  void OnRecordEnd(gx::GxTouch* touch);
  void OnVoiceChatClicked(gx::GxObject* sender);
  // Draws the team line of the row's index into the row.
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index);
  // Shows or hides the row's play button and clip length (each when there).
  static void SetVoiceCtrlVisible(CSmUIXMLBase* row, bool visible);

  bool IsRecording() const { return m_IsRecording; }
  CSmUIXMLScrollBase* GetChatList() const { return m_pChatList; }
  CSmEditBox* GetInput() const { return m_pInput; }
  CAtEffectPlayer* GetRecordEffect() const { return m_pRecordEffect; }
  CAtEffectPlayer* GetDownloadEffect() const { return m_pDownloadEffect; }

 private:
  // A text line's segments, text and emoticons, from x on.
  static void DrawSegments(gx::GxNode* root, const SListChat& line, float& x);
  void SendRecording(int32_t length);

  CSmUIXMLScrollBase* m_pChatList = nullptr;
  CSmEditBox* m_pInput = nullptr;
  gx::GxMenuItem* m_pVoiceBindPoint = nullptr;
  CSmUIExpressionSelectDlg* m_pPicker = nullptr;
  CAtEffectPlayer* m_pRecordEffect = nullptr;    // retained
  CAtEffectPlayer* m_pDownloadEffect = nullptr;  // retained
  // The chat window channel of the room's lines: the team's.
  int m_ChatChannel;
  bool m_IsRecording = false;
};
