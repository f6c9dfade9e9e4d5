/*
 * Answers a request to view another player with five messages built on the spot from that player's
 * board entry. The entry is turned into a character, and a copy of the script carrying that
 * character lets the sample's own helpers work out the hero and its gear. The same hero,
 * companions and worn items then feed the line-up, the companion list, the panel and the fight
 * power, so the parts agree with each other. Nothing is kept between requests.
 */
#include "tools/sample/servers/SampleGameInspect.h"

#include <utility>
#include <vector>

#include "game/protocol/BuddyRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGamePlayers.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint16_t kViewedPlayerInfo = 35153;
constexpr uint16_t kViewedPanel = 35302;
constexpr uint8_t kFullCharacterRecord = 2;
constexpr uint8_t kOtherPlayer = 1;
constexpr uint8_t kViewedEquipPanel = 25;

// The line-up goes before the companions: the window shows the role of a
// line-up place, and only a companion message makes it look again.
Messages OnViewPlayer(nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SCC2GS_ApplyPlayerInfo request;
  SCreditBoardRoleInfo opponent;
  // The lookup runs only once the request has been read, and it fills opponent; if either fails,
  // the empty answer stands.
  if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "view player", __FILE__, __LINE__) ||
      !SamplePlayer(request.m_PlayerID, opponent)) {
    return {};
  }
  nettest::SLoginCharacter viewed;
  viewed.globalID = opponent.m_Base.m_ID;
  viewed.id = opponent.m_Base.m_ID;
  viewed.name = opponent.m_Base.m_strName;
  // Shifts the board's value by one: 0 becomes 1, and 1 becomes 2.
  viewed.sex = static_cast<uint8_t>(1 + opponent.m_Base.m_Byte2);
  viewed.profession = opponent.m_Base.m_Byte3;
  viewed.level = opponent.m_Base.m_Short1;
  // The viewed player's hero and what it wears are the sample's for its
  // profession, as the own ones are for the character's.
  nettest::SGameScript as = script;
  // SampleHeroID and SampleWornItems take the character from the script, so it is swapped in a
  // copy; swapping it in script itself would turn the asking player into the viewed one.
  as.character = viewed;
  const uint32_t heroID = SampleHeroID(as);
  SActBuddyInfo hero = SampleCompanion(heroID, "", viewed.level, sample::kHeroLife);
  hero.m_strTexts[1] = viewed.name;

  S_GS_C_Buddy buddies;
  buddies.m_OtherPlayer = kOtherPlayer;
  buddies.m_Operation = eBuddyOp_All;
  buddies.m_Buddies = {hero, SampleCompanion(sample::kFirstCompanion, "青衣", viewed.level, 900),
                       SampleCompanion(sample::kSecondCompanion, "铁牛", viewed.level, 1200)};
  SGodLineupSInfo lineup;
  lineup.m_OtherPlayer = kOtherPlayer;
  // The count and the ids have to match the three companions sent in buddies, the hero first.
  lineup.m_Count = 3;
  lineup.m_IDs[0] = heroID;
  lineup.m_IDs[1] = sample::kFirstCompanion;
  lineup.m_IDs[2] = sample::kSecondCompanion;
  SServerPanel worn;
  worn.m_PanelInfo.m_Panel = kViewedEquipPanel;
  worn.m_PanelInfo.m_BaseSize = 8;
  worn.m_PanelInfo.m_SubIndex = lineup.m_Pos[0];
  worn.m_Items = SampleWornItems(as);
  // The items come as the hero's own worn ones, so each is moved to the panel that this message
  // describes.
  for (SGLItemInfo& item : worn.m_Items) item.m_Panel = kViewedEquipPanel;

  nettest::CTagged record;
  record.UChar(kFullCharacterRecord).UChar(0).Add(nettest::ServerCharacter(viewed));
  // Then its honour and the fight power its board entry shows, with the
  // parts that follow from its companions and gear.
  SActPlayerInfo standing;
  // This second record carries single fields: the flags name the two that are set, and a further
  // field would need its flag too.
  standing.m_UpdateType = ePlayerInfo_Fields;
  standing.m_CharInfo.m_GlobalID = viewed.globalID;
  standing.m_UpdateFlags.SetFlag(ePlayerField_XiuZhen);
  standing.m_UpdateFlags.SetFlag(ePlayerField_CreditBoard);
  standing.m_CharInfo.m_XiuZhen = sample::kSampleHonour;
  const SSampleFightPower parts =
      SampleFightPower(viewed.level, sample::kHeroFoster, {viewed.level, viewed.level}, worn.m_Items);
  SCreditBoardInfo& board = standing.m_CharInfo.m_CreditBoard;
  // The whole board entry is copied first, since the two parts written below would be lost if it
  // came after them.
  board = opponent.m_Board;
  board.m_Values5To8[1] = parts.m_Companions;
  board.m_Values5To8[2] = parts.m_Gear;
  return {{kViewedPlayerInfo, record.Get()},
          {kViewedPlayerInfo, ServerPayload(standing)},
          {NMSG_GS_C_GodLineup, ServerPayload(lineup)},
          {NMSG_GS_C_Buddy1, ServerPayload(buddies)},
          {kViewedPanel, ServerPayload(worn)}};
}

}  // namespace

void AddSampleInspect(nettest::SGameScript& script) { script.replies[NMSG_C_GS_ApplyPlayerInfo] = &OnViewPlayer; }
