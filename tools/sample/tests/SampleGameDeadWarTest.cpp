// The sample game server's dead war: the overview, a gate's groups, the won
// battle, the bonus offer it brings and the next gate.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/playback/BattleResultRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameDeadWar.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint16_t kGoOn = 30222;

nettest::SClientMsg Bare(uint16_t id) { return {id, 0, 0, {}, {}, 0}; }

nettest::SClientMsg Group(uint8_t group) {
  S_C_GS_DeadWar_SelGroupRtPrepare choice;
  choice.m_Gate = group;
  return ClientRequest(NMSG_C_GS_DeadWarSelGroupRtPrepare, choice);
}

nettest::SClientMsg Bonus(uint8_t attr) {
  S_C_GS_DeadWar_Ask_AttrAdd_Rt choice;
  choice.m_Choice = attr;
  return ClientRequest(NMSG_C_GS_DeadWarGateAttrAdd, choice);
}

class SampleGameDeadWar : public testing::Test {
 protected:
  Messages Answer(const nettest::SClientMsg& msg) { return m_Script.replies.at(msg.id)(m_Script, msg); }
  // The first gate won with the first group, up to the bonus offer.
  S_GS_C_DeadWar_Ask_Gate_AttrAdd WinTheFirstGate() {
    Answer(Bare(kGoOn));
    Answer(Group(0));
    const Messages offer = Answer(Bare(kGoOn));
    EXPECT_EQ(offer.size(), 2u);
    EXPECT_EQ(offer.back().first, NMSG_GS_C_DeadWarAskGateAttrAdd);
    return ReadPayload<S_GS_C_DeadWar_Ask_Gate_AttrAdd>(offer.back().second);
  }

  nettest::SLoginScript m_Login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript m_Script = SampleGameScript(m_Login);
};

TEST_F(SampleGameDeadWar, TheRunOpensOnItsFirstGateAndAGroupIsFoughtAndWon) {
  const Messages overview = Answer(Bare(NMSG_C_GS_DeadWarOpenDlg));
  ASSERT_EQ(overview.size(), 1u);
  const auto run = ReadPayload<S_GS_C_DeadWar_OpenDlgRt>(overview[0].second);
  EXPECT_EQ(run.m_RemainingRuns, sample::kDeadWarRunsPerDay);
  EXPECT_EQ(run.m_CurrentGate, 1);
  const Messages entered = Answer(Bare(kGoOn));
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[0].first, NMSG_GS_C_DeadWarDoDeadWar);
  EXPECT_EQ(ReadPayload<S_GS_C_DeadWar_SelGroup>(entered[1].second).m_GatesPassed, 0);
  EXPECT_TRUE(Answer(Group(3)).empty());
  const Messages battle = Answer(Group(0));
  ASSERT_EQ(battle.size(), 3u);
  EXPECT_EQ(battle[0].first, NMSG_GS_C_GodBattleNew_Begin);
  const auto result = ReadPayload<SGodBattle_Result>(battle[2].second);
  EXPECT_EQ(result.m_Kind, eGodBattle_DeadWar);
  EXPECT_EQ(result.m_Won, 1);
  EXPECT_EQ(result.m_DeadWar.m_StarsWon, sample::kDeadWarStarsPerGate);
}

// The won gate's two stars pay the one- and two-star bonuses, not the
// three-star one; either way the next gate's groups follow, once.
TEST_F(SampleGameDeadWar, AWonGateOffersTheBonusesItsStarsPay) {
  const struct {
    uint8_t attr;
    int bonus;  // the attribute's bonus after the choice
  } cases[] = {{1, sample::kDeadWarBonuses[1] + sample::kDeadWarBonusStep}, {2, sample::kDeadWarBonuses[2]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    m_Script = SampleGameScript(m_Login);
    const S_GS_C_DeadWar_Ask_Gate_AttrAdd offer = WinTheFirstGate();
    EXPECT_EQ(offer.m_StarsAvailable, sample::kDeadWarStarsPerGate);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(offer.m_OptionKinds[i], i);
      EXPECT_EQ(offer.m_OptionCosts[i], sample::kDeadWarBonusPrices[i]);
    }
    const Messages next = Answer(Bonus(c.attr));
    ASSERT_EQ(next.size(), 1u);
    const auto gate = ReadPayload<S_GS_C_DeadWar_SelGroup>(next[0].second);
    EXPECT_EQ(gate.m_GatesPassed, 1);
    EXPECT_EQ(gate.m_Bonuses[c.attr], c.bonus);
    EXPECT_TRUE(Answer(Bonus(c.attr)).empty());
  }
}

}  // namespace
