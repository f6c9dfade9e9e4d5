/*
 * Describes a small chat layout and builds a page from it that hands clicks and row fills straight
 * to the chat object it owns. RoomChatLayout supplies the windows, and the names in it have to
 * agree with the ones registered in Build. Build loads the layout first and then lets the chat set
 * itself up on the finished page.
 */
#pragma once

// The team room's chat controls on a page of their own, owning the chat and
// forwarding to it as the team room does; for tests and benchmarks.

#include <vector>

#include "game/dialogs/missions/TeamRoomChat.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/tests/LayoutXml.h"

namespace teamchat {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

inline constexpr char kRoomChatLayoutName[] = "ui_room_chat.layout";

// Each row holds the line root and the voice controls.
inline std::vector<SWnd> RoomChatLayout() {
  // The four numbers are the left, top, right and bottom edges. The list is 210 high (360 to 570)
  // and a row 30, so seven rows fit on screen at once.
  return {Plain("room", 0, 0, 960, 640,
                {Button("bt_send", 820, 580, 940, 630), Button("bt_biaoqing", 700, 580, 740, 630),
                 Button("bt_Record", 10, 580, 60, 630), Button("pt_VoiceEffectBindPoint", 400, 300, 440, 340),
                 SWnd{"WindowsLook/Editbox", "chat_input", 120, 580, 690, 630, {}},
                 List("chat_text_wnd", 10, 360, 950, 570,
                      Plain("chat_row", 0, 0, 940, 30,
                            {Plain("DynimicRoot", 0, 0, 940, 30), Button("bt_VoiceChat", 0, 0, 40, 21),
                             Text("lbl_VoiceChatTime", 0, 0, 50, 21),
                             Image("pic_voiceDataDownloadedFlag", 0, 0, 20, 20, "set:T image:red")}))})};
}

class CRoomPage : public CSmUIXMLBase {
 public:
  bool Build() {
    if (!BuildByXml(kRoomChatLayoutName)) return false;
    RegisterCallFunc("bt_send", static_cast<gx::SEL_CALLFUNC>(&CRoomPage::OnSendClicked));
    RegisterCallFunc("bt_biaoqing", static_cast<gx::SEL_CALLFUNC>(&CRoomPage::OnEmoticonClicked));
    // The sender is passed along because the rows share this button name: the handler has to know
    // which row's button was pressed.
    RegisterCallFuncWithSender("bt_VoiceChat", static_cast<gx::SEL_OBJECTFUNC>(&CRoomPage::OnVoiceChatClicked));
    SetTouchEnable(true);
    // Comes last because the chat is built on this page's windows, which exist once BuildByXml has
    // succeeded.
    return m_Chat.Build(*this);
  }
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override { m_Chat.OnScrollWndScroll(row, index); }
  void OnSendClicked() { m_Chat.OnSendClicked(); }
  void OnEmoticonClicked() { m_Chat.OnEmoticonClicked(); }
  void OnVoiceChatClicked(gx::GxObject* sender) { m_Chat.OnVoiceChatClicked(sender); }
  void InsertEmoticon() { m_Chat.InsertEmoticon(); }

  CTeamRoomChat m_Chat;
};

}  // namespace teamchat
