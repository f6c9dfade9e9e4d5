#include "tools/sample/servers/SampleGameArena.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGamePlayers.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleHeroDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kLastBoard = 8;
constexpr uint8_t kRankingGroup = 1;

template <class Record>
bool ReadArenaRequest(Record& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample arena", __FILE__, __LINE__);
}

// The hero's neighbours above its place, the nearest last, then the hero
// (the character that plays, by its name).
SCS2CC_QueryRoleCreditBoardInfoRet ArenaBoard(uint32_t ownGid, const std::string& ownName) {
  SCS2CC_QueryRoleCreditBoardInfoRet reply;
  reply.m_BoardKind = 0;
  reply.m_BoardGroup = 2;
  reply.m_Rank = sample::kArenaOwnRank;
  reply.m_Value = 36;
  const std::vector<SCreditBoardRoleInfo> players = SamplePlayers();
  reply.m_List2.assign(players.end() - sample::kArenaOpponents, players.end());
  SCreditBoardRoleInfo own;
  own.m_ID = sample::kArenaOwnRank;
  own.m_Base.m_ID = ownGid;
  own.m_Base.m_strName = ownName;
  own.m_Base.m_Byte3 = 1;
  own.m_Base.m_Short1 = 12;
  own.m_Base.m_Value1 = 10 + sample::kArenaOwnRank;
  own.m_Base.m_Short2 = 3;
  own.m_Board.m_Value4 = 1500;
  reply.m_List2.push_back(own);
  return reply;
}

// A top list of ten for a ranking board, or of six for a dead-war board:
// the sample's players by arena place (boards 0 to 6), by level (7) or by
// fight power (8), each entry's place its place on the list.
SCS2CC_QueryRoleCreditBoardInfoRet TopBoard(uint8_t board, uint8_t group) {
  SCS2CC_QueryRoleCreditBoardInfoRet reply;
  reply.m_BoardKind = board;
  reply.m_BoardGroup = group;
  reply.m_Rank = board == 0 ? sample::kArenaOwnRank : 0xFFFFFFFF;
  std::vector<SCreditBoardRoleInfo> players = SamplePlayers();
  if (board == 7 || board == 8) {
    std::stable_sort(players.begin(), players.end(), [board](const SCreditBoardRoleInfo& a, const SCreditBoardRoleInfo& b) {
      return board == 7 ? a.m_Base.m_Short1 > b.m_Base.m_Short1 : a.m_Board.m_Value4 > b.m_Board.m_Value4;
    });
  }
  players.resize(board >= 1 && board <= 6 ? 6 : 10);
  for (size_t i = 0; i < players.size(); ++i) players[i].m_ID = static_cast<uint32_t>(i);
  reply.m_List1 = players;
  return reply;
}

Messages OnBoardQuery(nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SCC2CS_QueryRoleCreditBoardInfo query;
  if (!ReadArenaRequest(query, msg)) return {};
  if (query.m_Board == 0 && query.m_RequestKind == 2) {
    return {{NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet, ServerPayload(ArenaBoard(script.character.globalID, script.character.name))}};
  }
  if (query.m_Board > kLastBoard) return {};
  return {{NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet, ServerPayload(TopBoard(query.m_Board, query.m_RequestKind))}};
}

// A query answers the character's points; a claim exchanges them for as
// much honour, and later queries find none.
Messages OnPrize(const nettest::SGameScript& script, SSampleCharacter& character, const nettest::SClientMsg& msg) {
  S_DeadWar_GetBoardPrize request;
  if (!ReadArenaRequest(request, msg) || request.m_Flag2 != 1) return {};
  Messages answer;
  if (request.m_Flag1 != 1 && character.m_ArenaPoints > 0) {
    // Within the honour's range, whatever the kept file holds.
    character.m_Honour = static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(),
                                                              static_cast<long long>(character.m_Honour) + character.m_ArenaPoints));
    character.m_ArenaPoints = 0;
    SActPlayerInfo honour;
    honour.m_UpdateType = ePlayerInfo_Fields;
    honour.m_CharInfo.m_GlobalID = script.character.globalID;
    honour.m_UpdateFlags.SetFlag(ePlayerField_XiuZhen);
    honour.m_CharInfo.m_XiuZhen = character.m_Honour;
    answer.emplace_back(NMSG_GS_C_PlayerInfo, ServerPayload(honour));
  }
  S_DeadWar_QueryBoardPrizeRt prize;
  prize.m_Prize = character.m_ArenaPoints;
  answer.emplace_back(NMSG_GS_C_DeadWarQueryBoardPrize, ServerPayload(prize));
  return answer;
}

Messages OnEventLog(nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SPlayerEventLogCmd request;
  if (!ReadArenaRequest(request, msg) || request.m_ShowFlag != 1) return {};
  SPlayerEventLogCmd log;
  log.m_Command = 1;
  log.m_ShowFlag = 1;
  const uint32_t own = script.character.globalID;
  const struct {
    bool challenged;
    int result;
    uint32_t opponent;  // from the first listed
  } fights[] = {{true, 0, 2}, {false, 1, 3}, {true, 1, 4}, {false, 0, 5}};
  for (const auto& fight : fights) {
    SPlayerEventLogCmd::SPlayerEventLogInfo event;
    SCreditBoardRoleInfo opponent;
    SamplePlayer(sample::kArenaFirstOpponent + fight.opponent, opponent);
    event.m_AttackerID = fight.challenged ? own : opponent.m_Base.m_ID;
    event.m_OpponentName = opponent.m_Base.m_strName;
    event.m_Result = fight.result;
    event.m_RankOnAttack = 12;
    event.m_RankOnDefence = 13;
    log.m_Events.push_back(event);
  }
  log.m_nEventCount = static_cast<int>(log.m_Events.size());
  return {{NMSG_GS_C_PlayerEventLog, ServerPayload(log)}};
}

// The challenged opponent's line-up: its hero, of the level the board lists,
// and a companion, each in the form that carries a fighter's profession and
// skills, with the head picture of its profession.
std::vector<SActBuddyInfo> OpponentLineUp(const SCreditBoardRoleInfo& opponent) {
  std::vector<SActBuddyInfo> lineUp;
  const char* const companions[] = {"", "侍剑"};
  for (int i = 0; i < sample::kArenaLineUp; ++i) {
    SActBuddyInfo fighter;
    fighter.m_UpdateType = eBuddyInfo_Skills;
    fighter.m_ExcelID = opponent.m_Base.m_ID * 10 + static_cast<uint32_t>(i);
    const std::string name = i == 0 ? opponent.m_Base.m_strName : UTF8ToGB18030(companions[i]);
    fighter.m_Kind7Byte = static_cast<uint8_t>(1 + (opponent.m_Base.m_Byte3 + i) % 3);
    // The head of the sample's hero of that profession.
    fighter.m_strTexts = {SampleCardHeadName(sample::kSampleHeroIDs[fighter.m_Kind7Byte - 1]), name, ""};
    fighter.m_Level = opponent.m_Base.m_Short1;
    fighter.m_Attr.m_Attr[0] = 600;
    lineUp.push_back(fighter);
  }
  return lineUp;
}

// A challenge of a listed opponent: its stamina taken and counted, the
// fight against its line-up.
Messages OnChallenge(uint32_t& challenged, nettest::SGameScript& script, const SampleStamina& stamina,
                     const nettest::SClientMsg& msg) {
  SCC2CS_CreditBoardFight request;
  SCreditBoardRoleInfo opponent;
  if (!ReadArenaRequest(request, msg) || !SampleArenaOpponent(request.m_RoleID, opponent)) return {};
  if (auto refused = TakeSampleStamina(script, stamina)) return {*refused};
  ++(*stamina)[script.character.globalID].m_ArenaChallenges;
  challenged = request.m_RoleID;
  SGodBattleNew_Prepare prepare;
  prepare.m_Values.AddInt(2);
  prepare.m_Values.AddInt(static_cast<int>(challenged));
  prepare.m_Side1 = OpponentLineUp(opponent);
  return {SampleStaminaLeft(script, stamina), SampleStaminaTable(script, stamina),
          {NMSG_GS_C_GodBattleNew_Prepare, ServerPayload(prepare)}};
}

// The fight's result against the opponent last challenged: the arena
// battle's end, won (one star, war souls) or lost as the client reports it.
Messages OnFightResult(uint32_t& challenged, const nettest::SClientMsg& msg) {
  SCC2CS_CreditBoardFight request;
  if (!ReadArenaRequest(request, msg) || request.m_RoleID != challenged) return {};
  challenged = 0xFFFFFFFF;
  SGodBattle_Result result;
  result.m_Kind = eGodBattle_Arena;
  result.m_Won = request.m_Byte != 0 ? 1 : 0;
  result.m_Arena.m_WarSoul = result.m_Won != 0 ? 5 : 0;
  return {{NMSG_GS_C_GodBattle_Result, ServerPayload(result)}};
}

}  // namespace

void AddSampleArena(nettest::SGameScript& script, const SampleCharacters& characters, const SampleStamina& stamina) {
  // The ranking board opened from the top bar shows the lists it holds.
  script.firstSceneMessages.push_back(
      {NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet, ServerPayload(TopBoard(0, kRankingGroup))});
  script.replies[static_cast<uint16_t>(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo)] = &OnBoardQuery;
  script.replies[NMSG_C_GS_DeadWarGetBoardPrize] = [characters](nettest::SGameScript& current,
                                                                const nettest::SClientMsg& msg) {
    return OnPrize(current, characters->Of(current), msg);
  };
  script.replies[NMSG_C_GS_PlayerEventLog] = &OnEventLog;
  // Replies run one at a time (the server's lock): the opponent needs none of its own.
  auto challenged = std::make_shared<uint32_t>(0xFFFFFFFF);
  script.replies[static_cast<uint16_t>(NMSG_C_CS_BOARD_CreditBoardChallenge)] =
      [challenged, stamina](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
        return OnChallenge(*challenged, current, stamina, msg);
      };
  script.replies[static_cast<uint16_t>(NMSG_C_CS_BOARD_CreditBoardFightResult)] =
      [challenged](nettest::SGameScript&, const nettest::SClientMsg& msg) { return OnFightResult(*challenged, msg); };
}

bool SampleArenaOpponent(uint32_t gid, SCreditBoardRoleInfo& opponent) {
  return gid >= sample::kArenaFirstOpponent && SamplePlayer(gid, opponent);
}
