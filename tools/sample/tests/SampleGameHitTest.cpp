// The sample game server's answer to field-combat damage reports: the HP it
// decides for the figures it knows.
#include <gtest/gtest.h>

#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

nettest::SClientMsg Report(uint32_t source, uint32_t target, int delta) {
  SNewSync_Damage damage;
  damage.m_SourceID = source;
  damage.m_TargetID = target;
  damage.m_HPChange = delta;
  const CMemoryBuffer bytes = WriteRecord(damage);
  return {NMSG_C_GS_SYNC_Damage, 0, 0, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()), {}, 0};
}

TEST(SampleGameHit, EachReportOnTheOwnFigureIsAnsweredWithTheHpDecided) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto answer = [&script](const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); };
  struct Case {
    int delta;
    int hp;
  };
  // A loss never takes more than the HP left; a heal adds.
  const Case cases[] = {{-300, sample::kHeroLife - 300}, {100, sample::kHeroLife - 200}, {-5000, 0}, {-10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    const Messages messages = answer(Report(4001, kSampleSelfObject, c.delta));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, NMSG_GS_C_SYNC_ObjAttr);
    SRefreshNewObjAttr attr;
    ASSERT_TRUE(ReadFromSerializeBufferEx(attr, messages[0].second.data(), messages[0].second.size(), "hp", __FILE__,
                                          __LINE__));
    EXPECT_EQ(attr.m_ObjID, kSampleSelfObject);
    EXPECT_EQ(attr.m_AttrNum, 0);
    EXPECT_EQ(attr.m_Value, c.hp);
  }
  EXPECT_TRUE(answer(Report(kSampleSelfObject, 4001, -50)).empty());  // a figure it does not know
  nettest::SClientMsg broken = Report(4001, kSampleSelfObject, -1);
  broken.payload.resize(2);
  EXPECT_TRUE(answer(broken).empty());
}

}  // namespace
