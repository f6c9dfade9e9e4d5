#include "tools/sample/road/stops/GmCommands.h"

#include "game/ui/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"

void SendGmCommand(CRoadPlayer& player, const char* command) {
  CChatTotalDlg& window = GetUI()->m_ChatTotalDlg;
  player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, command);
  player.QueueTap([&window] { return window.GetMenuItem("bt_send"); });
}
