#include "tools/sample/servers/SampleGameDeadWar.h"

#include <memory>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleResultRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGameBattle.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint16_t kGoOn = 30222;

template <class Record>
bool Read(Record& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample dead war", __FILE__,
                                   __LINE__);
}

// The run as the server keeps it between requests: a won gate offers a
// bonus before the next gate.
struct SRun {
  uint16_t gatesPassed = 0;
  uint16_t stars = 0;  // won in the run
  uint16_t starsSpent = 0;  // on bonuses
  int bonuses[3] = {sample::kDeadWarBonuses[0], sample::kDeadWarBonuses[1], sample::kDeadWarBonuses[2]};
  bool bonusDue = false;
};

S_GS_C_DeadWar_SelGroup Gate(const SRun& run) {
  S_GS_C_DeadWar_SelGroup gate;
  gate.m_GatesPassed = run.gatesPassed;
  gate.m_Stars1 = static_cast<uint16_t>(sample::kDeadWarStartStars + run.stars);
  gate.m_Stars2 = run.stars;
  for (int i = 0; i < 3; ++i) gate.m_Bonuses[i] = run.bonuses[i];
  return gate;
}

Messages OnOpen(const SRun& run) {
  S_GS_C_DeadWar_OpenDlgRt overview;
  overview.m_RemainingRuns = sample::kDeadWarRunsPerDay;
  overview.m_RunsPerDay = sample::kDeadWarRunsPerDay;
  overview.m_BestStars = 4;
  overview.m_BestGates = 2;
  overview.m_CurrentGate = static_cast<uint16_t>(run.gatesPassed + 1);
  return {{NMSG_GS_C_DeadWarOpenDlg, ServerPayload(overview)}};
}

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

Messages OnGoOn(const SRun& run) {
  Messages reply = {{NMSG_GS_C_DeadWarDoDeadWar, ServerPayload(S_GS_C_DeadWar_DoDeadWarRt())}};
  if (run.bonusDue) {
    reply.emplace_back(NMSG_GS_C_DeadWarAskGateAttrAdd, ServerPayload(BonusOffer(run)));
  } else {
    reply.emplace_back(NMSG_GS_C_DeadWarSelGroup, ServerPayload(Gate(run)));
  }
  return reply;
}

// A bonus the stars pay is added; the next gate's groups follow.
Messages OnBonus(SRun& run, const nettest::SClientMsg& msg) {
  S_C_GS_DeadWar_Ask_AttrAdd_Rt choice;
  if (!run.bonusDue || !Read(choice, msg) || choice.m_Choice > 2) return {};
  const uint16_t price = sample::kDeadWarBonusPrices[choice.m_Choice];
  if (run.stars - run.starsSpent >= price) {
    run.starsSpent = static_cast<uint16_t>(run.starsSpent + price);
    run.bonuses[choice.m_Choice] += sample::kDeadWarBonusStep;
  }
  run.bonusDue = false;
  return {{NMSG_GS_C_DeadWarSelGroup, ServerPayload(Gate(run))}};
}

// The scripted battle with its result turned into a won gate.
Messages OnGroup(SRun& run, const nettest::SClientMsg& msg) {
  S_C_GS_DeadWar_SelGroupRtPrepare choice;
  if (!Read(choice, msg) || choice.m_Gate > 2) return {};
  Messages battle = SampleBattleMessages();
  SGodBattle_Result result;
  result.m_Kind = eGodBattle_DeadWar;
  result.m_Won = 1;
  result.m_DeadWar.m_StarsWon = sample::kDeadWarStarsPerGate;
  result.m_DeadWar.m_StarsLit = sample::kDeadWarStarsPerGate;
  battle.back() = {NMSG_GS_C_GodBattle_Result, ServerPayload(result)};
  ++run.gatesPassed;
  run.stars = static_cast<uint16_t>(run.stars + sample::kDeadWarStarsPerGate);
  run.bonusDue = true;
  return battle;
}

}  // namespace

void AddSampleDeadWar(nettest::SGameScript& script) {
  auto run = std::make_shared<SRun>();
  script.replies[NMSG_C_GS_DeadWarOpenDlg] = [run](nettest::SGameScript&, const nettest::SClientMsg&) {
    return OnOpen(*run);
  };
  script.replies[kGoOn] = [run](nettest::SGameScript&, const nettest::SClientMsg&) { return OnGoOn(*run); };
  script.replies[NMSG_C_GS_DeadWarGateAttrAdd] = [run](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return OnBonus(*run, msg);
  };
  script.replies[NMSG_C_GS_DeadWarSelGroupRtPrepare] = [run](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return OnGroup(*run, msg);
  };
}
