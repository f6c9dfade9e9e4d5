// The sample game server's dead war: the overview, a gate's groups, the won
// battle and its silver, the bonus offer it brings and the next gate.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/PlayerInfo.h"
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

nettest::SClientMsg Request(uint16_t id, uint8_t card) {
  S_C_GS_DeadWar_DoOpenRandAwardRt pick;
  pick.m_Card = card;
  return ClientRequest(id, pick);
}

// A gate bonus (30226) or, with its id, the last-day bonus (30225).
nettest::SClientMsg Bonus(uint8_t attr, uint16_t id = NMSG_C_GS_DeadWarGateAttrAdd) {
  S_C_GS_DeadWar_Ask_AttrAdd_Rt choice;
  choice.m_Choice = attr;
  return ClientRequest(id, choice);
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
  const long long silver = m_Script.silver;
  const Messages battle = Answer(Group(0));
  ASSERT_EQ(battle.size(), 4u);
  EXPECT_EQ(battle[0].first, NMSG_GS_C_GodBattleNew_Begin);
  const auto result = ReadPayload<SGodBattle_Result>(battle[2].second);
  EXPECT_EQ(result.m_Kind, eGodBattle_DeadWar);
  EXPECT_EQ(result.m_Won, 1);
  EXPECT_EQ(result.m_DeadWar.m_StarsWon, sample::kDeadWarStarsPerGate);
  // The won gate pays the silver its rules promise.
  ASSERT_EQ(battle[3].first, NMSG_GS_C_PlayerInfo);
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(battle[3].second).GetMoney(), silver + sample::kDeadWarGateSilver);
  EXPECT_EQ(m_Script.silver, silver + sample::kDeadWarGateSilver);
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

// The hard group loses: the run ends and the next opens on its first gate
// with one run fewer.
TEST_F(SampleGameDeadWar, TheHardGroupLosesAndEndsTheRun) {
  Answer(Bare(kGoOn));
  Answer(Group(0));
  Answer(Bare(kGoOn));
  Answer(Bonus(0));
  const long long silver = m_Script.silver;
  const Messages battle = Answer(Group(2));
  ASSERT_EQ(battle.size(), 3u) << "a lost gate pays nothing";
  EXPECT_EQ(m_Script.silver, silver);
  const auto result = ReadPayload<SGodBattle_Result>(battle[2].second);
  EXPECT_EQ(result.m_Won, 0);
  EXPECT_EQ(result.m_DeadWar.m_StarsWon, 0);
  const auto run = ReadPayload<S_GS_C_DeadWar_OpenDlgRt>(Answer(Bare(NMSG_C_GS_DeadWarOpenDlg))[0].second);
  EXPECT_EQ(run.m_RemainingRuns, sample::kDeadWarRunsPerDay - 1);
  EXPECT_EQ(run.m_CurrentGate, 1);
}

// After the second gate the last-day bonus: the stars left and one
// percentage for any of five attributes; the gate bonus's request and a sixth
// attribute are refused.
TEST_F(SampleGameDeadWar, TheSecondGateOffersTheLastDayBonusForAnyOfFiveAttributes) {
  const struct {
    uint8_t attr;
    int bonus;  // the attribute's bonus after the choice
  } cases[] = {{0, sample::kDeadWarBonuses[0] + 2 * sample::kDeadWarBonusStep}, {4, sample::kDeadWarBonusStep}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    m_Script = SampleGameScript(m_Login);
    WinTheFirstGate();
    Answer(Bonus(0));  // one star spent
    Answer(Group(0));
    const Messages next = Answer(Bare(kGoOn));
    ASSERT_EQ(next.size(), 2u);
    ASSERT_EQ(next.back().first, NMSG_GS_C_DeadWarAskLastDayAttrAdd);
    const auto offer = ReadPayload<S_GS_C_DeadWar_Ask_LastDay_AttrAdd>(next.back().second);
    EXPECT_EQ(offer.m_Stars, 2 * sample::kDeadWarStarsPerGate - sample::kDeadWarBonusPrices[0]);
    EXPECT_EQ(offer.m_Bonus, sample::kDeadWarBonusStep);
    EXPECT_TRUE(Answer(Bonus(0)).empty());
    EXPECT_TRUE(Answer(Bonus(5, NMSG_C_GS_DeadWarLastDayAttrAdd)).empty());
    const Messages gate = Answer(Bonus(c.attr, NMSG_C_GS_DeadWarLastDayAttrAdd));
    ASSERT_EQ(gate.size(), 1u);
    const auto groups = ReadPayload<S_GS_C_DeadWar_SelGroup>(gate[0].second);
    EXPECT_EQ(groups.m_GatesPassed, 2);
    EXPECT_EQ(groups.m_Bonuses[c.attr], c.bonus);
    EXPECT_TRUE(Answer(Bonus(c.attr, NMSG_C_GS_DeadWarLastDayAttrAdd)).empty());
  }
}

// Every third gate the draw takes the bonus offer's place: a pick answers
// the award on that square, the close the next gate; the fifth gate brings
// the star prize before its offer.
TEST_F(SampleGameDeadWar, TheThirdGateDrawsAndTheFifthBringsThePrize) {
  Answer(Bare(kGoOn));
  std::vector<uint16_t> after;  // what follows each won gate's go-on
  for (int gate = 1; gate <= 5; ++gate) {
    SCOPED_TRACE(gate);
    Answer(Group(1));
    const Messages next = Answer(Bare(kGoOn));
    ASSERT_GE(next.size(), 2u);
    for (size_t i = 1; i < next.size(); ++i) after.push_back(next[i].first);
    if (next.back().first == NMSG_GS_C_DeadWarDoOpenRandAward) {
      const Messages award = Answer(Request(NMSG_C_GS_DeadWarTurnCard, 2));
      ASSERT_EQ(award.size(), 1u);
      EXPECT_EQ(ReadPayload<S_GS_C_DeadWar_DoAwardRst>(award[0].second).m_Card, 2);
      EXPECT_EQ(ReadPayload<S_GS_C_DeadWar_SelGroup>(Answer(Bare(NMSG_C_GS_DeadWarDrawOnce))[0].second).m_GatesPassed,
                gate);
    } else if (next.back().first == NMSG_GS_C_DeadWarAskLastDayAttrAdd) {
      Answer(Bonus(0, NMSG_C_GS_DeadWarLastDayAttrAdd));
    } else {
      Answer(Bonus(0));
    }
    if (next[1].first == NMSG_GS_C_DeadWar5GuanPrize) {
      const auto prize = ReadPayload<S_GS_C_DeadWar_5GuanPrize>(next[1].second);
      EXPECT_EQ(prize.m_Stars, 5 * sample::kDeadWarStarsPerGate);
      EXPECT_EQ(prize.m_LastStars, sample::kDeadWarLastPrizeStars);
      ASSERT_EQ(prize.m_Items.size(), 1u);
      EXPECT_EQ(prize.m_Items[0].m_StackCount, 3);
    }
  }
  EXPECT_EQ(after, (std::vector<uint16_t>{NMSG_GS_C_DeadWarAskGateAttrAdd, NMSG_GS_C_DeadWarAskLastDayAttrAdd,
                                          NMSG_GS_C_DeadWarDoOpenRandAward, NMSG_GS_C_DeadWarAskGateAttrAdd,
                                          NMSG_GS_C_DeadWar5GuanPrize, NMSG_GS_C_DeadWarAskGateAttrAdd}));
  EXPECT_TRUE(Answer(Request(NMSG_C_GS_DeadWarTurnCard, 2)).empty());
}

}  // namespace
