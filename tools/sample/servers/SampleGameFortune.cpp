/*
 * Sells silver for ingots, with free exchanges once the VIP record has been sent. The scene hook,
 * the exchange reply and the returned command share one state through a shared pointer and lock
 * its mutex before touching it. The command only opens the free exchanges; ingots and silver live
 * in the session's script.
 */
#include "tools/sample/servers/SampleGameFortune.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint16_t kFortuneFreeCounter = 13;
// Has to stay above the free counter's index, 13, which is written into a list of this size.
constexpr int kFortuneCounterCount = 14;

struct SFortuneState {
  std::mutex m_Mutex;
  uint16_t m_FreeUsed = 0;
  // The client shows free exchanges only once it has the VIP day counters
  // (the GM command's): before, every exchange costs ingots, as it says.
  bool m_bFreeShown = false;
  S_GS_C_ZhaoCaiShenFu m_Info;
};

SPlayerVIPInfo FortuneVipRecord() {
  SPlayerVIPInfo vip;
  vip.m_Counters.resize(kFortuneCounterCount);
  vip.m_Counters[kFortuneFreeCounter].m_Values[3] = sample::kSampleFreeExchanges;
  return vip;
}

// The caller holds the mutex. With the free exchanges shown, five exchanges take two free ones and
// then three at 10 ingots, adding 5000 silver in all. With none left or too few ingots, nothing
// changes and nothing is sent.
Messages FortuneExchange(SFortuneState& fortune, nettest::SGameScript& script) {
  if (fortune.m_Info.m_UsesLeft == 0) return {};
  Messages answer;
  if (fortune.m_bFreeShown && fortune.m_FreeUsed < sample::kSampleFreeExchanges) {
    // Counted before sending, so the client gets the number used so far: 1, then 2.
    ++fortune.m_FreeUsed;
    SSimpleComMsg counter;
    counter.AddInt(kFortuneFreeCounter);
    counter.AddInt(fortune.m_FreeUsed);
    answer.push_back({NMSG_GS_C_VIP_DayCounter, ServerPayload(counter)});
  } else if (script.character.ingots >= fortune.m_Info.m_IngotCost) {
    script.character.ingots -= fortune.m_Info.m_IngotCost;
  } else {
    return {};
  }
  --fortune.m_Info.m_UsesLeft;
  script.silver += fortune.m_Info.m_SilverBase;
  answer.push_back(sample::SampleSilverUpdate(script, script.silver));
  answer.push_back({NMSG_GS_C_ZhaoCaiShenFu, ServerPayload(fortune.m_Info)});
  return answer;
}

}  // namespace

SampleGmCommand AddSampleFortune(nettest::SGameScript& script) {
  auto fortune = std::make_shared<SFortuneState>();
  fortune->m_Info.m_UsesLeft = sample::kSampleExchangesLeft;
  fortune->m_Info.m_IngotCost = sample::kSampleExchangeCost;
  fortune->m_Info.m_SilverBase = sample::kSampleExchangeSilver;
  // Every built map brings the exchanges left then.
  script.onSceneBuilt = [previous = script.onSceneBuilt, fortune](nettest::SGameScript& built, Messages& messages) {
    if (previous) previous(built, messages);
    std::lock_guard<std::mutex> lock(fortune->m_Mutex);
    messages.emplace_back(NMSG_GS_C_ZhaoCaiShenFu, ServerPayload(fortune->m_Info));
  };
  script.replies[NMSG_C_GS_VipTypeUse] = [fortune](nettest::SGameScript& game, const nettest::SClientMsg& msg) {
    SCC2GS_VipTypeUse use;
    // Only type 0 is an exchange; other types and unreadable requests get no answer.
    if (!ReadFromSerializeBufferEx(use, msg.payload.data(), msg.payload.size(), "use", __FILE__, __LINE__) ||
        use.m_Type != 0) {
      return Messages{};
    }
    std::lock_guard<std::mutex> lock(fortune->m_Mutex);
    return FortuneExchange(*fortune, game);
  };
  // Nothing is registered here: the caller has to install the command, and until it runs every
  // exchange costs ingots.
  return [fortune](nettest::SGameScript&, const std::string&) {
    std::lock_guard<std::mutex> lock(fortune->m_Mutex);
    fortune->m_bFreeShown = true;
    return Messages{{NMSG_GS_C_PlayerVIPInfo, ServerPayload(FortuneVipRecord())}};
  };
}
