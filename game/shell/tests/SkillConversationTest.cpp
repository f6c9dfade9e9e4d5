/*
 * Drives the skill system through learning, putting on, practising and taking off one skill
 * against a scripted server on the loopback address. The starting skill list is dispatched
 * directly; after that each request crosses the connection, the script builds its answer, and
 * polling goes on until the skill system shows the effect. The bytes the server received are
 * compared at the end.
 */
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;
using namespace skilltest;
using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The game server answers the skill requests as the real one does when it
// agrees: the learnt skill, the practice, the slots after the put-on.
nettest::SGameScript SkillScript() {
  nettest::SGameScript script;
  // False when the payload cannot be decoded, so callers use the request's fields only after a
  // true result.
  const auto read = [](const nettest::SClientMsg& msg, auto& record) {
    CMemoryBuffer buffer(msg.payload.data(), msg.payload.size());
    CSerializer in;
    in.BeginReading(buffer, true);
    record.Serialize(in);
    return !in.IsFailed();
  };
  const auto bytes = [](auto record) {
    const CMemoryBuffer buffer = WriteRecord(record);
    return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
  };
  // The handlers run after this function has returned, so they capture the two helpers by copy. A
  // learn request that cannot be read is answered with skill 0.
  script.replies[30602] = [=](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_LearnSkill request;
    SGS2CC_LearnSkillRT answer;
    answer.m_Result = 0;
    answer.m_SkillID = read(msg, request) ? request.m_SkillID : 0;
    return Messages{{35504, bytes(answer)}};
  };
  script.replies[30604] = [=](nettest::SGameScript&, const nettest::SClientMsg&) {
    return Messages{{35506, bytes(SGS2CC_PracticeSkillRT())}};
  };
  script.replies[30606] = [=](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_Puton_skill request;
    SGS2CC_Puton_rt answer;
    answer.m_Result = 0;
    // Only the requested slot is filled. An unreadable request or a slot of 4 and above leaves the
    // answer's slots as constructed.
    if (read(msg, request) && request.m_Slot < 4) answer.m_SlotSkills[request.m_Slot] = request.m_SkillID;
    return Messages{{35511, bytes(answer)}};
  };
  return script;
}

struct SkillConversation : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    ASSERT_NE(gx::CSmFileUtils::sharedSmFileUtils(), nullptr);
    LoadSkillTables(m_Bundle);
    ASSERT_NE(FindSkillTemplate(kStrike), nullptr);
    SActCharacterInfo self;
    // The profession decides which combo skills the test later expects beside the listed one.
    self.m_ZhiYe = 3;
    m_pGame->SetPlayerInfo(self);
    Skills().InitSkills({}, CSkillPutonSystem());
  }
  void TearDown() override {
    // The skill system is reached through a global accessor, so the skills are emptied here to
    // keep them from leaking into later tests.
    Skills().InitSkills({}, CSkillPutonSystem());
    ClearSkillTables();
    GameLayerStage::TearDown();
  }
  static CGLSkillDataMng_SwardSoul& Skills() { return GetClientSkillSystem().GetSkillMng_SwardSoul(); }
};

TEST_F(SkillConversation, TheServersAnswersToTheSkillRequestsReachTheSkillSystem) {
  nettest::CGameTestServer game(SkillScript());
  ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", game.Port()));
  // The list as the server sends it on entering, without the combo skills.
  const nettest::Bytes list = nettest::CTagged()
                                  .ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF)
                                  .UShort(1)
                                  .ULong(kStrike).UChar(1).UShort(2).ULong(0).UChar(1).UChar(0)
                                  .Get();
  EXPECT_TRUE(Dispatch(35501, list));
  EXPECT_NE(Skills().GetSkillData(kStrike), nullptr);
  EXPECT_NE(Skills().GetSkillData(50), nullptr);  // profession 3's combo skills

  CClientSkillSystem& system = GetClientSkillSystem();
  system.RequestLearnSkill(kSure);
  ASSERT_TRUE(PollUntil([&] { return system.HasSkill(kSure); }));
  system.RequestPutOnSkill(kSure);
  ASSERT_TRUE(PollUntil([&] { return system.IsSkillPutOn(kSure); }));
  system.RequestPracticeSkill(kSure);
  system.RequestTakeOffSkill(kSure);
  // The take-off is a put-on of skill -1 into slot 0, and its answer overwrites that slot.
  // Practice has no wait of its own: its request went out earlier on the same connection.
  ASSERT_TRUE(PollUntil([&] { return !system.IsSkillPutOn(kSure); }));

  const std::vector<nettest::SClientMsg> requests = game.Requests();
  // Fatal on a mismatch, because the loop below indexes the requests by the expected count.
  ASSERT_EQ(requests.size(), 4u);
  // 7103 in 7-bit groups is 0x3F 0xB7; -1 is 0x7F 0x7F 0x7F 0x7F 0x8F.
  const std::vector<std::pair<uint16_t, nettest::Bytes>> expected = {
      {30602, {5, 0x3F, 0xB7}},
      {30606, {5, 0x80, 5, 0x3F, 0xB7}},
      {30604, {5, 0x3F, 0xB7}},
      {30606, {5, 0x80, 5, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(requests[i].id, expected[i].first) << i;
    EXPECT_EQ(requests[i].payload, expected[i].second) << i;
  }
  EXPECT_EQ(Skills().GetSkillData(kSure)->GetSkillLevel(), 1);
}

}  // namespace
