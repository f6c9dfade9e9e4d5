// The sample game server's paid revive: the price grows with each revive, a
// grant is followed by the character's record with the price taken and
// nothing given, a request the ingots do not reach is refused.
#include <gtest/gtest.h>

#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

nettest::SClientMsg ReliveRequest(uint8_t mode) {
  SCC2GS_TxpReLive request;
  request.m_Mode = mode;
  const CMemoryBuffer bytes = WriteRecord(request);
  return {NMSG_C_GS_RELIVE_TxpReLive, 0, 0, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()), {}, 0};
}

template <class T>
T ReadAnswer(const std::pair<uint16_t, nettest::Bytes>& message) {
  T record;
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, message.second.data(), message.second.size(), "relive", __FILE__,
                                        __LINE__));
  return record;
}

// The sample's 100 ingots pay revives of 10, 20, 30 and 40 (the last one
// with exactly the ingots left); the fifth, of 50, is refused and changes
// nothing. The answer names the mode asked.
TEST(SampleGameRelive, RevivesArePaidAtTheGrowingPriceUntilTheIngotsRunShort) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  ASSERT_EQ(script.character.ingots, 100);
  ASSERT_EQ(script.reliveFactor, 10);
  const auto answer = [&script](const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); };
  struct Case {
    uint8_t mode;
    long long ingotsLeft;  // after the request; -1: refused
  };
  const Case cases[] = {{0, 90}, {1, 70}, {0, 40}, {0, 0}, {0, -1}};
  int granted = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(granted);
    const Messages messages = answer(ReliveRequest(c.mode));
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(messages[0].first, NMSG_GS_C_RELIVE_TxpReliveR);
    const auto result = ReadAnswer<SGS2CC_TxpReliveR>(messages[0]);
    EXPECT_EQ(result.m_Mode, c.mode);
    if (c.ingotsLeft < 0) {
      EXPECT_EQ(result.m_Result, 0);
      EXPECT_EQ(messages.size(), 1u);
      EXPECT_EQ(script.character.ingots, 0);
      continue;
    }
    ++granted;
    EXPECT_EQ(result.m_Result, 2);
    ASSERT_EQ(messages.size(), 2u);
    ASSERT_EQ(messages[1].first, NMSG_GS_C_PlayerInfo);
    const auto record = ReadAnswer<SActPlayerInfo>(messages[1]);
    EXPECT_EQ(record.m_UpdateType, ePlayerInfo_Fields);
    EXPECT_EQ(record.GetGID(), script.character.globalID);
    const SActCharacterInfo& character = record.m_CharInfo;
    EXPECT_EQ(character.m_Currency.m_llPoint, c.ingotsLeft);
    EXPECT_EQ(character.m_Currency.m_llMoney, kSampleSilver) << "a revive gives no silver";
    EXPECT_FALSE(record.m_UpdateFlags.IsHaveFlag(ePlayerField_Exp)) << "nor experience";
    EXPECT_EQ(record.m_ReliveCount, granted);
    EXPECT_EQ(script.character.ingots, c.ingotsLeft);
  }
  // A request that cannot be read gets no answer.
  nettest::SClientMsg broken = ReliveRequest(0);
  broken.payload.clear();
  EXPECT_TRUE(answer(broken).empty());
}

}  // namespace
