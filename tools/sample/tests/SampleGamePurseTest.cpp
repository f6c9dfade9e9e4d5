// What the sample game server's prices and prizes do to what it keeps: a paid
// silver exchange takes its ingots, a free one only once the client was told
// of free ones, a claimed arena prize stays claimed, a skill learnt or raised
// takes the silver and honour the skill dialog shows and a stage run its
// stamina; what the purse does not pay is refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/servers/SampleGameFortune.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleSkillDialogs.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The sample world's game server, asked as a client asks it.
struct SWorld {
  Messages Answer(const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); }
  // The last record of the next built map that carries the field.
  SActPlayerInfo Built(unsigned short field) {
    SActPlayerInfo shown;
    for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
      if (id != NMSG_GS_C_PlayerInfo) continue;
      const auto record = ReadPayload<SActPlayerInfo>(payload);
      if (record.m_UpdateFlags.IsHaveFlag(field)) shown = record;
    }
    return shown;
  }

  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
};

// The reason of a refusal among the messages; empty for none.
std::string Refusal(const Messages& answer) {
  for (const auto& [id, payload] : answer) {
    if (id == NMSG_GS_C_OpenBox) return GB18030ToUTF8(ReadPayload<S_GS_C_OpenBoxRt>(payload).m_Text);
  }
  return "";
}

TEST(SampleGamePurse, TheSilverExchangeCostsWhatTheClientShows) {
  nettest::SGameScript script;
  script.character.ingots = 100;
  const SampleGmCommand fortune = AddSampleFortune(script);
  const auto exchange = [&script] {
    SCC2GS_VipTypeUse use;
    use.m_Type = 0;
    return script.replies.at(NMSG_C_GS_VipTypeUse)(script, ClientRequest(NMSG_C_GS_VipTypeUse, use));
  };
  // Before the day counters reach the client it shows the paid offer.
  auto answer = exchange();
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).GetPoint(), 100 - sample::kSampleExchangeCost);
  EXPECT_EQ(script.character.ingots, 100 - sample::kSampleExchangeCost);
  // Once they have, a free exchange counts and costs nothing.
  EXPECT_FALSE(fortune(script, "").empty());
  answer = exchange();
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_VIP_DayCounter);
  EXPECT_EQ(script.character.ingots, 100 - sample::kSampleExchangeCost);
}

TEST(SampleGamePurse, AClaimedArenaPrizeStaysClaimed) {
  nettest::SGameScript script;
  AddSampleArena(script, std::make_shared<CSampleCharacters>(), std::make_shared<std::map<uint32_t, SSampleVigor>>());
  // The prize the answer ends with (a claim's honour before it).
  const auto prize = [&script](uint8_t flag) {
    S_DeadWar_GetBoardPrize request;
    request.m_Flag1 = flag;
    request.m_Flag2 = 1;
    const auto answer = script.replies.at(NMSG_C_GS_DeadWarGetBoardPrize)(
        script, ClientRequest(NMSG_C_GS_DeadWarGetBoardPrize, request));
    EXPECT_FALSE(answer.empty());
    return answer.empty() ? -1 : static_cast<int>(ReadPayload<S_DeadWar_QueryBoardPrizeRt>(answer.back().second).m_Prize);
  };
  EXPECT_EQ(prize(1), sample::kArenaPrize);
  EXPECT_EQ(prize(1), sample::kArenaPrize);
  EXPECT_EQ(prize(0), 0);
  EXPECT_EQ(prize(1), 0);
}

// A learn costs level 1's silver and honour, a level-up those of the skill's
// level (10 a level); what the purse or the honour does not pay is refused,
// its result not 0, and nothing changes.
TEST(SampleGamePurse, SkillsCostTheSilverAndHonourTheSkillDialogShows) {
  SWorld world;
  const uint32_t learnable = sample::kLearnableSkill;
  const uint32_t first = sample::kSkills[0];
  struct Case {
    bool learn;
    uint32_t skill;
    long long silver;  // before
    long long silverAfter;
    int honourAfter;
    std::string refusal;
  };
  const long long start = world.script.silver;
  const int honour = sample::kSampleHonour;
  const Case cases[] = {
      {true, learnable, start, start - 10, honour - 10, ""},
      {false, first, start - 10, start - 20, honour - 20, ""},
      // Level 2 costs 20 silver and 20 honour: the 17 honour left do not pay.
      {false, first, start - 20, start - 20, honour - 20, "荣誉不足"},
      {false, learnable, 5, 5, honour - 20, "银两不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << (c.learn ? " learnt" : " raised") << " with " << c.silver);
    world.script.silver = c.silver;
    Messages answer;
    uint8_t result = 255;
    if (c.learn) {
      SCC2GS_LearnSkill learn;
      learn.m_SkillID = c.skill;
      answer = world.Answer(ClientRequest(NMSG_C_GS_SKILL_LearnSkill, learn));
      for (const auto& [id, payload] : answer) {
        if (id == NMSG_GS_C_SKILL_LearnSkillRT) result = ReadPayload<SGS2CC_LearnSkillRT>(payload).m_Result;
      }
    } else {
      SCC2GS_PracticeSkill practice;
      practice.m_SkillID = c.skill;
      answer = world.Answer(ClientRequest(NMSG_C_GS_SKILL_PracticeSkill, practice));
      for (const auto& [id, payload] : answer) {
        if (id == NMSG_GS_C_SKILL_PracticeSkillRT) result = ReadPayload<SGS2CC_PracticeSkillRT>(payload).m_Result;
      }
    }
    EXPECT_EQ(Refusal(answer), c.refusal);
    EXPECT_EQ(result == 0, c.refusal.empty());
    EXPECT_EQ(world.script.silver, c.silverAfter);
    if (c.refusal.empty()) {
      ASSERT_EQ(answer.front().first, NMSG_GS_C_PlayerInfo);
      const auto left = ReadPayload<SActPlayerInfo>(answer.front().second);
      EXPECT_EQ(left.GetMoney(), c.silverAfter);
      EXPECT_EQ(left.m_CharInfo.m_XiuZhen, c.honourAfter);
    }
    EXPECT_EQ(world.Built(ePlayerField_XiuZhen).m_CharInfo.m_XiuZhen, c.honourAfter) << "the honour is kept";
  }
}

// Each challenge takes a run's stamina, which the next built map shows; the
// challenge the stamina left does not reach is refused and orders no fight.
TEST(SampleGamePurse, AStageRunTakesTheStaminaTheStageDialogShows) {
  SWorld world;
  S_C_GS_BattleMissionPrepare prepare;
  prepare.m_MissionID = sample::kFirstStage;
  const int runs = sample::kSampleStamina / sample::kStageCost;
  for (int run = 1; run <= runs + 1; ++run) {
    SCOPED_TRACE(run);
    const Messages answer = world.Answer(ClientRequest(NMSG_C_GS_BattleMissionPrepare, prepare));
    const int left = sample::kSampleStamina - std::min(run, runs) * sample::kStageCost;
    if (run > runs) {
      EXPECT_EQ(Refusal(answer), "对不起，您的体力不足！");
      EXPECT_EQ(answer.size(), 1u);
    } else {
      ASSERT_EQ(answer.size(), 2u);
      EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).m_CharInfo.m_Vigor, left);
      EXPECT_EQ(answer[1].first, NMSG_GS_C_GodBattleNew_Prepare);
    }
    EXPECT_EQ(world.Built(ePlayerField_Vigor).m_CharInfo.m_Vigor, left);
  }
}

}  // namespace
