// The sample game server's answer to viewing another player (30153): what
// the inspect role window reads of one of the arena's opponents or of a
// ranking board's players.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

// Calls the registered reply handler directly on the script, so no connection is involved, and
// returns its messages as id and payload pairs in sending order. The list is empty both when no
// handler is registered and when the handler gives no answer. The script is passed by mutable
// reference, so whatever a handler changes in it carries over to the next call.
std::vector<std::pair<uint16_t, nettest::Bytes>> ViewPlayer(nettest::SGameScript& script, uint32_t gid) {
  SCC2GS_ApplyPlayerInfo request;
  request.m_PlayerID = gid;
  const auto reply = script.replies.find(NMSG_C_GS_ApplyPlayerInfo);
  if (reply == script.replies.end()) return {};
  return reply->second(script, ClientRequest(NMSG_C_GS_ApplyPlayerInfo, request));
}

TEST(SampleGameInspect, AnArenaOpponentIsAnsweredWithWhatTheInspectWindowReads) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  // The arena's ids run consecutively from the first opponent, so this is the third of them.
  const uint32_t gid = sample::kArenaFirstOpponent + 2;
  const auto answer = ViewPlayer(script, gid);
  std::vector<uint16_t> ids;
  for (const auto& [id, payload] : answer) ids.push_back(id);
  // The order is part of what is checked, and the reads below pick messages by position: the
  // lineup is answer[2], the buddies answer[3]. A shorter answer has to stop the test here, before
  // those indexes are used.
  ASSERT_EQ(ids, (std::vector<uint16_t>{35153, 35153, NMSG_GS_C_GodLineup, NMSG_GS_C_Buddy1, 35302}));

  const auto player = ReadPayload<SActPlayerInfo>(answer[0].second);
  EXPECT_EQ(player.GetGID(), gid);
  EXPECT_EQ(GB18030ToUTF8(player.m_CharInfo.m_strName), "赤霄");
  EXPECT_EQ(player.m_CharInfo.m_Level, 22);
  // Its honour and fight power: the power its arena entry shows, with the
  // parts of its two companions (its level each) and its three worn items.
  SCreditBoardRoleInfo entry;
  ASSERT_TRUE(SampleArenaOpponent(gid, entry));
  const auto standing = ReadPayload<SActPlayerInfo>(answer[1].second);
  EXPECT_EQ(standing.GetGID(), gid);
  EXPECT_EQ(standing.m_CharInfo.m_XiuZhen, sample::kSampleHonour);
  const SCreditBoardInfo& board = standing.m_CharInfo.m_CreditBoard;
  EXPECT_EQ(board.m_Value4, entry.m_Board.m_Value4);
  // Keeps the equality above from passing with zero on both sides.
  EXPECT_GT(board.m_Value4, 0u);
  // Slot 1 is the companions' part: 22 is the level checked above and 2 the number of companions,
  // so 44 times the power of one companion level. Slot 2 holds the part of the worn items.
  EXPECT_EQ(board.m_Values5To8[1], sample::kPowerPerCompanionLevel * 22 * 2);
  EXPECT_GT(board.m_Values5To8[2], 0u);
  const auto buddies = ReadPayload<S_GS_C_Buddy>(answer[3].second);
  EXPECT_EQ(buddies.m_OtherPlayer, 1);
  // Three entries for two companions, because the player comes first in the list under its own
  // name.
  ASSERT_EQ(buddies.m_Buddies.size(), 3u);
  EXPECT_EQ(GB18030ToUTF8(buddies.m_Buddies[0].m_strTexts[1]), "赤霄");
  const auto lineup = ReadPayload<SGodLineupSInfo>(answer[2].second);
  EXPECT_EQ(lineup.m_OtherPlayer, 1);
  EXPECT_EQ(lineup.m_Count, 3);
  // The lineup refers to its members by the ids the buddy records carry, so both messages must
  // agree on who stands first.
  EXPECT_EQ(lineup.m_IDs[0], buddies.m_Buddies[0].m_ExcelID);
  const auto worn = ReadPayload<SGS2CC_ApplyPanelItemReturn>(answer[4].second);
  EXPECT_EQ(worn.m_PanelInfo.m_Panel, 25);
  EXPECT_EQ(worn.m_Items.size(), 3u);

  // The player's own id and ids the arena does not list have no answer.
  EXPECT_TRUE(ViewPlayer(script, login.accounts.front().characters.front().globalID).empty());
  // One past the last opponent: valid offsets end at kArenaOpponents - 1.
  EXPECT_TRUE(ViewPlayer(script, sample::kArenaFirstOpponent + sample::kArenaOpponents).empty());
}

// A player of a ranking board is viewed as the board lists it: its name,
// level and power, not the previously viewed player's.
TEST(SampleGameInspect, ARankingBoardsPlayerIsAnsweredAsTheBoardListsIt) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const uint16_t query = static_cast<uint16_t>(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo);
  // All boards are asked on one script, so from the second pass on another player has already been
  // viewed and an answer left over from it would show up in the comparisons below.
  for (uint8_t board : {0, 7, 8}) {
    SCOPED_TRACE(static_cast<int>(board));
    SCC2CS_QueryRoleCreditBoardInfo ask;
    ask.m_Board = board;
    // Kind 1 is answered in m_List1; the arena's list, asked with kind 2, is read from m_List2.
    ask.m_RequestKind = 1;
    const auto reply = script.replies.at(query)(script, ClientRequest(query, ask));
    ASSERT_EQ(reply.size(), 1u);
    const auto listed = ReadPayload<SCS2CC_QueryRoleCreditBoardInfoRet>(reply[0].second);
    ASSERT_GT(listed.m_List1.size(), 3u);
    const SCreditBoardRoleInfo& entry = listed.m_List1[3];
    const auto answer = ViewPlayer(script, entry.m_Base.m_ID);
    ASSERT_EQ(answer.size(), 5u);
    const auto player = ReadPayload<SActPlayerInfo>(answer[0].second);
    EXPECT_EQ(player.GetGID(), entry.m_Base.m_ID);
    // Both names are still in the protocol's encoding, so they are compared without conversion.
    EXPECT_EQ(player.m_CharInfo.m_strName, entry.m_Base.m_strName);
    EXPECT_EQ(player.m_CharInfo.m_Level, entry.m_Base.m_Short1);
    EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[1].second).m_CharInfo.m_CreditBoard.m_Value4, entry.m_Board.m_Value4);
  }
}

// A board of the centre server's (40201) as the sample answers it.
SCS2CC_QueryRoleCreditBoardInfoRet Board(nettest::SGameScript& script, uint8_t board, uint8_t kind) {
  SCC2CS_QueryRoleCreditBoardInfo query;
  query.m_Board = board;
  query.m_RequestKind = kind;
  const auto id = static_cast<uint16_t>(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo);
  const auto answer = script.replies.at(id)(script, ClientRequest(id, query));
  EXPECT_EQ(answer.size(), 1u);
  return answer.empty() ? SCS2CC_QueryRoleCreditBoardInfoRet() : ReadPayload<SCS2CC_QueryRoleCreditBoardInfoRet>(answer[0].second);
}

// A player of the sample world is one record: the arena's list, the three
// ranking boards and its inspect window show it with one id, level and
// fight power.
TEST(SampleGameInspect, EverySamplePlayerShowsOneLevelAndFightPowerWhereverItIsListed) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  struct SShown {
    uint32_t gid;
    int level;
    uint32_t power;
    bool operator==(const SShown&) const = default;
  };
  // The name identifies a player across the lists, so two entries sharing a name must also share
  // id, level and power.
  std::map<std::string, SShown> players;  // by name
  const auto compare = [&players](const SCreditBoardRoleInfo& entry, const char* where) {
    const SShown shown{entry.m_Base.m_ID, entry.m_Base.m_Short1, entry.m_Board.m_Value4};
    const std::string name = GB18030ToUTF8(entry.m_Base.m_strName);
    // The first sighting of a name is stored and then compared with itself, which passes; a later
    // one leaves the stored record untouched and is measured against it.
    const auto [known, added] = players.try_emplace(name, shown);
    EXPECT_TRUE(known->second == shown) << name << " on " << where << ": " << shown.gid << " " << shown.level << " "
                                        << shown.power << " against " << known->second.gid << " "
                                        << known->second.level << " " << known->second.power;
  };
  const uint32_t own = script.character.globalID;
  for (const SCreditBoardRoleInfo& entry : Board(script, 0, 2).m_List2) {
    // The player's own row is left out because its id gets no inspect answer, which the last loop
    // requires of each collected player.
    if (entry.m_Base.m_ID != own) compare(entry, "the arena");
  }
  const struct {
    uint8_t board, kind;
    const char* name;
  } boards[] = {{0, 1, "the arena board"}, {7, 1, "the level board"}, {8, 1, "the power board"}};
  for (const auto& board : boards) {
    const auto list = Board(script, board.board, board.kind).m_List1;
    EXPECT_EQ(list.size(), 10u) << board.name;
    for (const SCreditBoardRoleInfo& entry : list) compare(entry, board.name);
  }
  // One board lists ten players, so more than ten names shows that the lists are not all the same
  // ten.
  ASSERT_GT(players.size(), 10u);
  // Views each player by the id stored at its first sighting. The level is read from the first
  // player record and the fight power from the second.
  for (const auto& [name, shown] : players) {
    const auto answer = ViewPlayer(script, shown.gid);
    ASSERT_EQ(answer.size(), 5u) << name;
    EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).m_CharInfo.m_Level, shown.level) << name;
    EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[1].second).m_CharInfo.m_CreditBoard.m_Value4, shown.power) << name;
  }
}

}  // namespace
