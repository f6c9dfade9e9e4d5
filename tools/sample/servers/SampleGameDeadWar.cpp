/*
 * Plays a gate-by-gate run as a small state machine behind the script's reply handlers, which all
 * share one run. A won group raises the counters and sets what is due; the next go-on turns that
 * into an offer; the answer to the offer clears it and brings the next gate's groups. Requests
 * that do not fit the current state, or do not read, get no reply and leave the run as it was.
 */
#include "tools/sample/servers/SampleGameDeadWar.h"

#include <memory>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleGameBattle.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint16_t kGoOn = 30222;

template <class Record>
bool Read(Record& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample dead war", __FILE__,
                                   __LINE__);
}

constexpr int kGatesPerDraw = 3;
constexpr int kGatesPerPrize = 5;
constexpr uint8_t kLosingGroup = 2;
constexpr uint16_t kLastDayGate = 2;  // its go-on offers the last-day bonus
constexpr int kLastDayAttributes = 5;

// The run as the server keeps it between requests: a won gate offers a
// bonus, or the lucky draw every third gate, before the next gate; every
// fifth gate brings the star prize. A lost gate ends the run.
struct SRun {
  uint8_t runsLeft = sample::kDeadWarRunsPerDay;
  uint16_t gatesPassed = 0;
  uint16_t stars = 0;       // won in the run
  // Kept apart from the stars won, which the gate and prize records show in full. What can still
  // be spent is stars minus starsSpent, and OnBonus keeps that from going below zero.
  uint16_t starsSpent = 0;  // on bonuses
  // The last two of the five attributes have no starting value and begin at 0.
  int bonuses[kLastDayAttributes] = {sample::kDeadWarBonuses[0], sample::kDeadWarBonuses[1],
                                     sample::kDeadWarBonuses[2]};
  // After a win exactly one of bonusDue and drawDue is set; prizeDue is independent and may
  // accompany either.
  bool bonusDue = false;
  bool drawDue = false;
  bool prizeDue = false;
};

// The star prize in the server's item form.
struct SServerPrize {
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_Stars, m_LastStars);
    // The cast fixes the width of the count in the stream, which goes ahead of the items.
    ar << static_cast<unsigned short>(m_Items.size());
    for (SGLItemInfo& item : m_Items) WriteServerItem(ar, item);
  }

  uint16_t m_Stars = 0;
  uint16_t m_LastStars = 0;
  std::vector<SGLItemInfo> m_Items;
};

SServerPrize Prize(const SRun& run) {
  SServerPrize prize;
  prize.m_Stars = run.stars;
  prize.m_LastStars = sample::kDeadWarLastPrizeStars;
  SGLItemInfo item;
  item.m_ItemID = 0xD0000001ULL;
  item.m_ExcelID = sample::kDeadWarPrizeItem;
  item.m_Kind = kItemKind_Goods;
  item.m_strName = UTF8ToGB18030("金创药");
  item.m_StackCount = 3;
  prize.m_Items.push_back(item);
  return prize;
}

S_GS_C_DeadWar_SelGroup Gate(const SRun& run) {
  S_GS_C_DeadWar_SelGroup gate;
  gate.m_GatesPassed = run.gatesPassed;
  // The first count includes the starting stars: after one won gate it is 6 + 2 = 8, while the
  // second is 2. Paying for a bonus lowers neither.
  gate.m_Stars1 = static_cast<uint16_t>(sample::kDeadWarStartStars + run.stars);
  gate.m_Stars2 = run.stars;
  for (int i = 0; i < kLastDayAttributes; ++i) gate.m_Bonuses[i] = run.bonuses[i];
  return gate;
}

Messages OnOpen(const SRun& run) {
  S_GS_C_DeadWar_OpenDlgRt overview;
  overview.m_RemainingRuns = run.runsLeft;
  overview.m_RunsPerDay = sample::kDeadWarRunsPerDay;
  overview.m_BestStars = 4;
  overview.m_BestGates = 2;
  overview.m_CurrentGate = static_cast<uint16_t>(run.gatesPassed + 1);
  return {{NMSG_GS_C_DeadWarOpenDlg, ServerPayload(overview)}};
}

// Option i stands for attribute i at price i. All three are offered whatever the purse: after the
// first gate 2 stars are available, though the third option costs 3.
S_GS_C_DeadWar_Ask_Gate_AttrAdd BonusOffer(const SRun& run) {
  S_GS_C_DeadWar_Ask_Gate_AttrAdd offer;
  offer.m_Stars1 = run.stars;
  offer.m_StarsAvailable = static_cast<uint16_t>(run.stars - run.starsSpent);
  for (int i = 0; i < 3; ++i) {
    offer.m_CurrentBonuses[i] = run.bonuses[i];
    offer.m_OptionKinds[i] = static_cast<uint8_t>(i);
    offer.m_OptionCosts[i] = sample::kDeadWarBonusPrices[i];
  }
  return offer;
}

// The entry comes first, then a due prize, then one of draw, last-day bonus, paid bonus or groups.
// After gate 5 that makes entry, prize and paid bonus. The last-day case must be tested before the
// general bonus case, which would otherwise take it.
Messages OnGoOn(SRun& run) {
  Messages reply = {{NMSG_GS_C_DeadWarDoDeadWar, ServerPayload(S_GS_C_DeadWar_DoDeadWarRt())}};
  if (run.prizeDue) {
    reply.emplace_back(NMSG_GS_C_DeadWar5GuanPrize, ServerPayload(Prize(run)));
    // The prize has no answering request, so it is cleared on sending. The draw and bonus flags
    // stay set, and another go-on repeats the offer until it is answered.
    run.prizeDue = false;
  }
  if (run.drawDue) {
    reply.emplace_back(NMSG_GS_C_DeadWarDoOpenRandAward, ServerPayload(S_GS_C_DeadWar_DoOpenRandAward()));
  } else if (run.bonusDue && run.gatesPassed == kLastDayGate) {
    S_GS_C_DeadWar_Ask_LastDay_AttrAdd offer;
    offer.m_Stars = static_cast<uint16_t>(run.stars - run.starsSpent);
    offer.m_Bonus = sample::kDeadWarBonusStep;
    reply.emplace_back(NMSG_GS_C_DeadWarAskLastDayAttrAdd, ServerPayload(offer));
  } else if (run.bonusDue) {
    reply.emplace_back(NMSG_GS_C_DeadWarAskGateAttrAdd, ServerPayload(BonusOffer(run)));
  } else {
    reply.emplace_back(NMSG_GS_C_DeadWarSelGroup, ServerPayload(Gate(run)));
  }
  return reply;
}

// A bonus the stars pay is added; the next gate's groups follow.
Messages OnBonus(SRun& run, const nettest::SClientMsg& msg) {
  S_C_GS_DeadWar_Ask_AttrAdd_Rt choice;
  if (!run.bonusDue || run.gatesPassed == kLastDayGate || !Read(choice, msg) || choice.m_Choice > 2) return {};
  const uint16_t price = sample::kDeadWarBonusPrices[choice.m_Choice];
  // A choice the stars cannot pay adds nothing, but it still closes the offer and opens the next
  // gate.
  if (run.stars - run.starsSpent >= price) {
    run.starsSpent = static_cast<uint16_t>(run.starsSpent + price);
    run.bonuses[choice.m_Choice] += sample::kDeadWarBonusStep;
  }
  run.bonusDue = false;
  return {{NMSG_GS_C_DeadWarSelGroup, ServerPayload(Gate(run))}};
}

// The last-day bonus, free, goes to the chosen one of five attributes; the
// next gate's groups follow.
Messages OnLastDayBonus(SRun& run, const nettest::SClientMsg& msg) {
  S_C_GS_DeadWar_Ask_AttrAdd_Rt choice;
  if (!run.bonusDue || run.gatesPassed != kLastDayGate || !Read(choice, msg) || choice.m_Choice >= kLastDayAttributes)
    return {};
  run.bonuses[choice.m_Choice] += sample::kDeadWarBonusStep;
  run.bonusDue = false;
  return {{NMSG_GS_C_DeadWarSelGroup, ServerPayload(Gate(run))}};
}

// The picked square gets the award, the other three theirs in order.
Messages OnPick(const SRun& run, const nettest::SClientMsg& msg) {
  S_C_GS_DeadWar_DoOpenRandAwardRt pick;
  // Cards count from 1, unlike the choices and groups, which count from 0. The draw stays due
  // after a pick; OnDrawDone ends it.
  if (!run.drawDue || !Read(pick, msg) || pick.m_Card < 1 || pick.m_Card > 4) return {};
  S_GS_C_DeadWar_DoAwardRst award;
  award.m_Card = pick.m_Card;
  award.m_Value1 = 1;
  award.m_Value2 = sample::kDeadWarDrawAward;
  // The unpicked cards show 10, 20 and 30 with kinds 0, 1 and 2.
  for (uint32_t i = 0; i < 3; ++i) {
    award.m_CardValues[i][0] = 10 * (i + 1);
    award.m_CardValues[i][1] = i;
  }
  return {{NMSG_GS_C_DeadWarDoAwardRst, ServerPayload(award)}};
}

// The draw closed: the next gate's groups.
Messages OnDrawDone(SRun& run) {
  if (!run.drawDue) return {};
  run.drawDue = false;
  return {{NMSG_GS_C_DeadWarSelGroup, ServerPayload(Gate(run))}};
}

// The scripted battle with its result turned into the gate's: the hard
// group loses and ends the run, the others win two stars and the gate's
// silver.
Messages OnGroup(SRun& run, nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  S_C_GS_DeadWar_SelGroupRtPrepare choice;
  if (!Read(choice, msg) || choice.m_Gate > 2) return {};
  const bool won = choice.m_Gate != kLosingGroup;
  Messages battle = SampleBattleMessages();
  SGodBattle_Result result;
  result.m_Kind = eGodBattle_DeadWar;
  result.m_Won = won ? 1 : 0;
  result.m_DeadWar.m_StarsWon = won ? sample::kDeadWarStarsPerGate : 0;
  result.m_DeadWar.m_StarsLit = result.m_DeadWar.m_StarsWon;
  // Relies on the scripted battle being non-empty and ending with its result message, which is
  // replaced here.
  battle.back() = {NMSG_GS_C_GodBattle_Result, ServerPayload(result)};
  if (!won) {
    // Saved before the reset, since a fresh run starts with the full daily number. A loss with 3
    // left leaves 2, and 0 stays 0.
    const uint8_t runsLeft = run.runsLeft > 0 ? static_cast<uint8_t>(run.runsLeft - 1) : 0;
    run = SRun();
    run.runsLeft = runsLeft;
    return battle;
  }
  ++run.gatesPassed;
  run.stars = static_cast<uint16_t>(run.stars + sample::kDeadWarStarsPerGate);
  // Gate 3 brings the draw, gate 5 the prize and a bonus, gate 15 the prize and the draw.
  run.drawDue = run.gatesPassed % kGatesPerDraw == 0;
  run.bonusDue = !run.drawDue;
  run.prizeDue = run.gatesPassed % kGatesPerPrize == 0;
  // The purse is raised first so that the update sent after the battle result shows the new sum.
  script.silver += sample::kDeadWarGateSilver;
  battle.push_back(sample::SampleSilverUpdate(script, script.silver));
  return battle;
}

}  // namespace

void AddSampleDeadWar(nettest::SGameScript& script) {
  // The handlers hold the run jointly, so it outlives this call and each sees the others' changes.
  auto run = std::make_shared<SRun>();
  script.replies[NMSG_C_GS_DeadWarOpenDlg] = [run](nettest::SGameScript&, const nettest::SClientMsg&) {
    return OnOpen(*run);
  };
  script.replies[kGoOn] = [run](nettest::SGameScript&, const nettest::SClientMsg&) { return OnGoOn(*run); };
  script.replies[NMSG_C_GS_DeadWarGateAttrAdd] = [run](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return OnBonus(*run, msg);
  };
  script.replies[NMSG_C_GS_DeadWarLastDayAttrAdd] = [run](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return OnLastDayBonus(*run, msg);
  };
  script.replies[NMSG_C_GS_DeadWarTurnCard] = [run](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return OnPick(*run, msg);
  };
  script.replies[NMSG_C_GS_DeadWarDrawOnce] = [run](nettest::SGameScript&, const nettest::SClientMsg&) {
    return OnDrawDone(*run);
  };
  // Silver is paid into the script passed with the request, not the one the handlers were
  // registered on.
  script.replies[NMSG_C_GS_DeadWarSelGroupRtPrepare] = [run](nettest::SGameScript& current,
                                                             const nettest::SClientMsg& msg) {
    return OnGroup(*run, current, msg);
  };
}
