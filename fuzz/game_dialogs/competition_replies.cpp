// Arbitrary payloads as the centre server's board reply (45221) and the game
// server's event log (37163), read as the dispatcher reads them and handed to
// the arena, the ranking boards, the camp and dead-war boards and the battle
// log. The first byte picks the message and the player's global id. The
// opponents never outnumber the two lists, the log keeps at most 200 lines,
// and no name adds a colour to its line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/dialogs/competition/CSmUICreditBoardDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_BoardDlg.h"
#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CUICreditBaord.h"
#include "game/protocol/ReadMsg.h"
#include "game/state/GameData.h"
#include "fuzz/FuzzFrame.h"

namespace {

size_t Count(const std::string& text, const char* part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct SDialogs {
  CSmUIGymkhana m_Arena;
  CUICreditBaord m_Board;
  CSmUICreditBoardDlg m_Camp;
  CSmUIDeadWar_BoardDlg m_DeadWar;
};

SDialogs& Dialogs() {
  static SDialogs* dialogs = new SDialogs();
  return *dialogs;
}

void HandBoard(const SCS2CC_QueryRoleCreditBoardInfoRet& reply, uint32_t ownGid) {
  SDialogs& d = Dialogs();
  d.m_Arena.SetCreditBoardInfo(reply);
  d.m_Board.SetCreditBoardInfo(reply);
  d.m_Camp.SetCreditBoardInfo(reply);
  d.m_DeadWar.SetCreditBoardInfo(reply);
  const size_t both = reply.m_List1.size() + reply.m_List2.size();
  if (MergeArenaOpponents(reply.m_List1, reply.m_List2, ownGid).size() > both) std::abort();
  if (d.m_Arena.GetSub().GetOpponents().size() > both) std::abort();
}

void HandLog(const SPlayerEventLogCmd& log, uint32_t ownGid) {
  g_GameData.m_EventLog = log;
  CSmUIGymkhana& arena = Dialogs().m_Arena;
  arena.RefreshChatList();
  if (arena.GetChatCount() > CSmUIGymkhana::kMaxChats) std::abort();
  for (const SPlayerEventLogCmd::SPlayerEventLogInfo& event : log.m_Events) {
    const CSmUIGymkhana::ListChat line = MakeArenaLogLine(event, ownGid);
    if (Count(line.m_Text, "[color=") > 3 || Count(line.m_Text, "[/color]") > 3) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzFrame frame;
  const uint32_t ownGid = data[0] >> 1;
  if ((data[0] & 1) == 0) {
    SCS2CC_QueryRoleCreditBoardInfoRet reply;
    if (ReadFromSerializeBufferEx(reply, data + 1, size - 1, "fuzz", __FILE__, __LINE__)) HandBoard(reply, ownGid);
  } else {
    SPlayerEventLogCmd log;
    if (ReadFromSerializeBufferEx(log, data + 1, size - 1, "fuzz", __FILE__, __LINE__)) HandLog(log, ownGid);
  }
  return 0;
}
