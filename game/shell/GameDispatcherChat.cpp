// The game-server and centre-server messages of chat, notices and message
// boxes: each record read goes to the chat manager or the layer's screens; a
// record that cannot be read is dropped.
#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/HyperlinkRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"

bool CSmGameLayer::DispatchChatCase(uint16_t id, const NFX30::MPackHeader& header) {
  // Bound before the id is looked at, so the chat system must exist for any id that reaches this
  // method, including those it turns away.
  CClientChat& chat = *GetClientChatSystem();
  switch (id) {
    case NMSG_GS_C_CHAT_ChanelChat:
    // The game server's and the centre server's channel chat share one record and one path into
    // the chat manager.
    case NMSG_CS_C_CHAT_ChanelChat: {
      SCS2CC_ChanelChat line;
      if (Read(line, header, "sChanelChat", __LINE__)) chat.AddChat(line);
      return true;
    }
    case NMSG_GS_C_CHAT_GetVoiceChatData: {
      S_GS_C_GetVoiceChatData clip;
      if (Read(clip, header, "sResponse", __LINE__)) chat.OnVoiceData(clip.m_VoiceID, clip.m_Voice);
      return true;
    }
    case NMSG_GS_C_CHAT_ConsoleMsg: {
      SGS2CC_ConsoleMsg console;
      if (Read(console, header, "sMsg", __LINE__)) chat.AddConsoleMsg(console.m_strText);
      return true;
    }
    case NMSG_GS_C_GM_ActiveGmRightReturn: {
      SGS2CC_ActiveGmRightReturn rights;
      if (Read(rights, header, "sGmRightReturn", __LINE__)) chat.OnGMRightReturn(rights.m_GmLevel);
      return true;
    }
    case NMSG_GS_C_MessageBox: {
      SSToCMessageBox box;
      if (Read(box, header, "sMessageBox", __LINE__)) {
        // The waiting box is closed before the message is shown, and only after a good read; an
        // unreadable record leaves it open.
        ShowWaiting(false);
        // The box's text is converted from GB18030 to UTF-8 here, while the other texts in this
        // method are handed on as they were read.
        m_Screens.ShowMessage(GB18030ToUTF8(box.m_Text));
      }
      return true;
    }
    case NMSG_GS_C_COMMON_SystemMsg: {
      SGS2CC_SystemMsg notice;
      notice.Clear();
      if (Read(notice, header, "SystemMsg", __LINE__)) m_Screens.AddSystemNotice(notice.m_strText, notice.m_NoticeKind);
      return true;
    }
    default:
      // Not a chat id: DispatchOwnCase goes on to the main-screen dispatcher.
      return false;
  }
}
