/*
 * Builds the two steps that open the chat window and send a GM command through it, with the
 * request for rights queued first.
 */
#include "tools/sample/road/stops/GmCommands.h"

#include <utility>

#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadView.h"

void SendGmCommand(CRoadPlayer& player, const char* command) {
  // The window is taken at the call, so the UI must already exist; its controls are fetched when
  // the lambdas run.
  CChatTotalDlg& window = GetUI()->m_ChatTotalDlg;
  player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, command);
  player.QueueTap([&window] { return window.GetMenuItem("bt_send"); });
}

std::vector<SRoadStep> GmCommandSteps(const char* chatStep, const char* gmStep, const char* command,
                                      std::function<bool()> before, bool closeChat) {
  // The steps outlive this call, so they copy `before`; of `command` only the pointer is kept, so
  // its text must live on.
  return {
      {chatStep, [before] { return road::MapShows() && !road::NoticeShows() && before(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_chat"); }); }},
      {gmStep, [before] { return road::Shows(GetUI()->m_ChatTotalDlg) && before(); }, [] { return true; },
       [command, closeChat](CRoadPlayer& player) {
         SendGmCommand(player, "..gm rights orlyx");
         // Queued between the two sends, so the command comes after the check for a GM level above
         // zero.
         player.Queue([] { return GetClientChatSystem()->GetGMLevel() > 0; });
         SendGmCommand(player, command);
         if (closeChat) player.QueueTap([] { return GetUI()->m_ChatTotalDlg.GetMenuItem("bt_close"); });
       }},
  };
}
